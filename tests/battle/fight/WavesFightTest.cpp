// The waves manager with the real spawners and deliverer against the player's tower: a
// transport shot down counts its units still aboard at once, a shipped level's waves
// replay the same, spawn for spawn, from the same seed.

#include "app/levels/LevelsConfig.h"
#include "battle/data/LevelExtensionData.h"
#include "battle/fight/WavesManager.h"
#include "combat/damage/DamageableLight.h"
#include "combat/enemies/DeliveryHelicopter.h"
#include "combat/enemies/Marauder.h"
#include "engine/resources/Resources.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "tests/battle/spawners/SpawnersTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Engine::Vector3;
using Rampart::Combat::Enemies::DeliveryHelicopter;
using Rampart::Combat::Enemies::Marauder;
using SpawnType = WaveConfig::SpawnType;

// Lays out real spawners, joins them to one WavesManager and runs it frame by frame, reading the
// count of the living and what stands in the scene. Lay has to come before Waves(), because
// Waves() collects the spawners from the laid-out tree; Init and StartSpawn follow both. One
// derived fixture holds a single delivered group whose transport the tests shoot down, the other
// plays a shipped level and lists its arrivals so that two runs can be compared.
class WavesFightTest : public SpawnersFixture {
protected:
    // The transports at the scene's root, where the deliverer makes them.
    std::vector<DeliveryHelicopter*> Transports() const {
        std::vector<Engine::SceneObject*> roots;
        scene->GetRootObjects(roots);
        std::vector<DeliveryHelicopter*> found;
        for (Engine::SceneObject* root : roots) {
            if (auto* transport = root->GetComponent<DeliveryHelicopter>()) {
                found.push_back(transport);
            }
        }
        return found;
    }

    // The object the layout's spawners hang under.
    Engine::SceneObject& SpawnersRoot() const { return *made.Helicopters->GetSceneObject().Parent(); }

    // A wave manager over every spawner the fixture laid out.
    Fighting::WavesManager& Waves() {
        auto& waves = Engine::SceneObject::Create("Waves").AddComponent<Fighting::WavesManager>();
        std::vector<Fighting::Spawner*> spawners;
        SpawnersRoot().GetComponentsInChildren(spawners, true);
        for (Fighting::Spawner* spawner : spawners) {
            waves._spawners.emplace_back(*spawner);
        }
        // The list and the deliverer are filled in here because the callers run Init next. A
        // second call makes another manager that adds to the same counter.
        waves._actorsDeliverer = made.Deliverer;
        waves.AllKilled.Subscribe([this] { ++allKilled; });
        return waves;
    }

    int allKilled = 0;
};

class DeliveredWaveTest : public WavesFightTest {
protected:
    DeliveredWaveTest() {
        Fighting::SpawnersLayout layout;
        layout.MarauderPlaces = {{SpawnType::AirLeft, {Drop}, {}, {}}};
        // Drop is both the raiders' place and the second point of the path, so the flight goes
        // from (0, 10, 40) to (0, 6, 30).
        layout.DeliveryPaths = {{SpawnType::AirLeft, {0.0f, 10.0f, 40.0f}, Drop}};
        Lay(layout);
        waves = &Waves();
        WaveConfig wave;
        wave.UnitGroups = {Group("Marauder", 5, SpawnType::AirLeft, 0.5f)};
        waves->Init(0.0f, {wave}, nullptr, &visuals);
        waves->StartSpawn();
        // StartSpawn itself makes no unit. With a first wait of zero the group is taken on the
        // next frame, so one frame is enough for the transport to exist.
        Frames(1, Frame);
        transport = Engine::SceneObject::FindFirstObjectByType<DeliveryHelicopter>();
    }

    std::vector<Marauder*> Landed() {
        std::vector<Marauder*> found;
        made.Marauders->GetSceneObject().GetComponentsInChildren(found, true);
        return found;
    }

    static constexpr Vector3 Drop{0.0f, 6.0f, 30.0f};
    Fighting::WavesManager* waves = nullptr;
    DeliveryHelicopter* transport = nullptr;
};

TEST_F(DeliveredWaveTest, ATransportShotDownOnTheWayCountsAllItsUnitsAtOnceAndEndsTheFight) {
    ASSERT_NE(transport, nullptr) << "the group is delivered";
    EXPECT_EQ(waves->TotalEnemies(), 5) << "the transport itself is no enemy";
    Frames(5, Frame);

    transport->_damageable->Kill();

    // No frame runs between the kill and this check: the five units aboard leave the count inside
    // Kill(), 5 to 0.
    EXPECT_EQ(waves->LiveEnemies(), 0);
    EXPECT_EQ(allKilled, 1);
    Frames(200, Frame);
    EXPECT_TRUE(Landed().empty());
    EXPECT_FALSE(waves->IsSpawning()) << "its wave ends";
    EXPECT_EQ(allKilled, 1);
}

