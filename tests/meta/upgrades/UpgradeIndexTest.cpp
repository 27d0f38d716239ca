// The index rule of upgrade tracks: held to the steps, or looping with the period of one
// step fewer; a track of one looped step or of none stays at 0.

#include "meta/upgrades/UpgradeIndex.h"

#include <gtest/gtest.h>

#include <limits>

namespace RampartTests {
namespace {

using Rampart::Meta::Upgrades::ResolveUpgradeIndex;

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

TEST(UpgradeIndexTest, TheRuleByStepsLoopingAndValue) {
    struct Case {
        int Count;
        bool Looped;
        int Value;
        int Index;
    };
    const Case cases[] = {
        // Held to the steps.
        {4, false, 7, 3},
        {4, false, -2, 0},
        {4, false, 2, 2},
        {4, false, IntMax, 3},
        {1, false, 5, 0},
        // Looping over steps 0 to n − 2.
        {4, true, 0, 0},
        {4, true, 1, 1},
        {4, true, 2, 2},
        {4, true, 3, 0},
        {4, true, 4, 1},
        {4, true, -1, 2},
        {2, true, 0, 0},
        {2, true, 1, 0},
        {2, true, 7, 0},
        {2, true, -5, 0},
        // No period, or no steps: 0 whatever the value.
        {1, true, 3, 0},
        {1, true, -3, 0},
        {0, false, 3, 0},
        {0, false, -3, 0},
        {0, true, 3, 0},
        {-1, true, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Count << " steps, " << (c.Looped ? "looped" : "not looped")
                                        << ", value " << c.Value);
        EXPECT_EQ(ResolveUpgradeIndex(c.Value, c.Count, c.Looped), c.Index);
    }
}

TEST(UpgradeIndexTest, ALoopedIndexNeverRestsOnTheLastStepEvenAtTheIntLimits) {
    for (int count : {3, 4, 7, 1000}) {
        for (int value : {IntMax, IntMin, IntMax - 1, IntMin + 1, 16777217, -16777217}) {
            SCOPED_TRACE(testing::Message() << count << " steps, value " << value);
            const int index = ResolveUpgradeIndex(value, count, true);
            EXPECT_GE(index, 0);
            EXPECT_LE(index, count - 1);
        }
    }
    for (int value = 0; value < 20; ++value) {
        EXPECT_NE(ResolveUpgradeIndex(value, 5, true), 4);
    }
}

} // namespace
} // namespace RampartTests
