// One buff: when two buffs are the same buff, and how a temporary one runs out.

#include "battle/buffs/Buff.h"

#include "battle/buffs/BuffConfig.h"
#include "meta/upgrades/UpgradeParameterInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace RampartTests {
namespace {

using Rampart::Battle::Buffs::Buff;
using Rampart::Battle::Buffs::BuffConfig;
using Rampart::Meta::Upgrades::FloatUpgradeParameterInfo;
using Rampart::Meta::Upgrades::FloatUpgradeWithLevelParameterInfo;
using Rampart::Meta::Upgrades::ParameterTypes;
using Rampart::Meta::Upgrades::UpgradeMode;

// A configuration named `name` whose first step is a stat step of (type, mode), or a
// level-track step when `levelTrack`.
std::shared_ptr<BuffConfig> Config(std::string name, ParameterTypes type, UpgradeMode mode,
                                   bool levelTrack = false) {
    auto config = std::make_shared<BuffConfig>();
    config->Name = std::move(name);
    if (levelTrack) {
        // The amount is the same 1.0 in both branches, so two configurations differ in name, type,
        // mode and kind of step, and not in value.
        config->BuffPresets.push_back(std::make_shared<FloatUpgradeWithLevelParameterInfo>(type, mode, 1.0f));
    } else {
        config->BuffPresets.push_back(std::make_shared<FloatUpgradeParameterInfo>(type, mode, 1.0f));
    }
    return config;
}

// A pair of configurations and whether their buffs count as the same. A null configuration is
// allowed.
struct EqualityCase {
    const char* What;
    std::shared_ptr<BuffConfig> First;
    std::shared_ptr<BuffConfig> Second;
    bool Equal;
};

void PrintTo(const EqualityCase& c, std::ostream* os) {
    *os << c.What;
}

// Runs each pair as a test of its own.
class BuffEqualityTest : public ::testing::TestWithParam<EqualityCase> {};

// Asks in both directions, because a comparison that looks at only one side's name or step could
// give different answers.
TEST_P(BuffEqualityTest, TwoBuffsAreTheSameByNameOrByTheirFirstStatStep) {
    const Buff first(GetParam().First);
    const Buff second(GetParam().Second);
    EXPECT_EQ(first.Equals(&second), GetParam().Equal);
    EXPECT_EQ(second.Equals(&first), GetParam().Equal);
}

// A matching name decides alone, whatever the steps are, and two empty names match as well. With
// different names the first steps must both be plain stat steps and agree in type and in mode:
// Damage with Multiplier on both sides is equal, while Damage with AddBase against Damage with
// Multiplier is not. A missing configuration equals no named one.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuffEqualityTest,
    ::testing::Values(
        EqualityCase{"the same name, other steps", Config("Crate", ParameterTypes::Damage, UpgradeMode::AddBase),
                     Config("Crate", ParameterTypes::Hp, UpgradeMode::Multiplier), true},
        EqualityCase{"both nameless (made in code)", Config("", ParameterTypes::Hp, UpgradeMode::Multiplier),
                     Config("", ParameterTypes::Damage, UpgradeMode::AddTotal), true},
        EqualityCase{"other names, one step kind", Config("Crate", ParameterTypes::Damage, UpgradeMode::Multiplier),
                     Config("Upgrade", ParameterTypes::Damage, UpgradeMode::Multiplier), true},
        EqualityCase{"other names, other mode", Config("Crate", ParameterTypes::Damage, UpgradeMode::Multiplier),
                     Config("Upgrade", ParameterTypes::Damage, UpgradeMode::AddBase), false},
        EqualityCase{"other names, other type", Config("Crate", ParameterTypes::Damage, UpgradeMode::Multiplier),
                     Config("Upgrade", ParameterTypes::SpeedUp, UpgradeMode::Multiplier), false},
        EqualityCase{"a level-track first step is no stat step",
                     Config("Crate", ParameterTypes::Damage, UpgradeMode::Multiplier),
                     Config("Upgrade", ParameterTypes::Damage, UpgradeMode::Multiplier, true), false},
        EqualityCase{"no configuration", Config("Crate", ParameterTypes::Damage, UpgradeMode::Multiplier), nullptr,
                     false}));

// Comparing with a null pointer is allowed and gives false.
TEST(BuffTest, NoBuffEqualsNone) {
    const Buff buff(Config("Crate", ParameterTypes::Damage, UpgradeMode::AddBase));
    EXPECT_FALSE(buff.Equals(nullptr));
}

// How long a buff lasts, how long it has been held, and whether it should still be active.
struct TimeCase {
    bool IsTemporary;
    float Duration;
    float Held;
    bool Active;
};

void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << (c.IsTemporary ? "temporary " : "for good ") << c.Duration << " s, held " << c.Held << " s";
}

class BuffTimeTest : public ::testing::TestWithParam<TimeCase> {};

// The whole held time is passed in a single tick, so the result rests on the total and not on the
// number of frames.
TEST_P(BuffTimeTest, ATemporaryBuffRunsOutWhenHeldForItsDuration) {
    auto config = std::make_shared<BuffConfig>();
    config->IsTemporary = GetParam().IsTemporary;
    config->Duration = GetParam().Duration;
    Buff buff(config);
    buff.Tick(GetParam().Held);
    EXPECT_EQ(buff.IsActive(), GetParam().Active);
}

// The end is inclusive: 9.9 of 10 seconds is still active, 10 of 10 is not. A temporary buff with
// a duration of 0 or -1 has run out before any time passes. A buff that is not temporary stays
// active whatever its duration, even after 100 seconds with a duration of 10.
INSTANTIATE_TEST_SUITE_P(Cases, BuffTimeTest,
                         ::testing::Values(TimeCase{true, 10.0f, 9.9f, true}, TimeCase{true, 10.0f, 10.0f, false},
                                           TimeCase{true, 0.0f, 0.0f, false}, TimeCase{true, -1.0f, 0.0f, false},
                                           TimeCase{false, 10.0f, 100.0f, true}, TimeCase{false, -1.0f, 5.0f, true}));

// While the duration is negative, ticks add no time. Once it is positive, the next tick counts in
// full.
TEST(BuffTest, ANegativeDurationStopsTheClock) {
    auto config = std::make_shared<BuffConfig>();
    config->Duration = -1.0f;
    Buff buff(config);
    buff.Tick(3.0f);
    EXPECT_EQ(buff.TimePassed(), 0.0f);
    // The buff reads the duration from the shared configuration on each tick, so a change made
    // here after its creation takes effect.
    config->Duration = 1.0f;
    buff.Tick(3.0f);
    // Holds just the second tick, as the first was not made up for. The time is not cut off at the
    // duration either: 3 seconds are kept against a duration of 1.
    EXPECT_EQ(buff.TimePassed(), 3.0f);
}

} // namespace
} // namespace RampartTests
