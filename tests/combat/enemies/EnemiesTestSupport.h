#pragma once
// A fight against the player's tower: the tower of the tower fixture carries the
// player marker, stands ready for the fight with its hit colliders on, and the
// enemies' templates, the ammunition pools (the raiders' "MolotovPool" among them) and
// a kill-reward receiver of the test's own are in place. Enemies are made from their
// templates and started with a configuration copy of the shipped actors' asset and a
// handler that counts their deaths, as a spawner would.

#include "app/gamestate/Player.h"
#include "combat/actors/ActorsConfig.h"
#include "combat/actors/IActorsHandler.h"
#include "combat/actors/KillRewards.h"
#include "combat/ammo/AmmoHandler.h"
#include "combat/enemies/EnemyTemplates.h"
#include "combat/weapons/WeaponTemplates.h"
#include "core/pools/BulletPool.h"
#include "engine/log/Log.h"
#include "tests/battle/tower/TowerTestSupport.h"

#include <string>
#include <vector>

namespace RampartTests {

using Rampart::Combat::Actors::ActorHolder;

class DeathCounter final : public Rampart::Combat::Actors::IActorsHandler {
public:
    void Died(ActorHolder& actor) override { Dead.push_back(actor.Name()); }
    std::vector<std::string> Dead;
};

class RewardCounter final : public Rampart::Combat::Actors::IKillRewardReceiver {
public:
    void ReceiveCurrency(const Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRewardData& reward,
                         Engine::Transform&) override {
        ++Rewards;
        Paid += reward.Amount;
    }
    int Rewards = 0;
    int Paid = 0;
};

class EnemiesFixture : public TowerFixture {
protected:
    static constexpr float Frame = 1.0f / 30.0f;

    EnemiesFixture() {
        Rampart::Combat::Enemies::RegisterEnemyTemplates();
        pools = &Engine::SceneObject::Create("Pools");
        Rampart::Combat::Weapons::CreateAmmoPools(*pools);
        tower->GetSceneObject().AddComponent<Rampart::App::GameState::Player>();
        Rampart::Combat::Actors::KillRewards::SetReceiver(&rewards);
    }
    // The scene goes first: actors it takes away alive still report to the counters.
    ~EnemiesFixture() override {
        if (!runtime.IsShutDown()) {
            runtime.Shutdown();
        }
        Rampart::Combat::Actors::KillRewards::SetReceiver(nullptr);
    }

    // Core at (3, 0) with a gun on it and a link beside it, prepared and fighting.
    void BuildTower() {
        core = &Place(BlockType::Core, 3, 0);
        gun = &Place(BlockType::Gun, 3, 1);
        link = &Place(BlockType::LinkingBlock, 4, 0);
        tower->PrepareForFight();
        tower->StartAttack();
    }

    // The template's actor at `position`, started with a copy of the shipped entry.
    template <class T>
    T& Make(std::string_view templateName, const char* configName, Engine::Vector3 position) {
        Engine::SceneObject& object = Engine::Instantiate(Engine::Template{std::string(templateName)},
                                                          position, Engine::Quaternion::Identity());
        T& actor = *object.GetComponent<T>();
        actor.Init(deaths, Rampart::Combat::Actors::ActorsConfig::Instance().Find(configName)->GetCopy(),
                   nullptr, visuals);
        return actor;
    }

    static Engine::Vector3 At(const TowerPart& part) { return part.GetTransform().Position(); }
    static Rampart::Combat::Damage::DamageableLight& Hittable(const TowerPart& part) {
        return *part.Damageable();
    }

    // The projectiles of the pool under `key` now out of it.
    int OutOfPool(std::string_view key) const {
        std::vector<Rampart::Core::Pools::BulletPool*> found;
        pools->GetComponentsInChildren(found, true);
        int out = 0;
        for (const Rampart::Core::Pools::BulletPool* pool : found) {
            if (pool->PoolKey == key && pool->CurrentPool()) {
                out += pool->CurrentPool()->InGameCount();
            }
        }
        return out;
    }

    Engine::SceneObject* pools = nullptr;
    DeathCounter deaths;
    RewardCounter rewards;
    TowerPart* core = nullptr;
    TowerPart* gun = nullptr;
    TowerPart* link = nullptr;
};

} // namespace RampartTests
