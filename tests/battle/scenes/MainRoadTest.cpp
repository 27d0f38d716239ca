// The game's main road, headless, on the shipped levels: a player past the tutorial
// builds a tower from the shop, wins the first main level's fight, claims the reward on
// the win popup and arrives at the next level's build stage, paid; a tower that never
// fires loses the second level, the lose popup restarts that level; and one seed plays
// the same fight twice.

#include "tests/battle/scenes/MainRoadSupport.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Rampart::Battle::Tower::BlockType;
using Rampart::UI::Results::RuntimeLosePopup;
using Rampart::UI::Results::RuntimeWinPopup;

constexpr std::uint32_t Seed = 20261228;
// Two machine guns beside the core: the shop's free copies, all a player has at first.
const std::vector<PlannedModule> FirstTower{{BlockType::Gun, 2, 0}, {BlockType::Gun, 4, 0}};

// Builds `tower` on the current level and plays its fight; the fight's journal.
FightJournal BuildAndFight(MainRoad& road, const std::vector<PlannedModule>& tower, bool aim) {
    for (const PlannedModule& module : tower) {
        if (!road.Build(module)) {
            return {};
        }
    }
    if (!road.StartFight()) {
        ADD_FAILURE() << "the fight did not start";
        return {};
    }
    return road.Fight(aim);
}

TEST(MainRoadTest, TheFirstMainLevelIsWonItsRewardClaimedAndTheSecondLevelOpensPaid) {
    MainRoad road(1, Seed);
    ASSERT_EQ(MainRoad::ActiveScene(), "Level_1");
    MainRoad::Level& first = MainRoad::CurrentLevel();
    ASSERT_EQ(first.CurrentStage(), LevelStage::Constructor);
    const int moneyBefore = MainRoad::Money();

    const FightJournal fight = BuildAndFight(road, FirstTower, true);
    ASSERT_TRUE(fight.Won) << testing::PrintToString(fight);
    EXPECT_EQ(MainRoad::Levels().CompletedLevels(), 2) << "the win counts at once";

    RuntimeWinPopup* popup = road.WaitForPopup<RuntimeWinPopup>();
    ASSERT_NE(popup, nullptr) << "the win popup opened";
    ASSERT_NE(popup->_rewardClaimSummary.Get(), nullptr);
    const auto* reward = popup->_rewardClaimSummary->Reward();
    ASSERT_NE(reward, nullptr);
    const int paid = popup->_rewardClaimSummary->MoneyReward().Amount;
    EXPECT_GT(paid, 0);

    ASSERT_TRUE(road.ClaimAndWaitForNextLoad(*popup->_rewardClaimSummary, first)) << "the next level opened";
    EXPECT_EQ(MainRoad::ActiveScene(), "Level_2");
    EXPECT_EQ(MainRoad::Levels().CompletedLevels(), 2);
    EXPECT_EQ(MainRoad::Money(), moneyBefore + paid) << "the claim paid the reward, the free guns nothing";
    EXPECT_EQ(road.Run().LevelLoads, 2);
}

TEST(MainRoadTest, ATowerThatNeverFiresLosesTheLevelAndTheLosePopupRestartsIt) {
    MainRoad road(2, Seed);
    ASSERT_EQ(MainRoad::ActiveScene(), "Level_2");
    MainRoad::Level& lost = MainRoad::CurrentLevel();

    const FightJournal fight = BuildAndFight(road, FirstTower, false);
    ASSERT_FALSE(fight.Won) << testing::PrintToString(fight);
    ASSERT_EQ(lost.CurrentStage(), LevelStage::AfterFight) << "the fight ended";
    EXPECT_EQ(MainRoad::Levels().CompletedLevels(), 2) << "a loss unlocks nothing";

    RuntimeLosePopup* popup = road.WaitForPopup<RuntimeLosePopup>();
    ASSERT_NE(popup, nullptr) << "the lose popup opened";
    EXPECT_EQ(popup->GetSceneObject().Name().find("LosePopup") != std::string::npos, true)
        << popup->GetSceneObject().Name();
    ASSERT_NE(popup->_rewardClaimSummary.Get(), nullptr);
    const int moneyBefore = MainRoad::Money();
    const int paid = popup->_rewardClaimSummary->MoneyReward().Amount;

    ASSERT_TRUE(road.ClaimAndWaitForNextLoad(*popup->_rewardClaimSummary, lost)) << "the level reloaded";
    EXPECT_EQ(MainRoad::ActiveScene(), "Level_2") << "the same level again";
    EXPECT_EQ(MainRoad::Levels().CompletedLevels(), 2);
    EXPECT_EQ(MainRoad::Money(), moneyBefore + paid);
}

TEST(MainRoadTest, OneSeedPlaysTheSameFightTwice) {
    FightJournal plays[2];
    for (FightJournal& play : plays) {
        MainRoad road(1, Seed);
        play = BuildAndFight(road, FirstTower, true);
    }
    EXPECT_TRUE(plays[0].Won) << testing::PrintToString(plays[0]);
    EXPECT_EQ(plays[0], plays[1]);
}

} // namespace
} // namespace RampartTests
