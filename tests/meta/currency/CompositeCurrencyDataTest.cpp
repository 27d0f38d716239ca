// The fight's reward bundle: parts by owner, and how the ratio scales them.

#include "meta/currency/CompositeCurrencyData.h"

#include <gtest/gtest.h>

#include <limits>

namespace RampartTests {
namespace {

using namespace Corvane::Rampart::Core::Meta::Economic::Currencies;

// Checks the arithmetic of a reward bundle from the outside. The tests fill it through Add, which
// merges amounts by owner, then set RatioCount and read the results back. The ratio is applied
// when a count is read, so it may be set after the parts are in, while All gives the amounts as
// added. Both the stored amounts and the computed counts have to stay inside the int range.
TEST(CompositeCurrencyDataTest, ScalesOnlyTheCommonPartsAndKeepsSpecificOnesOutOfTheTotal) {
    CompositeCurrencyData data;
    data.Add(RewardOwner::Money, 100);
    data.Add(RewardOwner::DestroyedModules, 37);
    data.Add(RewardOwner::Gems, 5);
    data.RatioCount = 1.5f;

    int value = -1;
    // Only the money is scaled: 100 * 1.5 + 37 = 187. The gems are a specific part and stay out.
    EXPECT_EQ(data.Count(), 187);
    // The multiplier of 3 applies to the scaled money alone: 150 * 3 + 37 = 487, not 187 * 3 =
    // 561.
    EXPECT_EQ(data.GetTotalRewardCount(3), 487);
    EXPECT_TRUE(data.TryGetRewardCount(RewardOwner::Money, value));
    EXPECT_EQ(value, 150);
    EXPECT_TRUE(data.TryGetRewardCount(RewardOwner::Gems, value));
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(data.TryGetRewardCount(RewardOwner::Boss, value));
    // A failed look-up overwrites the 5 left by the previous read, so a caller never goes on with
    // a stale amount.
    EXPECT_EQ(value, 0);
}

TEST(CompositeCurrencyDataTest, AddingGrowsOnePartPerOwnerInFirstAddedOrderAndIgnoresZero) {
    CompositeCurrencyData data;
    data.Add(RewardOwner::Boss, 0);
    data.Add(RewardOwner::Gems, 2);
    data.Add(RewardOwner::Money, 3);
    data.Add(RewardOwner::Gems, 4);

    ASSERT_EQ(data.All().size(), 2u);
    EXPECT_EQ(data.All()[0].first, RewardOwner::Gems);
    EXPECT_EQ(data.All()[0].second.Amount, 6);
    EXPECT_EQ(data.All()[0].second.Type, RewardType::Specific);
    EXPECT_EQ(data.All()[1].second.Type, RewardType::Common);
    data.RatioCount = 1.5f;
    // 4.5 truncates.
    EXPECT_EQ(data.Count(), 4);
}

// Totals past the int range have no int value: they stop at the limit instead of
// converting undefinedly (or wrapping round into a small or negative payout).
TEST(CompositeCurrencyDataTest, CountsPastTheIntRangeStopAtItsLimits) {
    constexpr int max = std::numeric_limits<int>::max();
    constexpr int min = std::numeric_limits<int>::min();
    struct Case {
        const char* Name;
        int Money;
        int Destroyed;
        float Ratio;
        int AdRatio;
        int ExpectedCount;
        int ExpectedTotal;
        int ExpectedMoney;
    };
    // In the advertisement case 1,000,000,000 still fits, so only the tripled total stops at the
    // limit. A NaN ratio makes the whole count 0, dropping even the 5 that the ratio does not
    // scale.
    const Case cases[] = {
        {"a huge ratio", 1000, 0, 1e30f, 3, max, max, max},
        {"a huge negative ratio", 1000, 0, -1e30f, 3, min, min, min},
        {"two large parts", max, max, 1.0f, 1, max, max, max},
        {"the advertisement multiplier", 1'000'000'000, 0, 1.0f, 3, 1'000'000'000, max, 1'000'000'000},
        {"an unset ratio", 10, 5, std::numeric_limits<float>::quiet_NaN(), 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CompositeCurrencyData data;
        data.Add(RewardOwner::Money, c.Money);
        data.Add(RewardOwner::DestroyedModules, c.Destroyed);
        data.RatioCount = c.Ratio;
        int money = 0;
        EXPECT_EQ(data.Count(), c.ExpectedCount);
        EXPECT_EQ(data.GetTotalRewardCount(c.AdRatio), c.ExpectedTotal);
        EXPECT_TRUE(data.TryGetRewardCount(RewardOwner::Money, money));
        EXPECT_EQ(money, c.ExpectedMoney);
    }
}

TEST(CompositeCurrencyDataTest, APartGrownPastTheIntRangeStopsAtTheLimit) {
    CompositeCurrencyData data;
    data.Add(RewardOwner::DestroyedModules, std::numeric_limits<int>::max());
    data.Add(RewardOwner::DestroyedModules, 5);
    data.Add(RewardOwner::Boss, std::numeric_limits<int>::min());
    data.Add(RewardOwner::Boss, -5);
    // The amount is read straight from the part, so the limit must hold inside Add itself and not
    // only when the parts are summed.
    EXPECT_EQ(data.All()[0].second.Amount, std::numeric_limits<int>::max());
    EXPECT_EQ(data.All()[1].second.Amount, std::numeric_limits<int>::min());
}

} // namespace
} // namespace RampartTests
