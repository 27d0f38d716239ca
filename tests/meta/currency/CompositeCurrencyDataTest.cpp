// The fight's reward bundle: parts by owner, and how the ratio scales them.

#include "meta/currency/CompositeCurrencyData.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using namespace Corvane::Rampart::Core::Meta::Economic::Currencies;

TEST(CompositeCurrencyDataTest, ScalesOnlyTheCommonPartsAndKeepsSpecificOnesOutOfTheTotal) {
    CompositeCurrencyData data;
    data.Add(RewardOwner::Money, 100);
    data.Add(RewardOwner::DestroyedModules, 37);
    data.Add(RewardOwner::Gems, 5);
    data.RatioCount = 1.5f;

    int value = -1;
    EXPECT_EQ(data.Count(), 187);
    EXPECT_EQ(data.GetTotalRewardCount(3), 487);
    EXPECT_TRUE(data.TryGetRewardCount(RewardOwner::Money, value));
    EXPECT_EQ(value, 150);
    EXPECT_TRUE(data.TryGetRewardCount(RewardOwner::Gems, value));
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(data.TryGetRewardCount(RewardOwner::Boss, value));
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

} // namespace
} // namespace RampartTests
