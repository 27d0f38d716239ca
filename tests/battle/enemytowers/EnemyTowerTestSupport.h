#pragma once
// Enemy towers made from their templates as a spawner makes them, facing a player's
// tower (a core with a gun on the player's object), with a death handler, a currency
// receiver and a sound system of the test's own. The catalogue entries are read afresh
// for each test, and the receiver is taken out again after it.

#include "app/gamestate/Player.h"
#include "battle/enemytowers/ConstructorEnemy.h"
#include "battle/enemytowers/EnemyTowerTemplates.h"
#include "battle/tower/TowerPartBattle.h"
#include "combat/actors/ActorsConfig.h"
#include "combat/actors/IActorsHandler.h"
#include "combat/actors/KillRewards.h"
#include "meta/currency/CurrencyRewardData.h"
#include "tests/app/sound/SoundTestSupport.h"
#include "tests/battle/tower/TowerTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {

using Rampart::Combat::EnemyTowers::ConstructorEnemy;
using Reward = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRewardData;

// Every death report, by actor.
class RecordingHandler final : public Rampart::Combat::Actors::IActorsHandler {
public:
    void Died(Rampart::Combat::Actors::ActorHolder& actor) override { Deaths.push_back(&actor); }
    int DeathsOf(const Rampart::Combat::Actors::ActorHolder& actor) const {
        return static_cast<int>(std::count(Deaths.begin(), Deaths.end(), &actor));
    }
    std::vector<const Rampart::Combat::Actors::ActorHolder*> Deaths;
};

// Every reward handed to the hub, with the origin of its gain effect.
class RecordingReceiver final : public Rampart::Combat::Actors::IKillRewardReceiver {
public:
    struct Payment {
        int Amount;
        Engine::Vector3 From;
    };
    void ReceiveCurrency(const Reward& reward, Engine::Transform& from) override {
        Payments.push_back({reward.Amount, from.Position()});
    }
    std::vector<Payment> Payments;
};

class EnemyTowerFixture : public SoundFixture {
protected:
    EnemyTowerFixture() {
        Rampart::Core::Config::SharedAssets<Rampart::Battle::Tower::BlockConfig>::ForgetAll();
        Build::RegisterConstructorAssets();
        Rampart::Combat::EnemyTowers::RegisterEnemyTowerTemplates();
        Rampart::Combat::Actors::KillRewards::SetReceiver(&receiver);
        SetStoredSwitch(1);
        library.Sounds = {
            MakeContainer(Rampart::App::Sound::SoundType::ModuleEnemyExplosion, {MakeClip("Boom", 5.0f)})};
        sounds = &MakeSystem(library);
        MakePlayerTower();
    }
    ~EnemyTowerFixture() override {
        Rampart::Combat::Actors::KillRewards::SetReceiver(nullptr);
        if (!runtime.IsShutDown()) {
            runtime.Shutdown();
        }
    }

    // The kind's template at `position`, brought to life with the configuration of
    // `configName`, as its spawner does.
    template <class Kind>
    Kind& Spawn(std::string_view templateName, const char* configName,
                Engine::Vector3 position = {0.0f, 0.0f, 12.0f}) {
        Kind& enemy = Make<Kind>(templateName, position);
        enemy.Init(handler, Rampart::Combat::Actors::ActorsConfig::Instance().Find(configName)->GetCopy(),
                   &buffs, visuals);
        return enemy;
    }

    // The kind's template at `position`, not yet brought to life.
    template <class Kind>
    Kind& Make(std::string_view templateName, Engine::Vector3 position = {0.0f, 0.0f, 12.0f}) {
        Engine::SceneObject& object = Engine::Instantiate(Engine::Template{std::string(templateName)},
                                                          position, Engine::Quaternion::Identity());
        Kind* enemy = object.GetComponent<Kind>();
        EXPECT_NE(enemy, nullptr) << templateName;
        return *enemy;
    }

    // The modules of the enemy's tower of `type`, in the tower's order.
    static std::vector<TowerPart*> PartsOf(const ConstructorEnemy& enemy, BlockType type) {
        std::vector<TowerPart*> found;
        for (const Engine::Ref<TowerPart>& ref : enemy.Tower()->TowerParts()) {
            if (TowerPart* part = ref.Get(); part != nullptr && part->Type() == type) {
                found.push_back(part);
            }
        }
        return found;
    }

    int ExplosionsPlaying() const { return static_cast<int>(PlayingClips(*sounds).size()); }
    int PaymentCount() const { return static_cast<int>(receiver.Payments.size()); }

    ListBuffManager buffs;
    ConfigVisuals visuals;
    RecordingHandler handler;
    RecordingReceiver receiver;
    TestLibrary library;
    Rampart::App::Sound::SoundSystem* sounds = nullptr;
    Tower* playerTower = nullptr;

private:
    // The player's object with its tower: a core at the origin and a gun on it, in the
    // fight.
    void MakePlayerTower() {
        Engine::SceneObject& player = Engine::SceneObject::Create("Player");
        player.AddComponent<Rampart::App::GameState::Player>();
        playerTower = &player.AddComponent<Tower>();
        const float step = Rampart::Battle::Tower::ConstructorConfig::Instance().GridSettings.TileSize.y +
                           Rampart::Battle::Tower::ConstructorConfig::Instance().GridSettings.TileGaps.y;
        std::vector<TowerPart*> parts;
        for (const auto& [type, row] : {std::pair{BlockType::Core, 0}, std::pair{BlockType::Gun, 1}}) {
            Engine::SceneObject& module = Engine::Instantiate(
                Engine::Template{Rampart::Battle::Tower::TowerPartTemplateName(type)}, &player, false);
            module.GetTransform().SetLocalPosition({0.0f, 0.5f + static_cast<float>(row) * step, 0.0f});
            parts.push_back(module.GetComponent<TowerPart>());
        }
        playerTower->AddBlocks(parts);
        playerTower->ConnectTowerParts();
        for (TowerPart* part : parts) {
            part->Init(1, *playerTower, visuals);
        }
        playerTower->Init(playerBuffs);
        playerTower->UpdateConnectedTowerParts(false);
        playerTower->PrepareForFight();
    }

    ListBuffManager playerBuffs;
};

} // namespace RampartTests
