// Levels under buffs: a merge and an upgrade compare and raise the base level, the
// buffs reach the module's new level at once, and a buff's bonus goes with the buff.

#include "battle/tower/AttackingBlockPreset.h"
#include "battle/tower/BlockConfig.h"
#include "tests/battle/tower/TowerTestSupport.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Rampart::Battle::Tower::AttackingBlockPreset;
using Rampart::Meta::Upgrades::ParameterTypes;
using Rampart::Meta::Upgrades::UpgradeMode;

// Both buffs are in the tower's list before a test places anything, so a gun placed at base 1
// already reads level 2 and its delay comes from the level-2 preset, halved.
class TowerBuffedLevelsTest : public TowerFixture {
protected:
    // The buff members are declared further down but initialised before this body runs, so the raw
    // pointers stored here are valid; the shared pointers keep the configs alive while the list
    // points at them.
    TowerBuffedLevelsTest() {
        buffs.Buffs = {lvl.get(), faster.get()};
        tower->UpdateTowerParameters();
    }

    // The buffed value of the preset the module uses. The cast is to a reference, so a preset of
    // another kind throws instead of giving a wrong number.
    static float Delay(const TowerPart& part) {
        return dynamic_cast<const AttackingBlockPreset&>(*part.BlockPreset()).DelayBetweenShoots.Value();
    }
    // Levels count from 1 and the catalogue's presets from 0: level 3 reads Presets[2]. ValueBase
    // leaves out every buff.
    static float EntryDelay(const TowerPart& part, int level) {
        return dynamic_cast<const AttackingBlockPreset&>(*part.Config()->Presets[static_cast<std::size_t>(level - 1)])
            .DelayBetweenShoots.ValueBase;
    }

    const std::shared_ptr<BuffConfig> lvl = MakeBuff(ParameterTypes::Lvl, UpgradeMode::AddBase, 1);
    const std::shared_ptr<BuffConfig> faster = MakeBuff(ParameterTypes::SpeedUp, UpgradeMode::Multiplier, 0.5f);
};

TEST_F(TowerBuffedLevelsTest, AMergeComparesAndRaisesTheBaseLevelAndKeepsNoBonus) {
    TowerPart& target = Place(BlockType::Gun, 3, 1);
    ASSERT_EQ(target.LevelBase(), 1);
    ASSERT_EQ(target.Level(), 2);
    TowerPart& dragged = MakePart(BlockType::Gun);

    // The target shows level 2 at this point, so the merge succeeds only because the base levels
    // are what is compared.
    ASSERT_TRUE(grid->TryMerge(*dragged.Constructor(), 3, 1)) << "base 1 meets base 1";

    EXPECT_EQ(target.LevelBase(), 2);
    EXPECT_EQ(target.Level(), 3) << "the buffs reach the new level at once";
    // The lifted level picks the preset: base 2 plus 1 gives the level-3 delay, halved once.
    EXPECT_FLOAT_EQ(Delay(target), EntryDelay(target, 3) * 0.5f) << "and its preset";

    buffs.Buffs.clear();
    // The list is only read again on an update. The base stays at 2 after it, which shows that the
    // merge wrote 2 and not the buffed 3.
    tower->UpdateTowerParameters();
    EXPECT_EQ(target.Level(), 2) << "the level buff's bonus left with it";
    EXPECT_FLOAT_EQ(Delay(target), EntryDelay(target, 2));
}

TEST_F(TowerBuffedLevelsTest, ABuffedLevelDoesNotMergeWithABaseLevelOfTheSameNumber) {
    TowerPart& target = Place(BlockType::Gun, 3, 1);
    ASSERT_EQ(target.Level(), 2);
    // Its base 2 equals the target's buffed level but not the target's base of 1.
    TowerPart& dragged = MakePart(BlockType::Gun, 2);

    EXPECT_FALSE(grid->TryMerge(*dragged.Constructor(), 3, 1));
    EXPECT_EQ(target.LevelBase(), 1);
}

TEST_F(TowerBuffedLevelsTest, ABlockAtItsTopBaseLevelDoesNotMergeButOneLiftedThereByABuffDoes) {
    TowerPart& lifted = Place(BlockType::Gun, 3, 1, 2);
    ASSERT_EQ(lifted.Level(), 3);
    // The target reads 3 through the buff, yet its base 2 has room for one more step, so 2 and 2
    // merge into 3.
    ASSERT_TRUE(grid->TryMerge(*MakePart(BlockType::Gun, 2).Constructor(), 3, 1));
    EXPECT_EQ(lifted.LevelBase(), 3);

    // The bases are equal here, 3 and 3, so equality alone is not enough for a merge.
    EXPECT_FALSE(grid->TryMerge(*MakePart(BlockType::Gun, 3).Constructor(), 3, 1)) << "base 3 is the top";
}

TEST_F(TowerBuffedLevelsTest, AnUpgradeRaisesTheBaseLevelAndTheBuffsFollow) {
    TowerPart& gun = Place(BlockType::Gun, 3, 1);

    // No tower update is called after the raise; the module has to bring its buffed level and
    // preset up to date by itself.
    gun.Constructor()->RaiseLevelBase();

    EXPECT_EQ(gun.LevelBase(), 2);
    EXPECT_EQ(gun.Level(), 3);
    EXPECT_FLOAT_EQ(Delay(gun), EntryDelay(gun, 3) * 0.5f);
}

TEST_F(TowerBuffedLevelsTest, ReapplyingToOneModuleGivesItTheTowersBuffs) {
    TowerPart& gun = Place(BlockType::Gun, 3, 1);
    // Resetting the level parameter drops the bonus, and the next call makes the module serve its
    // bare level again. Without this start at 1 the final check would pass even if reapplying did
    // nothing.
    gun.LevelParameter()->Reset();
    gun.ChangeTowerBattle();
    ASSERT_EQ(gun.Level(), 1);

    tower->ReapplyBuffs(gun);

    EXPECT_EQ(gun.Level(), 2);
    EXPECT_FLOAT_EQ(Delay(gun), EntryDelay(gun, 2) * 0.5f);
}

} // namespace
} // namespace RampartTests
