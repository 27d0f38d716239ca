/*
 * Checks the strip of five levels that shows the player's progress, from its arithmetic up to what
 * its views display. The early tests call the static functions for the window of numbers, the
 * slider, the repeated level list and the rewards, with no scene needed. The last group builds a
 * strip by hand and calls Show, which brings those results together in the views. Levels are
 * counted from 1 throughout, while views and list positions are counted from 0, so level n is
 * element n - 1 of a level list but element n of the rewards.
 */
#include "ui/hud/LevelProgressionWidget.h"

#include "app/config/LootBoxSettings.h"
#include "app/levels/LevelDataBase.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/battle/level/LevelDataSupport.h"
#include "tests/battle/levels/LevelsTestSupport.h"
#include "tests/support/EngineFixture.h"
#include "ui/hud/LevelProgressionWidget_LevelStage.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::Battle::Tower::BlockType;
using Rampart::UI::Hud::LevelProgressionWidget;
using Rampart::UI::Hud::LevelReward;
using Stage = Rampart::UI::Hud::LevelProgressionWidget_LevelStage;
using Levels = LevelProgressionWidget::Levels;
using LootBoxSettings = Corvane::Rampart::Core::LootBox::LootBoxSettings;

constexpr LevelReward Money{LevelReward::Kind::Money};
constexpr LevelReward LootBox{LevelReward::Kind::LootBox};
constexpr LevelReward Block(BlockType type) {
    return {LevelReward::Kind::Block, type};
}

// A main level; `bossReward` above 0 pays the boss's money.
std::shared_ptr<Rampart::App::Levels::LevelDataBase> MainLevel(int bossReward = 0) {
    auto level = SceneLevel(200, 50);
    // The boss's money lives in the fight data attached to the level, so a level without that
    // attachment has no boss to pay.
    level->AdditionsData = Extensions({FightData(Corvane::Rampart::Core::Levels::WinConditions::FightMode::KillEveryone,
                                                 bossReward)});
    return level;
}

Levels MainLevels(int count) {
    Levels levels;
    for (int i = 0; i < count; ++i) {
        // Each level is a separate object, which lets the list test tell by pointer which level
        // was repeated.
        levels.push_back(MainLevel());
    }
    return levels;
}

LootBoxSettings NoLootBoxes() {
    LootBoxSettings settings;
    // A step of 0 turns loot boxes off, so tests of other rewards are not disturbed by them.
    settings.DropLevelStep = 0;
    return settings;
}

// The window and the slider of one current level, with five views.
struct WindowCase {
    int Level;
    std::array<int, 5> Numbers;
    // The place is counted from 1, and the slider runs up to 1.0 at the last place.
    int CurrentPlace;
    float Slider;
};

class LevelProgressionWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(LevelProgressionWindowTest, TheFiveViewsShowTheCurrentLevelsWindowAndTheSliderReachesIt) {
    const WindowCase& c = GetParam();
    // The remainder is 0 for the last level of a window, not 5: level 10 has to stay in 6 to 10 at
    // place 5 and not open the window of 11.
    const int remains = c.Level % 5;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(LevelProgressionWidget::StageNumber(c.Level, i, 5), c.Numbers[i]) << "view " << i;
        // The widget and the view each work out the number, one from a position counted from 0 and
        // the other from 1. Both are held to the same table so that they cannot drift apart.
        EXPECT_EQ(Stage::Number(i + 1, c.Level, remains), c.Numbers[i]) << "view " << i << "'s own text";
    }
    EXPECT_EQ(Stage::CurrentPosition(c.Level, remains), c.CurrentPlace);
    EXPECT_FLOAT_EQ(LevelProgressionWidget::SliderValue(c.Level, 5), c.Slider);
}

// The slider starts at 0.05 and gains 0.25 a place: level 9 is at place 4, so 0.05 + 3 * 0.25 =
// 0.8. The fifth place reads 1.0 and not 1.05. Levels 5, 6, 10 and 11 sit on the edges between
// windows.
INSTANTIATE_TEST_SUITE_P(Levels, LevelProgressionWindowTest,
                         ::testing::Values(WindowCase{1, {1, 2, 3, 4, 5}, 1, 0.05f},
                                           WindowCase{3, {1, 2, 3, 4, 5}, 3, 0.55f},
                                           WindowCase{5, {1, 2, 3, 4, 5}, 5, 1.0f},
                                           WindowCase{6, {6, 7, 8, 9, 10}, 1, 0.05f},
                                           WindowCase{7, {6, 7, 8, 9, 10}, 2, 0.3f},
                                           WindowCase{9, {6, 7, 8, 9, 10}, 4, 0.8f},
                                           WindowCase{10, {6, 7, 8, 9, 10}, 5, 1.0f},
                                           WindowCase{11, {11, 12, 13, 14, 15}, 1, 0.05f}));

