/*
 * Checks how the health left to a module picks the name of its damage effect, and which values a
 * new and the shipped configuration hold. The lookup tests build a configuration with bands of
 * their own through WithBands and compare the name that GetDamageEffect returns, where an empty
 * name means no effect. The last two tests leave WithBands aside: one reads a newly constructed
 * configuration, the other the shared Instance.
 */
#include "battle/tower/BattleFieldConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using Rampart::Battle::Tower::BattleFieldConfig;

// Keeps the bands in the order given, which the lookup depends on, and sets an explosion name that
// no band uses, so the two kinds of answer cannot be confused.
BattleFieldConfig WithBands(std::vector<BattleFieldConfig::DamageEffectPreset> bands) {
    BattleFieldConfig config;
    config._towerExplosion = "Explosion";
    config._damageEffectPresets = std::move(bands);
    return config;
}

// Bands [0.3 -> A, 0.6 -> B]: the first band at or above the health's fraction wins,
// and a core with nothing left blows up instead.
TEST(BattleFieldConfigTest, TheDamageEffectIsTheFirstBandAtOrAboveTheHealthLeft) {
    const BattleFieldConfig config = WithBands({{0.3f, "A"}, {0.6f, "B"}});
    struct Case {
        int Current;
        int Max;
        bool IsCore;
        std::string_view Effect;
    };
    // Half health passes over A, as 0.5 is above 0.3, and stops at B; 0.8 is above both and gives
    // nothing. 3 of 10 and 6 of 10 sit exactly on a band and still belong to it.
    const std::vector<Case> cases = {
        {5, 10, false, "B"},
        {2, 10, false, "A"},
        {8, 10, false, ""},
        {0, 10, true, "Explosion"},
        {0, 10, false, "A"},
        {-4, 10, true, "Explosion"},
        {3, 10, false, "A"},
        {6, 10, false, "B"},
        {5, 10, true, "B"},
        {10, 10, true, ""},
        // No health to lose is none left: no division by zero.
        {0, 0, true, "Explosion"},
        {0, 0, false, "A"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.Current) + "/" + std::to_string(test.Max) +
                     (test.IsCore ? " core" : ""));
        EXPECT_EQ(config.GetDamageEffect(test.Current, test.Max, test.IsCore), test.Effect);
    }
}

TEST(BattleFieldConfigTest, WithoutBandsOnlyADeadCoreShowsAnEffect) {
    const BattleFieldConfig config = WithBands({});

    EXPECT_EQ(config.GetDamageEffect(0, 10, true), "Explosion");
    // An ordinary module never explodes, so with no bands even zero health gives an empty name.
    EXPECT_EQ(config.GetDamageEffect(0, 10, false), "");
    EXPECT_EQ(config.GetDamageEffect(3, 10, true), "");
}

TEST(BattleFieldConfigTest, TheOrderOfOverlappingBandsDecides) {
    const BattleFieldConfig config = WithBands({{0.9f, "Wide"}, {0.2f, "Narrow"}});

    // The fraction 0.1 fits both bands, and the one listed first wins although the other is
    // closer: the lookup does not sort them.
    EXPECT_EQ(config.GetDamageEffect(1, 10, false), "Wide");
}

TEST(BattleFieldConfigTest, ANewConfigurationHoldsTheGamesDefaults) {
    const BattleFieldConfig config;

    EXPECT_EQ(config.MoneyForWinFight, 75);
    EXPECT_EQ(config.MoneyForLoseFight, 50);
    EXPECT_EQ(config.GemsForWin, 40);
    EXPECT_EQ(config.MultiplierForAdsReward, 3);
    EXPECT_EQ(config.MltForMoneyTowerAdsReward, 2);
    EXPECT_EQ(config.MltForBossDefeatedAdsReward, 2);
    EXPECT_EQ(config.DestroyTime, 3.0f);
    EXPECT_EQ(config.SafeHeight, 3.0f);
    EXPECT_EQ(config.DelayAfterLoseInCutScene, 2.0f);
    EXPECT_EQ(config.ShootingType, BattleFieldConfig::ShootingTypeEnum::Drag);
}

TEST(BattleFieldConfigTest, TheShippedConfigurationNamesItsExtraTimeBuffAndDamageBands) {
    const BattleFieldConfig& shipped = BattleFieldConfig::Instance();

    // The buff is dereferenced below, so the test has to end here without one.
    ASSERT_TRUE(shipped.BuffForMoreTime);
    EXPECT_EQ(shipped.BuffForMoreTime->BuffType, Rampart::Battle::Buffs::BuffType::DamageUp);
    EXPECT_FALSE(shipped.BuffForMoreTime->BuffPresets.empty()) << "a damage buff that changes nothing";
    EXPECT_FALSE(shipped._towerExplosion.empty());
    ASSERT_FALSE(shipped._damageEffectPresets.empty());
    for (const BattleFieldConfig::DamageEffectPreset& band : shipped._damageEffectPresets) {
        EXPECT_FALSE(band.Effect.empty());
        EXPECT_GT(band.DamagePercent, 0.0f);
        EXPECT_LT(band.DamagePercent, 1.0f) << "a band at full health would show damage on an unhurt module";
    }
}

} // namespace
