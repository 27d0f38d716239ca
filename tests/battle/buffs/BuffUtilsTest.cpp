// Applying buffs to a boostable: which steps reach which parameters, how steps add up
// and multiply, and the reset that every application starts from.

#include "battle/buffs/BuffUtils.h"

#include "battle/buffs/BuffConfig.h"
#include "battle/buffs/IBoostable.h"
#include "meta/upgrades/FloatUpgradeableParameter.h"
#include "meta/upgrades/IntUpgradeableParameter.h"
#include "meta/upgrades/UpgradeParameterInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Rampart::Battle::Buffs::BuffConfig;
using Rampart::Battle::Buffs::BuffUtils;
using Rampart::Meta::Upgrades::FloatUpgradeableParameter;
using Rampart::Meta::Upgrades::FloatUpgradeParameterInfo;
using Rampart::Meta::Upgrades::FloatUpgradeWithLevelParameterInfo;
using Rampart::Meta::Upgrades::IntUpgradeableParameter;
using Rampart::Meta::Upgrades::IntUpgradeParameterInfo;
using Rampart::Meta::Upgrades::ParameterTypes;
using Rampart::Meta::Upgrades::UpgradeMode;

// A damage parameter of each kind, and a health one that is not upgradeable.
class Boostable final : public Rampart::Battle::Buffs::IBoostable {
public:
    // Locked gets the damage type but not the upgradeable flag, so when a damage step passes it
    // by, the flag is the reason and not the type. IntDamage is set up outside the loop because
    // its class differs from that of the two floats.
    Boostable() {
        for (auto* parameter : {&FloatDamage, &Locked}) {
            parameter->Type = ParameterTypes::Damage;
        }
        FloatDamage.IsUpgradeable = true;
        IntDamage.IsUpgradeable = true;
        IntDamage.Type = ParameterTypes::Damage;
    }

    // Both lists point at this object's own members, so whatever a buff does through them can be
    // read straight from the fields below.
    std::vector<FloatUpgradeableParameter*> GetFloatParameters() override { return {&FloatDamage, &Locked}; }
    std::vector<IntUpgradeableParameter*> GetIntParameters() override { return {&IntDamage}; }

    // The three parameters share the base value 10, which makes the results easy to compare: 15
    // after adding 5, 30 after tripling.
    FloatUpgradeableParameter FloatDamage{10.0f};
    FloatUpgradeableParameter Locked{10.0f};
    IntUpgradeableParameter IntDamage{10};
};

// Wraps a single step in a config, so each entry of a test's buff list stands for exactly one
// step.
BuffConfig Buff(std::shared_ptr<Rampart::Meta::Upgrades::IUpgradeInfo> step) {
    BuffConfig buff;
    buff.BuffPresets.push_back(std::move(step));
    return buff;
}

std::shared_ptr<FloatUpgradeParameterInfo> Step(ParameterTypes type, UpgradeMode mode, float value) {
    return std::make_shared<FloatUpgradeParameterInfo>(type, mode, value);
}

TEST(BuffUtilsTest, MultipliersMultiplyOnFloatsWhileTheLastWinsOnInts) {
    Boostable boostable;
    BuffUtils::ResetBuffs(boostable);
    const BuffConfig twice = Buff(Step(ParameterTypes::Damage, UpgradeMode::Multiplier, 2.0f));
    const BuffConfig thrice = Buff(Step(ParameterTypes::Damage, UpgradeMode::Multiplier, 3.0f));
    // The order matters for the int. The float gathers 2 x 3 = 6, while the int ends with the
    // factor of the last entry, 3, and so reads 10 x 3 = 30.
    const BuffConfig* buffs[] = {&twice, &thrice};

    BuffUtils::ApplyBuffs(buffs, boostable);

    EXPECT_FLOAT_EQ(boostable.FloatDamage.GetAdditionalMultiplier(), 6.0f);
    EXPECT_FLOAT_EQ(boostable.IntDamage.GetAdditionalMultiplier(), 3.0f);
    EXPECT_EQ(boostable.IntDamage.Value(), 30);
}

TEST(BuffUtilsTest, OnlyFloatStepsOfAParametersTypeReachItAndOnlyWhenItIsUpgradeable) {
    Boostable boostable;
    BuffUtils::ResetBuffs(boostable);
    const BuffConfig added = Buff(Step(ParameterTypes::Damage, UpgradeMode::AddBase, 5.0f));
    const BuffConfig otherType = Buff(Step(ParameterTypes::Hp, UpgradeMode::AddBase, 100.0f));
    // Type and mode match the damage parameters here, so the step's int kind is the one reason
    // left for it to be passed over, even by the int parameter.
    const BuffConfig intStep =
        Buff(std::make_shared<IntUpgradeParameterInfo>(ParameterTypes::Damage, UpgradeMode::AddBase, 100));
    const BuffConfig levelTrack = Buff(std::make_shared<FloatUpgradeWithLevelParameterInfo>(
        ParameterTypes::Damage, UpgradeMode::AddBase, 100.0f));
    // The null entry has to be skipped without harm. Of the other four only the first counts,
    // giving 10 + 5 = 15; a stray step would show up as an extra 100.
    const BuffConfig* buffs[] = {&added, &otherType, &intStep, &levelTrack, nullptr};

    BuffUtils::ApplyBuffs(buffs, boostable);

    EXPECT_FLOAT_EQ(boostable.FloatDamage.Value(), 15.0f);
    EXPECT_EQ(boostable.IntDamage.Value(), 15);
    EXPECT_FLOAT_EQ(boostable.Locked.Value(), 10.0f);
}

TEST(BuffUtilsTest, ResettingTakesEveryBuffBackOff) {
    Boostable boostable;
    const BuffConfig total = Buff(Step(ParameterTypes::Damage, UpgradeMode::AddTotal, 4.0f));
    const BuffConfig* buffs[] = {&total};
    BuffUtils::ApplyBuffs(buffs, boostable);
    // An assertion rather than an expectation: had the buff not taken hold (10 + 4 = 14), the
    // checks after the reset would pass without proving anything.
    ASSERT_FLOAT_EQ(boostable.FloatDamage.Value(), 14.0f);

    BuffUtils::ResetBuffs(boostable);

    EXPECT_FLOAT_EQ(boostable.FloatDamage.Value(), 10.0f);
    EXPECT_EQ(boostable.IntDamage.Value(), 10);
    // The neutral multiplier is 1, not 0; a reset to 0 would wipe out the value instead of
    // restoring it.
    EXPECT_FLOAT_EQ(boostable.FloatDamage.AdditionalMultiplier, 1.0f);
}

} // namespace
