#pragma once
// Spawners in a fight against the player's tower (EnemiesFixture): the spawners and
// the deliverer laid out from a layout of the test's own, started with the test's
// visual service, and a host that runs their group routines as the waves do.

#include "battle/spawners/ActorsDeliverer.h"
#include "battle/spawners/HelicopterSpawner.h"
#include "battle/spawners/MarauderSpawner.h"
#include "battle/spawners/SpawnersLayout.h"
#include "combat/actors/ActorsConfig.h"
#include "engine/objects/Behaviour.h"
#include "engine/routines/Routine.h"
#include "tests/combat/enemies/EnemiesTestSupport.h"

#include <array>
#include <memory>
#include <string>

namespace RampartTests {

namespace Fighting = Corvane::Rampart::Core::Fighting;
using Corvane::Rampart::Core::Data::WaveConfig;

// Runs routines to their end and tells when the last one it was given ended.
class RoutineHost final : public Engine::Behaviour {
public:
    bool Done = false;
    void Run(Engine::Routine routine) {
        Done = false;
        StartCoroutine(Wrap(std::move(routine)));
    }
    std::string TypeName() const override { return "RoutineHost"; }

private:
    Engine::Routine Wrap(Engine::Routine routine) {
        co_await std::move(routine);
        Done = true;
    }
};

class SpawnersFixture : public EnemiesFixture {
protected:
    // The scene goes first: spawners it takes away still count deaths.
    ~SpawnersFixture() override {
        if (!runtime.IsShutDown()) {
            runtime.Shutdown();
        }
    }

    void Lay(const Fighting::SpawnersLayout& layout) {
        made = Fighting::BuildSpawners(Engine::SceneObject::Create("Level"), layout);
        std::vector<Fighting::Spawner*> spawners;
        made.Helicopters->GetSceneObject().Parent()->GetComponentsInChildren(spawners, true);
        for (Fighting::Spawner* spawner : spawners) {
            spawner->Init(nullptr, visuals);
            const auto kind = static_cast<std::size_t>(spawner->UnitType());
            spawner->ActorDied.Subscribe([this, kind] { ++deathsOf[kind]; });
        }
        made.Helicopters->ActorDied.Subscribe([this] { ++helicopterDeaths; });
        made.Marauders->ActorDied.Subscribe([this] { ++marauderDeaths; });
        made.Deliverer->ActorsDied.Subscribe([this](int count) { lost.push_back(count); });
    }

    static std::shared_ptr<const Rampart::Combat::Actors::ActorConfig> Shipped(const char* name) {
        return Rampart::Combat::Actors::ActorsConfig::Instance().FindEntry(name);
    }

    static WaveConfig::ActorGroup Group(const char* name, int count, WaveConfig::SpawnType type,
                                        float delay = 0.0f) {
        return {Shipped(name), count, type, {delay, delay}};
    }

    // The actors of kind T a spawner made that are still there.
    template <class T>
    static int Count(Fighting::Spawner& spawner) {
        std::vector<T*> found;
        spawner.GetSceneObject().GetComponentsInChildren(found, true);
        return static_cast<int>(found.size());
    }

    RoutineHost& Host() { return Engine::SceneObject::Create("Waves").AddComponent<RoutineHost>(); }

    Fighting::Spawners made;
    int helicopterDeaths = 0;
    int marauderDeaths = 0;
    // ActorDied of every spawner, by its unit kind.
    std::array<int, 7> deathsOf{};
    // Each ActorsDied of the deliverer.
    std::vector<int> lost;
};

} // namespace RampartTests
