/*
 * Checks which parts of the head-up display can be seen at each stage of a level, first as a plain
 * table from UIHandler::ViewOf and then on a display built on a canvas. The fixture's constructor
 * makes that display listen to the load and stage events, so a test just opens a level and moves
 * it from stage to stage. What is on screen is read back as a short string of letters, which makes
 * a wrong combination visible in one comparison. Fight data is set first, then StartGame, then
 * Open, because the level is built from what the first two leave behind.
 */
#include "ui/hud/UIHandler.h"

#include "battle/fight/FightManager.h"
#include "battle/fight/MoneyTowerModeHandler.h"
#include "battle/fight/WavesManager.h"
#include "combat/actors/ActorsConfig.h"
#include "combat/bars/FillProgressBar.h"
#include "core/screen/GameCanvas.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Text.h"
#include "meta/currency/CurrenciesManager.h"
#include "tests/battle/level/LevelTestSupport.h"
#include "ui/constructor/UpgradeTowerButton.h"
#include "ui/currency/CurrencyHudBuilder.h"
#include "ui/hud/ConstructorUIHandler.h"
#include "ui/hud/FightProgressBar.h"
#include "ui/hud/FightUIHandler.h"
#include "ui/hud/HudBuilder.h"
#include "ui/hud/LevelLeftTimeWidget.h"
#include "ui/hud/LevelWidget.h"
#include "ui/hud/TimerForShowInterstitial.h"
#include "ui/widgets/TimerView.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace RampartTests {
namespace {

using Rampart::UI::Hud::UIHandler;
using Counters = UIHandler::Counters;
using StageView = UIHandler::StageView;

struct StageCase {
    LevelStage Stage;
    bool IsCutScene;
    StageView View;
};

class UIHandlerStageTableTest : public ::testing::TestWithParam<StageCase> {};

// The four fields are compared one by one so that a failure names the part that is wrong, not just
// the stage.
TEST_P(UIHandlerStageTableTest, EachStageShowsItsInterfaceCountdownAndCounters) {
    const StageCase& c = GetParam();
    const StageView view = UIHandler::ViewOf(c.Stage, c.IsCutScene);
    EXPECT_EQ(view.ConstructorUI, c.View.ConstructorUI);
    EXPECT_EQ(view.FightUI, c.View.FightUI);
    EXPECT_EQ(view.Countdown, c.View.Countdown);
    EXPECT_EQ(view.Currencies, c.View.Currencies);
}

// Each view lists the build interface, the fight interface, the countdown and then the counters.
// Transition is given with and without the cut scene flag to show that the flag makes no
// difference there, while in Fight it does.
INSTANTIATE_TEST_SUITE_P(
    Stages, UIHandlerStageTableTest,
    ::testing::Values(StageCase{LevelStage::Constructor, false, {true, false, true, Counters::Constructor}},
                      StageCase{LevelStage::Fight, false, {false, true, false, Counters::Stars}},
                      // The opening cut scene's fight shows no counter at all.
                      StageCase{LevelStage::Fight, true, {false, true, false, Counters::None}},
                      // After the fight the counters stay as the fight showed them.
                      StageCase{LevelStage::AfterFight, false, {false, false, false, Counters::Unchanged}},
                      StageCase{LevelStage::Transition, false, {false, false, false, Counters::None}},
                      StageCase{LevelStage::Transition, true, {false, false, false, Counters::None}},
                      StageCase{LevelStage::None, false, {false, false, false, Counters::None}}));

// The display on the game's canvas with the currency counters, hearing a real level
// loaded through the game context.
class HeadUpDisplayTest : public LevelFixture {
protected:
    // The display must be listening before a level is opened, since it learns of the level and its
    // stages through these two events. The counters go on the same canvas but are built by a
    // separate call.
    HeadUpDisplayTest() {
        Engine::SceneObject& canvas = Engine::SceneObject::Create("GameCanvas");
        Rampart::Core::Screen::GameCanvas::AddTo(canvas);
        hud = &Rampart::UI::Hud::BuildHud(canvas);
        Rampart::UI::Economic::BuildCurrencyHub(canvas);
        hud->Listen(loadedEvent, stageEvent);
    }

