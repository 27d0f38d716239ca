// The tower in the fight: starting and stopping the attack, the manual guns following
// the aim point's mode, guns collected again when buffs switch a module's behaviour,
// the damage per second, and the queries the level and the shop ask.

#include "battle/misc/CollidersHolder.h"
#include "battle/tower/AttackingBlockPreset.h"
#include "battle/tower/AutoAttackingBlock.h"
#include "battle/tower/Deflector.h"
#include "battle/tower/ManualAttackingBlock.h"
#include "battle/tower/ShieldBlockPreset.h"
#include "core/effects/LookAtTransform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "tests/battle/tower/TowerTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace RampartTests {
namespace {

using Rampart::Battle::Tower::AutoAttackingBlock;
using Rampart::Battle::Tower::ManualAttackingBlock;
using Rampart::Meta::Upgrades::ParameterTypes;
using Rampart::Meta::Upgrades::UpgradeMode;

class TowerAttackTest : public TowerFixture {
protected:
    // Core on (3, 0), a gun over it and an automatic turret beside it on a link.
    void BuildTower() {
        Place(BlockType::Core, 3, 0);
        gun = &Place(BlockType::Gun, 3, 1);
        Place(BlockType::LinkingBlock, 4, 0);
        turret = &Place(BlockType::AutoTurret, 4, 1);
        // Comes after the last placement, so that the whole tower is there when it is made ready.
        tower->PrepareForFight();
    }

    // Asks the part for its behaviour at each call, because a level change replaces it. The cast
    // is to a reference, so a behaviour of another kind throws and fails the test instead of
    // giving null.
    static ManualAttackingBlock& Manual(const TowerPart& part) {
        return dynamic_cast<ManualAttackingBlock&>(*part.TowerPartBattle());
    }
    static AutoAttackingBlock& Auto(const TowerPart& part) {
        return dynamic_cast<AutoAttackingBlock&>(*part.TowerPartBattle());
    }

    // Both stay null until BuildTower has run, so a test calls it before it uses them.
    TowerPart* gun = nullptr;
    TowerPart* turret = nullptr;
    // The fights here have no ammunition pools: a shot is reported as not fired.
    Engine::LogCapture log;
};

TEST_F(TowerAttackTest, StartingTheAttackReadiesThePointAndSetsEveryModuleFighting) {
    BuildTower();
    ASSERT_EQ(tower->ManualAttackingBlocks().size(), 1u);
    auto& colliders = *gun->TowerPartBattle()->_collidersHolder.Get();
    // Colliders are off before the attack; without this check the later one could pass with
    // nothing switched on.
    ASSERT_FALSE(colliders._colliders.front()->IsEnabled());

    tower->StartAttack();

    EXPECT_TRUE(tower->CanAttack());
    EXPECT_TRUE(colliders._colliders.front()->IsEnabled());
    EXPECT_EQ(Manual(*gun).GetTarget(), &aim->GetTransform());
    EXPECT_FALSE(Manual(*gun).IsAttacking()) << "the point is not in Shoot yet";
    EXPECT_TRUE(Auto(*turret).IsSearching());
    EXPECT_TRUE(Auto(*turret).IsAttacking());
}

// One row of the table: whether the attack is still allowed, the mode handed to the tower, and
// whether the manual gun should then fire.
struct ModeCase {
    bool Attacking;
    Mode PointMode;
    bool GunFires;
};

// GoogleTest finds this by its name and the argument's type, and prints a failing row in words
// instead of raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << (c.Attacking ? "attacking" : "not attacking") << ", mode " << static_cast<int>(c.PointMode);
}

class TowerModeTest : public TowerAttackTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(TowerModeTest, ManualGunsFireOnlyInShootWhileTheAttackIsAllowed) {
    BuildTower();
    tower->StartAttack();
    aim->SetMode(Mode::Shoot);
    // The gun fires before the row is applied, so a row that expects silence proves that something
    // stopped it.
    ASSERT_TRUE(Manual(*gun).IsAttacking());
    if (!GetParam().Attacking) {
        tower->StopAttack();
    }

    // The mode goes straight to the tower while the aim point itself stays in Shoot. In the last
    // row the tower is told Shoot after StopAttack, and the gun must stay silent.
    tower->UpdateState(GetParam().PointMode);

    EXPECT_EQ(Manual(*gun).IsAttacking(), GetParam().GunFires);
    // The turret follows the attack alone: in the Reload row the gun is silent and the turret
    // still fires.
    EXPECT_EQ(Auto(*turret).IsAttacking(), GetParam().Attacking) << "automatic guns are left alone";
}