// Three levels are enough for level 3, level 4 needs 6, and level 7 needs 12 because 6 is still
// too few. Position 11 holds the third level again, as 11 % 3 is 2.
TEST(LevelProgressionListTest, TheMainListDoublesUntilItReachesTheLevelAndAnEmptyOneStaysEmpty) {
    const Levels main = MainLevels(3);
    EXPECT_EQ(LevelProgressionWidget::LevelList(main, 0).size(), 3u);
    EXPECT_EQ(LevelProgressionWidget::LevelList(main, 3).size(), 3u);
    EXPECT_EQ(LevelProgressionWidget::LevelList(main, 4).size(), 6u);
    EXPECT_EQ(LevelProgressionWidget::LevelList(main, 7).size(), 12u);
    const Levels list = LevelProgressionWidget::LevelList(main, 7);
    EXPECT_EQ(list[3], main[0]) << "the copy repeats the list in order";
    EXPECT_EQ(list[11], main[2]);
    // The doubling never reaches a level above 0 from nothing: it must stop all the same.
    EXPECT_TRUE(LevelProgressionWidget::LevelList({}, 7).empty());
}

// Loot boxes fall on levels 3, 6 and 9. Level 6 has a kind, a boss and a box, and the kind wins;
// level 9 has a kind and a box, and the kind wins again. Level 3 keeps its box and level 4 its
// money.
TEST(LevelProgressionRewardsTest, AModuleBeatsTheBossMoneyWhichBeatsALootBox) {
    Levels levels = MainLevels(10);
    levels[3] = MainLevel(500);  // level 4 pays a boss
    levels[5] = MainLevel(500);  // level 6 too, and unlocks a kind
    LootBoxSettings lootBoxes;
    lootBoxes.BeginDropLevel = 3;
    lootBoxes.DropLevelStep = 3;
    // Two kinds unlock at level 6 and the one listed first is taken. The kind at level 0 must
    // leave no trace in the result.
    const std::vector<LevelProgressionWidget::BlockUnlock> blocks = {
        {6, BlockType::RailGun}, {6, BlockType::Missle}, {9, BlockType::Shield}, {0, BlockType::Gun}};
    const auto rewards = LevelProgressionWidget::Rewards(levels, blocks, lootBoxes, 6, 5);
    // Ten levels give eleven entries, because the rewards are indexed by level number and entry 0
    // stays empty.
    ASSERT_EQ(rewards.size(), 11u);
    const std::vector<std::optional<LevelReward>> expected = {
        std::nullopt, std::nullopt, std::nullopt, LootBox, Money, std::nullopt, Block(BlockType::RailGun),
        std::nullopt, std::nullopt, Block(BlockType::Shield), std::nullopt};
    EXPECT_EQ(rewards, expected);
}

// The limit is the current level minus the number of views, and the limit itself is included. At
// level 8 it is 3, so the kind from 4 is kept; at level 12 it is 7, so the same kind is dropped
// while the one from 12 remains.
TEST(LevelProgressionRewardsTest, KindsUnlockedLongBeforeTheWindowAreNotWeighed) {
    const Levels levels = MainLevels(20);
    const std::vector<LevelProgressionWidget::BlockUnlock> blocks = {{4, BlockType::RailGun},
                                                                     {12, BlockType::Shield}};
    const auto early = LevelProgressionWidget::Rewards(levels, blocks, NoLootBoxes(), 8, 5);
    EXPECT_EQ(early[4], Block(BlockType::RailGun)) << "4 is at least 8 - 5";
    const auto late = LevelProgressionWidget::Rewards(levels, blocks, NoLootBoxes(), 12, 5);
    EXPECT_EQ(late[4], std::nullopt) << "4 is below 12 - 5";
    EXPECT_EQ(late[12], Block(BlockType::Shield));
}

TEST(LevelProgressionRewardsTest, ALootBoxStepOfZeroDropsNoneAndALevelWithoutFightDataPaysNoBoss) {
    Levels levels = MainLevels(6);
    // This level has no fight data attached, unlike its neighbours, whose boss money is 0. Neither
    // sort may give a reward.
    levels[1] = SceneLevel(201, 50);
    const auto rewards = LevelProgressionWidget::Rewards(levels, {}, NoLootBoxes(), 3, 5);
    for (const auto& reward : rewards) {
        EXPECT_EQ(reward, std::nullopt);
    }
}