    // Four helicopters in one wave, for every level.
    void WithWaves(FightMode mode) {
        auto data = SetFightData(mode);
        Corvane::Rampart::Core::Data::WaveConfig wave;
        Corvane::Rampart::Core::Data::WaveConfig::ActorGroup group;
        group.ActorConfig = Rampart::Combat::Actors::ActorsConfig::Instance().FindEntry("Helicopter");
        group.Count = 4;
        wave.UnitGroups.push_back(group);
        // Assigning a one-element list replaces any waves the data had, so the total is exactly
        // the group's 4. The enemies bar test depends on that number.
        data->FightSettings.Waves = {wave};
    }

    // ActiveSelf reads the part's own switch and ignores its parents, so a part can count as shown
    // under a hidden parent. A part that was never built counts as hidden.
    bool Shown(const Engine::Component* part) const {
        return part != nullptr && part->GetSceneObject().ActiveSelf();
    }
    // "M", "G", "S" for each currency counter shown.
    static std::string CountersShown() {
        std::string shown;
        using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrenciesManager;
        using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;
        // The fixed order M, G, S is what lets the tests compare whole strings such as "MG". A
        // currency with no presenter adds nothing, the same as a hidden counter. Only the first
        // element spells out std::pair; the list takes its element type from it.
        for (const auto& [type, mark] :
             {std::pair{CurrencyType::Money, 'M'}, {CurrencyType::Gems, 'G'}, {CurrencyType::Stars, 'S'}}) {
            const auto* counter = CurrenciesManager::GetCurrencyPresenter(type);
            if (counter != nullptr && counter->CounterObject().ActiveSelf()) {
                shown += mark;
            }
        }
        return shown;
    }
    // "C" build stage, "F" fight, "T" countdown, for each part shown.
    std::string PartsShown() const {
        std::string shown;
        shown += Shown(hud->_constructorUI.Get()) ? "C" : "";
        shown += Shown(hud->_fightUI.Get()) ? "F" : "";
        shown += Shown(hud->_timer.Get()) ? "T" : "";
        return shown;
    }