INSTANTIATE_TEST_SUITE_P(Modes, TowerModeTest,
                         ::testing::Values(ModeCase{true, Mode::Shoot, true},
                                           ModeCase{true, Mode::Reload, false},
                                           ModeCase{true, Mode::None, false},
                                           ModeCase{false, Mode::Shoot, false}));

TEST_F(TowerAttackTest, TheTowerFollowsThePointsModeFromInit) {
    BuildTower();
    tower->StartAttack();

    aim->SetMode(Mode::Shoot);
    EXPECT_TRUE(Manual(*gun).IsAttacking());
    aim->SetMode(Mode::Reload);
    EXPECT_FALSE(Manual(*gun).IsAttacking());
}

TEST_F(TowerAttackTest, StoppingTheAttackStopsEveryGunAndTheSearch) {
    BuildTower();
    tower->StartAttack();
    aim->SetMode(Mode::Shoot);

    tower->StopAttack();

    EXPECT_FALSE(tower->CanAttack());
    EXPECT_FALSE(Manual(*gun).IsAttacking());
    EXPECT_FALSE(Auto(*turret).IsAttacking());
    EXPECT_FALSE(Auto(*turret).IsSearching());
}

TEST_F(TowerAttackTest, BuffsSwitchingAGunsLevelInTheFightHandTheAttackToTheNewBehaviour) {
    BuildTower();
    tower->StartAttack();
    aim->SetMode(Mode::Shoot);
    // Held by reference before the switch, since Manual would return the new behaviour afterwards.
    // The old one is still read below, so it must outlive the switch.
    ManualAttackingBlock& before = Manual(*gun);
    const auto lvl = MakeBuff(ParameterTypes::Lvl, UpgradeMode::AddBase, 1);
    // The list takes a bare pointer, so lvl has to live until the tower has worked out its
    // parameters.
    buffs.Buffs = {lvl.get()};

    tower->UpdateTowerParameters();

    ManualAttackingBlock& after = Manual(*gun);
    ASSERT_NE(&after, &before);
    EXPECT_FALSE(before.IsAttacking()) << "its object is off";
    EXPECT_TRUE(after.IsAttacking());
    EXPECT_EQ(after.GetTarget(), &aim->GetTransform());
    ASSERT_EQ(tower->ManualAttackingBlocks().size(), 1u);
    // The tower's own list must hold the new behaviour: a stale entry would send later mode
    // changes to a gun that is switched off.
    EXPECT_EQ(tower->ManualAttackingBlocks().front().Get(), &after);
}

TEST_F(TowerAttackTest, DamagePerSecondCountsGunsAndDeflectorsOnly) {
    Place(BlockType::Core, 3, 0);
    TowerPart& gunPart = Place(BlockType::Gun, 3, 1, 2);
    Place(BlockType::LinkingBlock, 4, 0);
    Place(BlockType::LinkingBlock, 4, 1);
    TowerPart& deflector = Place(BlockType::Deflector, 5, 0);
    Place(BlockType::Shield, 3, 2);
    Place(BlockType::LvlUp, 4, 2);

    tower->CalculateDPS();

    // Taken from the presets the two modules carry, so the test holds when the catalogue's damage
    // numbers change.
    const int expected = gunPart.BlockPreset()->DPSForTTK + deflector.BlockPreset()->DPSForTTK;
    // Were either number 0, the sum would be right even if the tower left that module out.
    ASSERT_GT(gunPart.BlockPreset()->DPSForTTK, 0);
    ASSERT_GT(deflector.BlockPreset()->DPSForTTK, 0);
    EXPECT_EQ(tower->DPS(), expected);
}

TEST_F(TowerAttackTest, TheQueriesOfTheLevelAndTheShop) {
    EXPECT_EQ(tower->MainBlock(), nullptr);
    TowerPart& core = Place(BlockType::Core, 3, 0);
    EXPECT_EQ(tower->MainBlock(), &core);
    // The core alone does not count as bought. The shield then does without being an attack block,
    // and the turret turns the last answer.
    EXPECT_FALSE(tower->HadBoughtBlocks());
    EXPECT_FALSE(tower->HasAttackBlocks());

    Place(BlockType::Shield, 3, 1);
    EXPECT_TRUE(tower->HadBoughtBlocks());
    EXPECT_FALSE(tower->HasAttackBlocks());

    Place(BlockType::AutoTurret, 3, 2);
    EXPECT_TRUE(tower->HasAttackBlocks());
    // One handler for each of the three modules placed: core, shield and turret.
    EXPECT_EQ(tower->AllTowerConnectorHandlers().size(), 3u);
}

} // namespace
} // namespace RampartTests