// The strip as the head-up display builds it: five views, each with its three looks and
// its reward mark.
class LevelProgressionWidgetTest : public EngineFixture {
protected:
    // Fills in by hand the references that the strip and its views need, in place order, since the
    // tests find a view by its position in _levelStages.
    LevelProgressionWidgetTest() {
        Engine::SceneObject& object = Engine::SceneObject::Create("Strip");
        Engine::RectTransform::Ensure(object);
        widget = &object.AddComponent<LevelProgressionWidget>();
        Engine::SceneObject& track = Engine::SceneObject::Create("Track", &object);
        widget->_levelProgress = track.AddComponent<Engine::Slider>();
        for (int place = 1; place <= 5; ++place) {
            Engine::SceneObject& view = Engine::SceneObject::Create("Stage" + std::to_string(place), &object);
            auto& stage = view.AddComponent<Stage>();
            // Counted from 1, as Stage::Number expects, though the view sits at position place -
            // 1.
            stage._targetLevel = place;
            stage._levelNum.emplace_back(Engine::SceneObject::Create("Number", &view).AddComponent<Engine::Text>());
            stage._completeLevel = Engine::SceneObject::Create("Complete", &view);
            stage._uncompleteLevel = Engine::SceneObject::Create("Uncomplete", &view);
            stage._currentLevel = Engine::SceneObject::Create("Current", &view);
            stage._rewardItem = Engine::SceneObject::Create("Reward", &view);
            // The icon object starts with no children, so its child count tells whether a reward
            // has been drawn under it.
            Engine::SceneObject& icon = Engine::SceneObject::Create("Icon", stage._rewardItem.Get());
            Engine::RectTransform::Ensure(icon);
            stage._rewardImage = icon;
            widget->_levelStages.emplace_back(stage);
        }
    }

    Stage& View(int index) const { return *widget->_levelStages[static_cast<std::size_t>(index)]; }

    // "+" complete, "*" current, "-" still to come, one per view.
    std::string Looks() const {
        std::string looks;
        for (int i = 0; i < 5; ++i) {
            const Stage& stage = View(i);
            const bool done = stage._completeLevel->ActiveSelf();
            const bool current = stage._currentLevel->ActiveSelf();
            const bool toCome = stage._uncompleteLevel->ActiveSelf();
            // The three flags add up as 0 or 1, and exactly one may be on. A view with two looks
            // at once, or with none, gives '?' and fails the comparison instead of passing for one
            // of them.
            looks += done + current + toCome != 1 ? '?' : done ? '+' : current ? '*' : '-';
        }
        return looks;
    }

    LevelProgressionWidget* widget = nullptr;
};

TEST_F(LevelProgressionWidgetTest, AtLevelSevenTheViewsRead6To10WithTheSecondCurrentAndTheSliderAt03) {
    const Levels main = MainLevels(10);
    widget->Show(7, main, {}, NoLootBoxes());
    EXPECT_EQ(Looks(), "+*---");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(View(i)._levelNum[0]->GetText(), std::to_string(6 + i));
    }
    EXPECT_FLOAT_EQ(widget->_levelProgress->Value(), 0.3f);

    // The same strip is shown again within the same window: the numbers stay, but the looks from
    // level 7 have to be cleared, or the second view would still be marked current.
    widget->Show(10, main, {}, NoLootBoxes());
    EXPECT_EQ(Looks(), "++++*");
    EXPECT_EQ(View(0)._levelNum[0]->GetText(), "6");
    EXPECT_FLOAT_EQ(widget->_levelProgress->Value(), 1.0f);
}

// At level 3 the limit on old kinds is 3 - 5 = -2, so level 1's kind is not dropped for its age;
// it is the first view that declines to show it. At level 6 that view stands for level 6 and shows
// the kind unlocked there.
TEST_F(LevelProgressionWidgetTest, TheFirstViewShowsNoRewardUpToLevelFiveAndMayFromLevelSixOn) {
    const Levels main = MainLevels(12);
    const std::vector<LevelProgressionWidget::BlockUnlock> blocks = {{1, BlockType::RailGun},
                                                                     {6, BlockType::Missle}};
    widget->Show(3, main, blocks, NoLootBoxes());
    EXPECT_FALSE(View(0)._rewardItem->ActiveSelf()) << "level 1's new kind is not shown at level 3";
    EXPECT_EQ(View(0).Reward(), std::nullopt);
    EXPECT_EQ(View(0)._rewardImage->GetTransform().ChildCount(), 0);

    widget->Show(6, main, blocks, NoLootBoxes());
    EXPECT_TRUE(View(0)._rewardItem->ActiveSelf());
    EXPECT_EQ(View(0).Reward(), Block(BlockType::Missle));
    EXPECT_GT(View(0)._rewardImage->GetTransform().ChildCount(), 0) << "the kind's icon is drawn";
    EXPECT_FALSE(View(1)._rewardItem->ActiveSelf());
}

TEST_F(LevelProgressionWidgetTest, AnEmptyMainLevelListShowsNothing) {
    // Three levels are doubled to reach level 4, so the strip is visible first. The second call
    // then proves that an empty list actively hides it and clears the levels kept from before.
    widget->Show(4, MainLevels(3), {}, NoLootBoxes());
    ASSERT_TRUE(widget->GetSceneObject().ActiveSelf());
    widget->Show(4, {}, {}, NoLootBoxes());
    EXPECT_FALSE(widget->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(widget->LevelsShown().empty());
}

} // namespace
} // namespace RampartTests
