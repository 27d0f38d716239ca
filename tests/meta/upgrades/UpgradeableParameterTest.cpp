// Upgradeable parameters: how steps of each mode change the two kinds, the guard on
// type and switch, the multiplier of a parameter never reset, and whole-number values
// that a float cannot hand to an int.

#include "meta/upgrades/FloatUpgradeableParameter.h"
#include "meta/upgrades/IntUpgradeableParameter.h"
#include "meta/upgrades/UpgradeParameterInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace RampartTests {
namespace {

using namespace Rampart::Meta::Upgrades;

// The default type matches the one `Upgradeable` sets, so a step passes the type guard unless a
// test asks for another type.
FloatUpgradeParameterInfo Step(UpgradeMode mode, float value, ParameterTypes type = ParameterTypes::Damage) {
    return FloatUpgradeParameterInfo(type, mode, value);
}

// The argument takes the type of the parameter's own ValueBase, from which the template argument
// cannot be deduced, so callers name the class. Reset is left to the caller because some tests
// need a parameter that never had one.
template <class Parameter>
Parameter Upgradeable(decltype(Parameter().ValueBase) valueBase) {
    Parameter parameter(valueBase);
    parameter.IsUpgradeable = true;
    parameter.Type = ParameterTypes::Damage;
    return parameter;
}

// The value is (base + base additions) × multiplier + total additions: (10 + 2) × 1.5 + 3 = 21.
// Two multipliers of 2 make 4 on the float kind, hence 40, but stay 2 on the whole-number kind,
// hence 20. An unnamed mode changes nothing.
TEST(UpgradeableParameterTest, StepsOfEachModeChangeAResetParameter) {
    struct Case {
        const char* Name;
        std::vector<FloatUpgradeParameterInfo> Steps;
        float FloatValue;
        int IntValue;
        float Multiplier;
        float IntMultiplier;
    };
    const Case cases[] = {
        {"no step", {}, 10.0f, 10, 1.0f, 1.0f},
        {"base, multiplier, total",
         {Step(UpgradeMode::AddBase, 2.0f), Step(UpgradeMode::Multiplier, 1.5f), Step(UpgradeMode::AddTotal, 3.0f)},
         21.0f, 21, 1.5f, 1.5f},
        {"two multipliers multiply on the float kind and replace on the whole-number kind",
         {Step(UpgradeMode::Multiplier, 2.0f), Step(UpgradeMode::Multiplier, 2.0f)}, 40.0f, 20, 4.0f, 2.0f},
        {"a mode the enumeration does not name", {Step(static_cast<UpgradeMode>(7), 5.0f)}, 10.0f, 10, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto floatParameter = Upgradeable<FloatUpgradeableParameter>(10.0f);
        auto intParameter = Upgradeable<IntUpgradeableParameter>(10);
        // Without Reset the stored multiplier is 0, and multiplying steps on the float kind would
        // leave it there.
        floatParameter.Reset();
        intParameter.Reset();
        for (const FloatUpgradeParameterInfo& step : c.Steps) {
            floatParameter.Upgrade(step);
            intParameter.Upgrade(step);
        }
        EXPECT_FLOAT_EQ(floatParameter.Value(), c.FloatValue);
        EXPECT_EQ(intParameter.Value(), c.IntValue);
        EXPECT_FLOAT_EQ(floatParameter.GetAdditionalMultiplier(), c.Multiplier);
        EXPECT_FLOAT_EQ(intParameter.GetAdditionalMultiplier(), c.IntMultiplier);
    }
}

// Without the Reset the two additions would give (10 + 4) × 1 + 4 = 18.
TEST(UpgradeableParameterTest, ResetClearsTheAdditionsAndPutsTheMultiplierAtOne) {
    auto parameter = Upgradeable<FloatUpgradeableParameter>(10.0f);
    parameter.Upgrade(Step(UpgradeMode::AddBase, 4.0f));
    parameter.Upgrade(Step(UpgradeMode::AddTotal, 4.0f));
    parameter.Reset();
    EXPECT_EQ(parameter.AdditionalBaseAmount, 0.0f);
    EXPECT_EQ(parameter.AdditionalTotalAmount, 0.0f);
    EXPECT_EQ(parameter.AdditionalMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(parameter.Value(), 10.0f);
}

// The stored multiplier starts at 0 and the getter reads that as 1. A step of 3 multiplies the
// float kind's 0 and so is lost, while the whole-number kind replaces its 0 with 3 and reads 10 ×
// 3 = 30.
TEST(UpgradeableParameterTest, AParameterNeverResetReadsItsMultiplierAsOne) {
    auto floatParameter = Upgradeable<FloatUpgradeableParameter>(10.0f);
    auto intParameter = Upgradeable<IntUpgradeableParameter>(10);
    EXPECT_EQ(floatParameter.GetAdditionalMultiplier(), 1.0f);
    EXPECT_EQ(intParameter.GetAdditionalMultiplier(), 1.0f);

    floatParameter.Upgrade(Step(UpgradeMode::Multiplier, 3.0f));
    intParameter.Upgrade(Step(UpgradeMode::Multiplier, 3.0f));
    EXPECT_EQ(floatParameter.AdditionalMultiplier, 0.0f) << "0 × 3: no effect until Reset";
    EXPECT_FLOAT_EQ(floatParameter.Value(), 10.0f);
    EXPECT_EQ(intParameter.AdditionalMultiplier, 3.0f);
    EXPECT_EQ(intParameter.Value(), 30);
}

TEST(UpgradeableParameterTest, AStepOfAnotherTypeOrAParameterSwitchedOffChangesNothing) {
    auto otherType = Upgradeable<FloatUpgradeableParameter>(10.0f);
    otherType.Reset();
    otherType.Upgrade(Step(UpgradeMode::AddBase, 5.0f, ParameterTypes::Hp));
    EXPECT_FLOAT_EQ(otherType.Value(), 10.0f);

    // Built without the helper, so IsUpgradeable keeps its default. The first step matches in
    // type, which leaves the switch alone to stop it.
    IntUpgradeableParameter switchedOff(10);
    switchedOff.Type = ParameterTypes::Damage;
    switchedOff.Reset();
    switchedOff.Upgrade(Step(UpgradeMode::AddBase, 5.0f));
    EXPECT_EQ(switchedOff.Value(), 10);

    // This step has the wrong type and the parameter is still switched off, yet it adds 5.
    switchedOff.UpgradeInner(Step(UpgradeMode::AddBase, 5.0f, ParameterTypes::Hp));
    EXPECT_EQ(switchedOff.Value(), 15) << "the inner step skips the guard";
}

// Converting a float outside the int range, or NaN, to int is undefined in C++, so such values
// need an answer of their own: the nearer limit, or 0 for NaN. Inside the range the fraction is
// dropped: 3 × 1.5 = 4.5 reads 4, and -2.7 reads -2.
TEST(UpgradeableParameterTest, AWholeNumberValueIsTruncatedTowardZeroAndHeldToTheIntRange) {
    constexpr int IntMax = std::numeric_limits<int>::max();
    constexpr int IntMin = std::numeric_limits<int>::min();
    struct Case {
        const char* Name;
        int ValueBase;
        float Total;
        float Multiplier;
        int Value;
    };
    const Case cases[] = {
        {"10.9 reads 10", 10, 0.9f, 1.0f, 10},
        {"-2.7 reads -2", 0, -2.7f, 1.0f, -2},
        {"a multiplier of 1.5 on 3", 3, 0.0f, 1.5f, 4},
        {"past the largest int", IntMax, 0.0f, 2.0f, IntMax},
        {"past the smallest int", IntMin, 0.0f, 2.0f, IntMin},
        {"the smallest int itself", IntMin, 0.0f, 1.0f, IntMin},
        {"an infinite step", 1, 0.0f, std::numeric_limits<float>::infinity(), IntMax},
        {"a step of NaN", 1, 0.0f, std::nanf(""), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The amounts are written straight into the fields, so neither the guard nor Reset has a
        // part in the result.
        IntUpgradeableParameter parameter(c.ValueBase);
        parameter.AdditionalTotalAmount = c.Total;
        parameter.AdditionalMultiplier = c.Multiplier;
        EXPECT_EQ(parameter.Value(), c.Value);
    }
}

} // namespace
} // namespace RampartTests
