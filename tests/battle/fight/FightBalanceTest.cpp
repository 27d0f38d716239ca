// The fight's preparation with a real tower: the cut of the modules that do not hold
// comes first, then the damage per second of those kept, then the enemies' time-to-kill
// balance in the kill-everyone mode only.

#include "battle/buffs/EnemyBuffApplier.h"
#include "battle/buffs/EnemyBuffManager.h"
#include "battle/fight/FightManager.h"
#include "combat/actors/ActorsConfig.h"
#include "tests/battle/tower/TowerTestSupport.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Fighting::FightManager;
using Corvane::Rampart::Core::Fighting::FightSettings;
using Corvane::Rampart::Core::Levels::WinConditions::FightMode;
using Rampart::Battle::Buffs::EnemyBuffApplier;
using Rampart::Battle::Buffs::EnemyBuffManager;

// Runs FightManager's preparation against a real tower with a gun that holds and one that hangs
// free. The constructor wires the manager to the tower and the enemies' buffs, and Prepare then
// gives it a wave and calls Init and PrepareForFight in that order. The tests compare the damage
// per second, the time to kill and the active buffs.
class FightBalanceTest : public TowerFixture {
protected:
    FightBalanceTest() {
        Engine::SceneObject& object = Engine::SceneObject::Create("Fight");
        manager = &object.AddComponent<FightManager>();
        enemies = &object.AddComponent<EnemyBuffManager>();
        applier = &object.AddComponent<EnemyBuffApplier>();
        manager->_tower = *tower;
        manager->_enemyBuffManager = *enemies;
        manager->_enemyBuffApplier = *applier;
        Place(BlockType::Core, 3, 0);
        Place(BlockType::Gun, 3, 1);
        // Three columns and several rows away from the core, so nothing links it to the tower.
        cutOff = &Place(BlockType::Gun, 0, 4);
    }

    void Prepare(FightMode mode) {
        FightSettings settings;
        settings.FightMode = mode;
        // 40 raiders of 50 HP: 2000 HP.
        Corvane::Rampart::Core::Data::WaveConfig wave;
        wave.UnitGroups.push_back(
            {Rampart::Combat::Actors::ActorsConfig::Instance().FindEntry("Marauder"), 40});
        settings.Waves = {wave};
        manager->Init(settings);
        manager->PrepareForFight();
    }

    FightManager* manager = nullptr;
    EnemyBuffManager* enemies = nullptr;
    EnemyBuffApplier* applier = nullptr;
    TowerPart* cutOff = nullptr;
};

TEST_F(FightBalanceTest, TheDamagePerSecondAndTheBalanceCountOnlyTheModulesTheCutKeeps) {
    ASSERT_FALSE(cutOff->IsConnectedToTower());
    // A Ref and not the raw pointer, because the module is gone by the time it is asked about.
    Engine::Ref<TowerPart> cut(*cutOff);

    Prepare(FightMode::KillEveryone);

    EXPECT_EQ(manager->TowerDPS(), 10) << "one gun of weight 10 holds; the other was cut";
    // 40 raiders of 50 HP are 2000 HP, and 2000 / 10 = 200. Counting the cut gun too would give a
    // damage of 20 and a result of 100.
    EXPECT_EQ(manager->TTK(), 200);
    EXPECT_EQ(enemies->ActiveBuffs().size(), 1u);
    // The sums above are checked before this frame, while the cut module may still exist, so they
    // cannot rest on its destruction.
    Frames(1);
    EXPECT_FALSE(cut.IsAlive());
}

TEST_F(FightBalanceTest, TheMoneyTowerModeIsNotBalanced) {
    Prepare(FightMode::MoneyTower);

    EXPECT_EQ(manager->TowerDPS(), 10);
    EXPECT_EQ(manager->TTK(), 0);
    EXPECT_TRUE(enemies->ActiveBuffs().empty());
}

TEST_F(FightBalanceTest, OnlyAGunTheCutKeepsLetsTheFightStart) {
    EXPECT_TRUE(tower->HasKeptAttackBlocks());
    // Index 1 is the second module placed, the gun on the core, which leaves the loose gun as the
    // only one.
    Engine::Object::Destroy(tower->TowerParts()[1]->GetSceneObject());
    Frames(1);
    ASSERT_TRUE(tower->HasAttackBlocks()) << "the cut-off gun is still there";
    EXPECT_FALSE(tower->HasKeptAttackBlocks());
}

} // namespace
} // namespace RampartTests