TEST_F(DeliveredWaveTest, ShotDownWhileUnloadingOnlyTheUnitsAboardCountAtOnce) {
    ASSERT_NE(transport, nullptr);
    // Five units start aboard; the loop stops when three are left, so two have landed. The bound
    // of 600 frames ends it if unloading stalls, and the assertion after it tells the two ways out
    // apart.
    for (int i = 0; i < 600 && transport->LeftUnits() > 3; ++i) {
        Frames(1, Frame);
    }
    ASSERT_EQ(transport->LeftUnits(), 3);

    transport->_damageable->Kill();
    EXPECT_EQ(waves->LiveEnemies(), 2) << "the two that landed are still alive";
    EXPECT_EQ(allKilled, 0);

    for (Marauder* raider : Landed()) {
        raider->Damageable()->Kill();
    }
    EXPECT_EQ(waves->LiveEnemies(), 0);
    EXPECT_EQ(allKilled, 1);
}

// What came onto the battlefield, by the frame it first stood there.
struct Arrival {
    // Index of the loop in Run(), counted from 0 and read after the step: with steps of 0.1 s,
    // frame 12 is 1.3 s into the fight.
    int Frame;
    std::string Kind;
    Vector3 Position;
    bool operator==(const Arrival&) const = default;
};

class ShippedLevelReplayTest : public WavesFightTest {
protected:
    // The waves of the shipped level `name` on the shipped spawners, from `seed`, for
    // `seconds` of fight: every actor and transport in the order they appeared.
    std::vector<Arrival> Run(const std::string& name, std::uint32_t seed, float seconds) {
        const auto& levels = Rampart::App::Levels::LevelsConfig::Instance();
        int position = -1;
        EXPECT_TRUE(levels.TryFindPosition(name, position));
        const auto& data = levels.GetLevel(position);
        auto fight = std::dynamic_pointer_cast<const Corvane::Rampart::Core::Data::LevelExtensionData>(
            data->AdditionsData.at(0).ExtensionData);
        std::optional<Fighting::SpawnersLayout> layout =
            Engine::Resources::LoadJson<Fighting::SpawnersLayout>("Fight/Spawners");
        EXPECT_TRUE(fight && layout);
        // Run() returns a value, so it cannot use ASSERT_TRUE, which needs a void function; this
        // check stops it before a missing fight or layout is read.
        if (!fight || !layout) {
            return {};
        }

        // Seeding comes before Lay() and Init(), so whatever they draw belongs to the same
        // sequence in both runs.
        Engine::Random::InitState(seed);
        Lay(*layout);
        Fighting::WavesManager& waves = Waves();
        waves.Init(fight->FightSettings.DelayBetweenWaves, fight->FightSettings.Waves, nullptr, &visuals);
        waves.StartSpawn();
        std::vector<Arrival> arrivals;
        std::set<int> seen;
        const float step = 0.1f;
        // The time is frame * step rather than a running sum, so rounding does not pile up; 45 s
        // gives 450 frames.
        for (int frame = 0; frame * step < seconds; ++frame) {
            Frames(1, step);
            std::vector<Rampart::Combat::Actors::ActorHolder*> actors;
            SpawnersRoot().GetComponentsInChildren(actors, true);
            std::vector<Engine::Behaviour*> present(actors.begin(), actors.end());
            for (DeliveryHelicopter* transport : Transports()) {
                present.push_back(transport);
            }
            for (Engine::Behaviour* thing : present) {
                // insert() reports true the first time an id is met, so a thing that stands for
                // many frames is listed once, at the place where it was first seen.
                if (seen.insert(thing->InstanceId()).second) {
                    arrivals.push_back({frame, thing->TypeName(), thing->GetTransform().Position()});
                }
            }
        }
        // Everything of this run goes, so the next one starts from the same field.
        for (DeliveryHelicopter* transport : Transports()) {
            Engine::Object::Destroy(transport->GetSceneObject());
        }
        Engine::Object::Destroy(SpawnersRoot());
        Engine::Object::Destroy(waves.GetSceneObject());
        Frames(1, step);
        return arrivals;
    }
};

TEST_F(ShippedLevelReplayTest, TheSameSeedGivesTheSameSpawnTimesAndPlaces) {
    const std::vector<Arrival> first = Run("Level_03", 20261228u, 45.0f);
    const std::vector<Arrival> second = Run("Level_03", 20261228u, 45.0f);

    int transports = 0;
    for (const Arrival& arrival : first) {
        transports += arrival.Kind == "DeliveryHelicopter" ? 1 : 0;
    }
    // Two empty runs would compare equal, so the test first makes sure that there is something to
    // compare.
    EXPECT_GE(first.size(), 10u) << "the level's first waves came";
    EXPECT_GE(transports, 1) << "with a transport drop";
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(first[i].Frame, second[i].Frame);
        EXPECT_EQ(first[i].Kind, second[i].Kind);
        EXPECT_EQ(first[i].Position, second[i].Position);
    }
    // A third run with another seed shows that the seed does reach the spawns; a fixed script
    // would pass the comparison above as well.
    const std::vector<Arrival> other = Run("Level_03", 7u, 45.0f);
    EXPECT_NE(other, first) << "another seed, another fight";
}

} // namespace
} // namespace RampartTests