    UIHandler* hud = nullptr;
};

// Only the fixture's constructor has run, so no level or stage event has come. The frame gives
// per-frame code its chance to switch something on.
TEST_F(HeadUpDisplayTest, BeforeAnyLevelNothingShows) {
    Frames(1);
    EXPECT_EQ(PartsShown(), "");
    EXPECT_EQ(CountersShown(), "");
}

// The test runs no frame between a stage change and its checks, so the display has to switch
// within the call that changes the stage.
TEST_F(HeadUpDisplayTest, ALevelsStagesSwitchTheInterfacesTheCountdownAndTheCounters) {
    WithWaves(FightMode::KillEveryone);
    StartGame(3);
    Level& level = Open();
    EXPECT_EQ(hud->CurrentLevel(), &level);
    EXPECT_EQ(PartsShown(), "CT");
    EXPECT_EQ(CountersShown(), "MG");
    // The level text carries the number given to StartGame, here 3.
    EXPECT_EQ(hud->_constructorUI->_levelWidget->_textField->GetText(), "关卡 3");

    level.PrepareForFight();
    EXPECT_EQ(PartsShown(), "");
    EXPECT_EQ(CountersShown(), "") << "the transition hides every counter";

    level.StartFight();
    EXPECT_EQ(PartsShown(), "F");
    EXPECT_EQ(CountersShown(), "S");
    Rampart::UI::Hud::FightUIHandler& fight = *hud->_fightUI;
    EXPECT_TRUE(Shown(fight._fightProgressBar.Get())) << "the enemies bar in the kill-everyone mode";
    EXPECT_FALSE(Shown(fight._levelLeftTime.Get()));

    // The stage is set directly here. The "S" left by the fight must survive, which is the
    // Unchanged entry of the table, while both interfaces go away.
    level.SetLevelStage(LevelStage::AfterFight);
    EXPECT_EQ(PartsShown(), "");
    EXPECT_EQ(CountersShown(), "S") << "the counters stay as the fight showed them";
}

// The fight is never started: the bar already reads "4/4" once the level is open. Killing 1 gives
// "3/4" with the fill at 3 of 4, and killing 3 more gives "0/4"; the second number stays the wave
// total.
TEST_F(HeadUpDisplayTest, TheEnemiesBarCountsTheLiveEnemiesOfTheWaves) {
    WithWaves(FightMode::KillEveryone);
    StartGame(1);
    Level& level = Open();
    auto& bar = *hud->_fightUI->_fightProgressBar;
    auto& fill = *bar.GetSceneObject().GetComponent<Rampart::Combat::Bars::FillProgressBar>();
    auto& waves = *level.FightManager()->WavesManager();
    // An assertion, because the texts below mean nothing if the wave data did not arrive.
    ASSERT_EQ(waves.TotalEnemies(), 4);
    EXPECT_EQ(bar._progressText->GetText(), "4/4");
    waves.KillEnemies(1);
    EXPECT_EQ(bar._progressText->GetText(), "3/4");
    EXPECT_FLOAT_EQ(fill.MaxValue(), 4.0f);
    EXPECT_FLOAT_EQ(fill.CurValue(), 3.0f);
    waves.KillEnemies(3);
    EXPECT_EQ(bar._progressText->GetText(), "0/4");
}

TEST_F(HeadUpDisplayTest, InTheMoneyTowerModeTheTimeLeftCountsDownEachFrameInsteadOfTheEnemiesBar) {
    SetFightData(FightMode::MoneyTower);
    StartGame(1);
    Level& level = Open();
    level.PrepareForFight();
    level.StartFight();
    Rampart::UI::Hud::FightUIHandler& fight = *hud->_fightUI;
    ASSERT_TRUE(Shown(fight._levelLeftTime.Get()));
    EXPECT_FALSE(Shown(fight._fightProgressBar.Get()));
    auto& time = *fight._levelLeftTime;
    auto& fill = *time._fillProgressBar;
    EXPECT_FLOAT_EQ(fill.MaxValue(), 30.0f);
    // One frame of 0.25 s leaves 29.75 of the 30 seconds, and the text drops the fraction: "0:29".
    // Eight more frames leave 27.75, hence "0:27" below.
    Frames(1, 0.25f);
    const std::string first = time._timerView->_textField->GetText();
    EXPECT_EQ(first, "0:29");
    Frames(8, 0.25f);
    EXPECT_EQ(time._timerView->_textField->GetText(), "0:27");
    const auto& mode = ModeOf<Corvane::Rampart::Core::Fighting::FightModes::MoneyTowerModeHandler>(level);
    EXPECT_FLOAT_EQ(fill.CurValue(), mode.LeftTime());
    // Comparing the fill with the mode's own time would also pass if neither had moved; being
    // under 28 proves that both counted down.
    EXPECT_LT(fill.CurValue(), 28.0f);
}

// The upgrade button shows from the fourth level on, as the build stage begins.
class HeadUpDisplayUpgradeTest : public HeadUpDisplayTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(HeadUpDisplayUpgradeTest, TheUpgradeButtonShowsAboveLevelTwo) {
    const auto [completed, shown] = GetParam();
    StartGame(completed);
    Open();
    EXPECT_EQ(Shown(hud->_constructorUI->_upgradeButton.Get()), shown);
}

// The value is the number passed to StartGame, and the button appears between 2 and 3. The 7
// checks that it stays for later levels.
INSTANTIATE_TEST_SUITE_P(Levels, HeadUpDisplayUpgradeTest,
                         ::testing::Values(std::tuple{1, false}, std::tuple{2, false}, std::tuple{3, true},
                                           std::tuple{7, true}));

} // namespace
} // namespace RampartTests
