// The level: its start through the game context, the stage machine and its guards,
// the opening cut scene, the fight's result and its reward bundles, and what it refuses.

#include "battle/level/Level.h"

#include "app/sound/SoundPlayer.h"
#include "battle/buffs/BuffConfig.h"
#include "battle/buffs/TowerBuffEffects.h"
#include "battle/buffs/TowerBuffManager.h"
#include "battle/constructor/Connector.h"
#include "battle/data/LevelTutorOnStartFightData.h"
#include "battle/data/ViewPopupData.h"
#include "battle/fight/MoneyTowerModeHandler.h"
#include "combat/damage/DamageableLight.h"
#include "core/events/PopupsEnum.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "tests/battle/level/LevelTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Data::LevelTutorOnStartFightData;
using Corvane::Rampart::Core::Data::ViewPopupData;
using Corvane::Rampart::Core::Fighting::FightModes::MoneyTowerModeHandler;
using Tq::EventManager::EventManager;
using Strings = std::vector<std::string>;

// Takes a Level through its stages, Constructor, Transition, Fight and AfterFight, and compares
// the lines its events leave in a journal. A test sets the fight data first, then calls
// StartGame() with the number of completed levels, then Open(). TakeJournal() hands over the lines
// so far and leaves the journal empty, so a take between two steps separates their events. A stage
// line names the event's stage and the level's own, which shows that the level had already changed
// when the event came. Later fixtures add a pre-fight popup, a tower with a gun, or parameters.
class LevelTest : public LevelFixture {
protected:
    // Keeps the popup subscriptions that a test makes; their handlers write to a local of the
    // test, so they must not be called once it has returned.
    Tq::EventManager::EventDisposal _bundles;
};

TEST_F(LevelTest, OpenedThroughTheGameContextItInitialisesThenBuildsFightsAndEndsWithTheStageEventsLast) {
    SetFightData(FightMode::MoneyTower);
    StartGame(1);
    Level& level = Open();

    // The fight is set up before the level announces itself, the entry action of the stage comes
    // before its stage event, and LevelLoaded closes the start.
    EXPECT_EQ(TakeJournal(), (Strings{"LevelLoadedEvent with the fight ready", "OnConstructorStarted",
                                      "Stage Constructor (level in Constructor)", "LevelLoaded"}));
    EXPECT_FALSE(level.IsCutScene());
    EXPECT_EQ(Level::Instance(), &level);

    level.PrepareForFight();
    EXPECT_EQ(TakeJournal(),
              (Strings{"OnTransitionStarted", "FightStarted", "Stage Transition (level in Transition)"}));
    auto& mode = ModeOf<MoneyTowerModeHandler>(level);
    EXPECT_FALSE(mode.InProcess()) << "the fight mode starts with the fight stage";

    level.StartFight();
    EXPECT_EQ(TakeJournal(), (Strings{"Stage Fight (level in Fight)"}));
    EXPECT_TRUE(mode.InProcess());

    // The money-tower mode's end: the player leaves the more-time offer.
    mode.LeftFromMode();
    // The reward line precedes the stage line: the result is raised first and the stage change
    // follows from it.
    EXPECT_EQ(TakeJournal(), (Strings{"Win Money 75 Gems 40", "Stage AfterFight (level in AfterFight)"}));
    EXPECT_FALSE(mode.InProcess()) << "the mode stops after the fight";
    EXPECT_TRUE(level.IsResultRaised());
    EXPECT_EQ(levelsManager->CompletedLevels(), 2) << "the game-states manager unlocked the next level";
}

TEST_F(LevelTest, TheStartButtonWithoutAnAttackingBlockIsIgnored) {
    StartGame(1);
    Level& level = Open();
    TakeJournal();

    EXPECT_FALSE(level.CanStartFight());
    // GoToFight() is the guarded way in. PrepareForFight() enters the transition without a gun,
    // which is why other tests can call it on a tower that has none.
    level.GoToFight();

    EXPECT_EQ(level.CurrentStage(), LevelStage::Constructor);
    EXPECT_TRUE(TakeJournal().empty());
}

// The joints are build-stage scenery: every live one goes at the transition, also those
// already hidden or of no module, and they stay hidden into the fight.
TEST_F(LevelTest, TheTransitionHidesEveryLiveJoint) {
    StartGame(1);
    Level& level = Open();
    using Corvane::Rampart::Core::Constructor::Connector;
    Engine::SceneObject& module = Engine::SceneObject::Create("Module");
    Engine::SceneObject& left = Engine::SceneObject::Create("Left Joint", &module);
    Engine::SceneObject& right = Engine::SceneObject::Create("Right Joint", &module);
    Engine::SceneObject& loose = Engine::SceneObject::Create("Loose Joint");
    for (Engine::SceneObject* joint : {&left, &right, &loose}) {
        joint->AddComponent<Connector>();
    }
    // Hidden beforehand, so the transition meets a joint that is already inactive; the loose one
    // has no parent and cannot be reached through a module.
    right.SetActive(false);

    level.PrepareForFight();
    level.StartFight();

    EXPECT_TRUE(module.ActiveSelf());
    for (Engine::SceneObject* joint : {&left, &right, &loose}) {
        EXPECT_FALSE(joint->ActiveSelf()) << joint->Name();
    }
}

TEST_F(LevelTest, TheFirstLevelOpenedFirstInARunPlaysTheCutSceneWhichEndsOnce) {
    StartGame(0);
    Level& level = Open();

    EXPECT_TRUE(level.IsCutScene());
    // The cut scene skips the build stage: the level opens straight into the transition, with no
    // OnConstructorStarted in the journal.
    EXPECT_EQ(level.CurrentStage(), LevelStage::Transition);
    EXPECT_EQ(TakeJournal(),
              (Strings{"LevelLoadedEvent with the fight ready", "OnTransitionStarted", "FightStarted",
                       "Stage Transition (level in Transition)", "LevelLoaded"}));

    // Switched off first, so that finding it on below proves that EndCutScene() turned it on.
    Rampart::App::Sound::SoundPlayer::SetSoundEnabled(false);
    Engine::LogCapture log;
    level.EndCutScene();
    EXPECT_EQ(TakeJournal(), (Strings{"CutSceneEnded"}));
    EXPECT_EQ(levelsManager->CompletedLevels(), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "LI: 1 C: 1 A: 1")) << "the next level is asked for";
    EXPECT_TRUE(Rampart::App::Sound::SoundPlayer::SoundEnabled());

    // The second call must not raise CutSceneEnded again or take the completed levels from 1 to 2.
    level.EndCutScene();
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(levelsManager->CompletedLevels(), 1) << "a second end skips no level";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "has ended already"));
}

TEST_F(LevelTest, OutsideTheCutSceneEndingItDoesNothing) {
    StartGame(1);
    Level& level = Open();
    TakeJournal();

    level.EndCutScene();

    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(levelsManager->CompletedLevels(), 1);
}

TEST_F(LevelTest, TheFirstLevelOpenedAgainInTheSameRunStartsInTheBuildStage) {
    StartGame(0);
    // No level is completed, but one load in this run is enough to rule the cut scene out. It is
    // set before Open(), where the choice is made.
    levelsManager->SetNumberOfTimesLevelWasLoaded(1);
    Level& level = Open();

    EXPECT_FALSE(level.IsCutScene());
    EXPECT_EQ(level.CurrentStage(), LevelStage::Constructor);
}

// Each stage change tried from each stage the level can be in.
struct StageChange {
    LevelStage From;
    LevelStage To;
    // Checked twice, against the answer of CanChangeStage() and against what SetLevelStage() does.
    bool Allowed;
};

class LevelStageChangeTest : public LevelFixture, public ::testing::WithParamInterface<StageChange> {
protected:
    // A money-tower level brought to `stage` the way a level gets there.
    Level& LevelIn(LevelStage stage) {
        SetFightData(FightMode::MoneyTower);
        StartGame(1);
        Level& level = Open();
        // The steps build on each other: AfterFight goes through all three, Transition through the
        // first alone. None cannot be asked for, as an opened level has already left it.
        if (stage != LevelStage::Constructor) {
            level.PrepareForFight();
        }
        if (stage == LevelStage::Fight || stage == LevelStage::AfterFight) {
            level.StartFight();
        }
        if (stage == LevelStage::AfterFight) {
            ModeOf<MoneyTowerModeHandler>(level).LeftFromMode();
        }
        EXPECT_EQ(level.CurrentStage(), stage);
        TakeJournal();
        return level;
    }
};

TEST_P(LevelStageChangeTest, IsMadeOnlyWhereTheStageMachineAllowsItAndARefusalChangesNothing) {
    const StageChange& change = GetParam();
    Level& level = LevelIn(change.From);
    // Read before the attempt: in the Fight stage the mode runs and has to go on running, in the
    // other stages it stays stopped.
    const bool modeRan = ModeOf<MoneyTowerModeHandler>(level).InProcess();
    Engine::LogCapture log;

    level.SetLevelStage(change.To);

    EXPECT_EQ(Level::CanChangeStage(change.From, change.To), change.Allowed);
    if (change.Allowed) {
        EXPECT_EQ(level.CurrentStage(), change.To);
        return;
    }
    EXPECT_EQ(level.CurrentStage(), change.From);
    EXPECT_TRUE(TakeJournal().empty()) << "no entry action and no stage event";
    EXPECT_EQ(ModeOf<MoneyTowerModeHandler>(level).InProcess(), modeRan);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, std::string("the stage ") +
                                                            LevelStageName(change.To) + " cannot follow " +
                                                            LevelStageName(change.From)));
}

constexpr LevelStage None = LevelStage::None;
constexpr LevelStage Build = LevelStage::Constructor;
constexpr LevelStage Transition = LevelStage::Transition;
constexpr LevelStage Fight = LevelStage::Fight;
constexpr LevelStage After = LevelStage::AfterFight;

// Twenty cases, four stages to start from times five to go to. Four are allowed: Constructor to
// Transition, Transition to Fight or AfterFight, Fight to AfterFight. So a level moves forward,
// may skip the fight from the transition, and cannot enter again the stage it is in.
INSTANTIATE_TEST_SUITE_P(
    FromEveryStage, LevelStageChangeTest,
    ::testing::Values(StageChange{Build, None, false}, StageChange{Build, Build, false},
                      StageChange{Build, Transition, true}, StageChange{Build, Fight, false},
                      StageChange{Build, After, false}, StageChange{Transition, None, false},
                      StageChange{Transition, Build, false}, StageChange{Transition, Transition, false},
                      StageChange{Transition, Fight, true}, StageChange{Transition, After, true},
                      StageChange{Fight, None, false}, StageChange{Fight, Build, false},
                      StageChange{Fight, Transition, false}, StageChange{Fight, Fight, false},
                      StageChange{Fight, After, true}, StageChange{After, None, false},
                      StageChange{After, Build, false}, StageChange{After, Transition, false},
                      StageChange{After, Fight, false}, StageChange{After, After, false}),
    [](const ::testing::TestParamInfo<StageChange>& testInfo) {
        return std::string(LevelStageName(testInfo.param.From)) + "To" + LevelStageName(testInfo.param.To);
    });

TEST_F(LevelTest, TheStageMachineRefusesChangesBeforeTheLevelIsInitialised) {
    Level& level = Corvane::Rampart::Core::Scenes::BuildLevel("Bare Level");
    // Using a level before Init() breaks a contract, which would otherwise abort; the suspension
    // lets the test go on and read the log.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;

    level.SetLevelStage(LevelStage::Constructor);

    EXPECT_EQ(level.CurrentStage(), LevelStage::None);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Init the level first"));
}

// A second start press, or scene wiring that ends the transition twice, must not save
// the tower again or start a second fight.
TEST_F(LevelTest, GoingToTheFightAgainFromTheFightOrAfterItDoesNotEnterTheTransitionAgain) {
    SetFightData(FightMode::MoneyTower);
    StartGame(1);
    Level& level = Open();
    level.PrepareForFight();
    level.StartFight();
    TakeJournal();

    // From Fight here, and from AfterFight further down: PrepareForFight() asks for a stage that
    // cannot follow, so its entry actions, FightStarted among them, do not run.
    level.PrepareForFight();
    level.StartFight();
    EXPECT_TRUE(TakeJournal().empty()) << "no second FightStarted";
    EXPECT_EQ(level.CurrentStage(), LevelStage::Fight);

    ModeOf<MoneyTowerModeHandler>(level).LeftFromMode();
    TakeJournal();
    level.PrepareForFight();
    level.StartFight();
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(level.CurrentStage(), LevelStage::AfterFight);
}

class LevelPreFightPopupTest : public LevelFixture {
protected:
    LevelPreFightPopupTest() {
        auto popup = std::make_shared<LevelTutorOnStartFightData>();
        popup->EventPopup = PopupsEnum::OpenViewPopup;
        // Goes in behind the fight data, into the second slot, for every main level, so it does
        // not matter which one opens. The levels share one popup object.
        for (auto& level : levels.Main) {
            level->AdditionsData.push_back({popup});
        }
        EventManager::Add<ViewPopupData>(PopupsEnum::OpenViewPopup, [this](const ViewPopupData& data) {
            Journal().push_back("OpenViewPopup");
            // A copy, so a test can call CloseAction late, even after the level is gone.
            shown.push_back(data);
        }).AddTo(_popups);
        SetFightData(FightMode::MoneyTower);
        StartGame(1);
    }

    std::vector<ViewPopupData> shown;

private:
    Tq::EventManager::EventDisposal _popups;
};

TEST_F(LevelPreFightPopupTest, TheFightModeStartsWhenThePopupClosesAndOnlyOnce) {
    Level& level = Open();
    level.PrepareForFight();
    TakeJournal();

    level.StartFight();
    // The popup opens while the stage is being entered, ahead of the stage event, and the stage
    // counts as Fight although its mode does not run yet.
    EXPECT_EQ(TakeJournal(), (Strings{"OpenViewPopup", "Stage Fight (level in Fight)"}));
    auto& mode = ModeOf<MoneyTowerModeHandler>(level);
    EXPECT_FALSE(mode.InProcess()) << "the fight waits for the popup";
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_TRUE(shown[0].CloseAction);

    shown[0].CloseAction();
    EXPECT_TRUE(mode.InProcess());

    // Stopped first, because on a running mode a second start would not show in InProcess().
    mode.Stop();
    Engine::LogCapture log;
    shown[0].CloseAction();
    EXPECT_FALSE(mode.InProcess()) << "closing it twice starts no second fight";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "the fight mode has started already"));
}

TEST_F(LevelPreFightPopupTest, APopupClosedAfterTheFightOrAfterTheLevelStartsNothing) {
    Level& level = Open();
    level.PrepareForFight();
    level.StartFight();
    ASSERT_EQ(shown.size(), 1u);
    auto& mode = ModeOf<MoneyTowerModeHandler>(level);
    // Ends the fight with the popup still open, so the mode has not started when the late close
    // comes.
    level.SetLevelStage(LevelStage::AfterFight);

    shown[0].CloseAction();
    EXPECT_FALSE(mode.InProcess()) << "the fight is over";

    Engine::Object::Destroy(level.GetSceneObject());
    Frames(1);
    // The stored action outlives the level it was made for, so it has to find out for itself, when
    // called, that the level is gone.
    shown[0].CloseAction();
    EXPECT_EQ(Level::Instance(), nullptr);
}

// The bundle leaves out parts of 0; the shop's refund of lost modules is not built yet,
// so no bundle has that part.
struct WinReward {
    int BossReward;
    const char* Bundle;
};

class LevelWinRewardTest : public LevelFixture, public ::testing::WithParamInterface<WinReward> {};

TEST_P(LevelWinRewardTest, PaysMoneyThenGemsThenTheLevelsBossReward) {
    SetFightData(FightMode::MoneyTower, GetParam().BossReward);
    StartGame(1);
    Level& level = Open();
    level.PrepareForFight();
    level.StartFight();
    TakeJournal();

    ModeOf<MoneyTowerModeHandler>(level).LeftFromMode();

    // The bundle is the first line after the mode's end, with the stage line behind it. No module
    // is lost here, so it has no DestroyedModules part.
    EXPECT_EQ(TakeJournal().at(0), GetParam().Bundle);
}

INSTANTIATE_TEST_SUITE_P(BossRewards, LevelWinRewardTest,
                         ::testing::Values(WinReward{0, "Win Money 75 Gems 40"},
                                           WinReward{150, "Win Money 75 Gems 40 Boss 150"}));

TEST_F(LevelTest, AResultIsRaisedOnceAndNotBeforeTheFight) {
    SetFightData(FightMode::MoneyTower);
    StartGame(1);
    Level& level = Open();
    auto& mode = ModeOf<MoneyTowerModeHandler>(level);
    TakeJournal();
    Engine::LogCapture log;

    // Refused in the build stage, and the refusal leaves the result unraised, so the real one can
    // still come after StartFight().
    mode.LeftFromMode();
    EXPECT_TRUE(TakeJournal().empty()) << "no result in the build stage";
    EXPECT_FALSE(level.IsResultRaised());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "results come in the fight"));

    level.PrepareForFight();
    level.StartFight();
    TakeJournal();
    // Left twice in a row: the first call ends the fight and the second finds the result raised,
    // so there is one bundle, one stage line and one more completed level, 1 to 2.
    mode.LeftFromMode();
    mode.LeftFromMode();
    EXPECT_EQ(TakeJournal(), (Strings{"Win Money 75 Gems 40", "Stage AfterFight (level in AfterFight)"}));
    EXPECT_EQ(levelsManager->CompletedLevels(), 2) << "one win unlocks one level";
}

// A level with its core, which the tower constructor puts on its tile as a fresh game
// opens, and a gun on it.
class LevelTowerTest : public LevelFixture {
protected:
    using BlockType = Rampart::Battle::Tower::BlockType;
    using TowerPart = Rampart::Battle::Tower::TowerPart;

    Level& OpenWithCoreAndGun() {
        SetFightData(FightMode::MoneyTower);
        StartGame(1);
        Level& level = Open();
        core = level.Tower()->MainBlock();
        EXPECT_NE(core, nullptr) << "a fresh game opens with the core on the grid";
        // The gun is the attacking block without which GoToFight() is ignored; it is also what
        // keeps the tower standing once the fight runs.
        gun = &Place(level, BlockType::Gun, 3, 1);
        TakeJournal();
        return level;
    }

    void Fight(Level& level) {
        // Goes through the guarded GoToFight(), so a gun has to be on the tower first.
        level.GoToFight();
        level.StartFight();
        TakeJournal();
    }

    TowerPart* core = nullptr;
    TowerPart* gun = nullptr;
};

TEST_F(LevelTowerTest, TheStartButtonWithAGunEntersTheTransitionAndTheDamagePerSecondIsCounted) {
    Level& level = OpenWithCoreAndGun();
    ASSERT_TRUE(level.CanStartFight());

    level.GoToFight();

    EXPECT_EQ(TakeJournal(),
              (Strings{"OnTransitionStarted", "FightStarted", "Stage Transition (level in Transition)"}));
    EXPECT_GT(level.FightManager()->TowerDPS(), 0);
    EXPECT_TRUE(level.Tower()->IsFightStage());
}

// The first playable fight (one level completed) cannot be lost; the buff effects show
// from the transition on, not in the build stage.
class LevelBuffsTest : public LevelTowerTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelBuffsTest, OnlyTheFirstPlayableFightMakesTheTowerImmortal) {
    SetFightData(FightMode::MoneyTower);
    StartGame(GetParam());
    // Opened by hand, because OpenWithCoreAndGun() starts with one completed level and this test
    // needs its parameter there.
    Level& level = Open();
    gun = &Place(level, BlockType::Gun, 3, 1);
    auto* buffs = level.TowerBuffManager();
    ASSERT_NE(buffs, nullptr);
    ASSERT_NE(buffs->Effects(), nullptr);
    EXPECT_FALSE(buffs->Effects()->IsShowEffect);

    level.GoToFight();
    EXPECT_TRUE(buffs->Effects()->IsShowEffect);
    // The effects are switched on in the transition; the buff itself comes a stage later, with
    // StartFight().
    EXPECT_TRUE(buffs->ActiveBuffs().empty()) << "not before the fight stage";
    level.StartFight();

    const bool first = GetParam() == 1;
    ASSERT_EQ(buffs->ActiveBuffs().size(), first ? 1u : 0u);
    if (first) {
        EXPECT_EQ(buffs->ActiveBuffs().front().Config()->BuffType,
                  Rampart::Battle::Buffs::BuffType::Immortal);
    }
    EXPECT_EQ(gun->Damageable()->IsImmortal(), first);
    EXPECT_EQ(level.Tower()->MainBlock()->Damageable()->IsImmortal(), first);
}

INSTANTIATE_TEST_SUITE_P(CompletedLevels, LevelBuffsTest, ::testing::Values(1, 2, 3));

TEST_F(LevelTowerTest, ALossPaysTheLosersMoneyAndEndsTheFight) {
    Level& level = OpenWithCoreAndGun();
    Fight(level);

    core->Damageable()->Kill();

    // The core's fall takes the gun along. The 30 equals what one lost gun brings in the win test
    // below, so the core itself adds nothing.
    EXPECT_EQ(TakeJournal(),
              (Strings{"Fail Money 50 DestroyedModules 30", "Stage AfterFight (level in AfterFight)"}));
    EXPECT_FALSE(level.FightManager()->FightModeHandler()->InProcess());
    EXPECT_FALSE(level.Tower()->CanAttack()) << "the tower stopped attacking";
    EXPECT_EQ(levelsManager->CompletedLevels(), 1) << "a loss unlocks nothing";
}

TEST_F(LevelTowerTest, ATowerLeftWithoutAGunInTheFightFallsAndLoses) {
    Level& level = OpenWithCoreAndGun();
    Fight(level);

    // The chain runs inside this one call: the last gun dies, the tower is left without an
    // attacking block, the core explodes, and the core's death is the loss. The bundle is the same
    // as when the core is killed directly.
    gun->Damageable()->Kill();

    EXPECT_FALSE(core->Damageable()->IsAlive()) << "the core exploded";
    EXPECT_EQ(TakeJournal(),
              (Strings{"Fail Money 50 DestroyedModules 30", "Stage AfterFight (level in AfterFight)"}));
}

TEST_F(LevelTowerTest, OutsideTheFightStageLosingTheGunDoesNotExplodeTheTower) {
    Level& level = OpenWithCoreAndGun();
    level.GoToFight();
    TakeJournal();

    // The same kill one stage earlier: the rule that a tower without a gun falls does not hold yet
    // in the transition.
    gun->Damageable()->Kill();

    EXPECT_TRUE(core->Damageable()->IsAlive());
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(level.CurrentStage(), LevelStage::Transition);
}

// The shop pays back the modules lost in the fight, the core's fall taking the rest
// with it on a loss (above), and on a win as well.
TEST_F(LevelTowerTest, AWinPaysBackTheModulesLostInTheFight) {
    Level& level = OpenWithCoreAndGun();
    // A second gun, so that losing it leaves one on the tower; with no gun left the tower would
    // fall and the fight would be lost.
    TowerPart& second = Place(level, BlockType::Gun, 2, 0);
    Fight(level);

    second.Damageable()->Kill();
    ModeOf<MoneyTowerModeHandler>(level).LeftFromMode();

    EXPECT_EQ(TakeJournal(), (Strings{"Win Money 75 Gems 40 DestroyedModules 30",
                                      "Stage AfterFight (level in AfterFight)"}));
}

// The last enemy and the last module in one frame: whichever comes first decides.
TEST_F(LevelTowerTest, AWinThenALossInTheSameFrameIsAWinAndTheTowerTurnsImmortal) {
    Level& level = OpenWithCoreAndGun();
    Fight(level);

    // The win turns the modules immortal within this call, so the kill that follows brings no
    // loss.
    ModeOf<MoneyTowerModeHandler>(level).LeftFromMode();
    EXPECT_TRUE(core->Damageable()->IsImmortal());
    EXPECT_TRUE(gun->Damageable()->IsImmortal());
    core->Damageable()->Kill();

    EXPECT_EQ(TakeJournal(), (Strings{"Win Money 75 Gems 40", "Stage AfterFight (level in AfterFight)"}));
    EXPECT_EQ(levelsManager->CompletedLevels(), 2);
}

TEST_F(LevelTowerTest, ALossThenAWinInTheSameFrameIsALoss) {
    Level& level = OpenWithCoreAndGun();
    Fight(level);

    core->Damageable()->Kill();
    // The loss has ended the fight and raised its result, so the mode's end pays nothing and
    // unlocks nothing.
    ModeOf<MoneyTowerModeHandler>(level).LeftFromMode();

    EXPECT_EQ(TakeJournal(),
              (Strings{"Fail Money 50 DestroyedModules 30", "Stage AfterFight (level in AfterFight)"}));
    EXPECT_EQ(levelsManager->CompletedLevels(), 1);
}

// The win popup waits three real seconds; the level's scene may be gone by then.
TEST_F(LevelTest, TheWinPopupFollowsTheWonLevelsModeEvenWhenItsSceneIsGoneByThen) {
    SetFightData(FightMode::MoneyTower);
    StartGame(1);
    Level& level = Open();
    Strings popups;
    EventManager::Add(PopupsEnum::OpenWinMoneyTowerPopup, [&popups] {
        popups.push_back("OpenWinMoneyTowerPopup");
    }).AddTo(_bundles);
    // Both win popups are listened to, so the wrong one would show up in the list as well.
    EventManager::Add<CompositeCurrencyData>(PopupsEnum::OpenWinPopup, [&popups](
                                                                           const CompositeCurrencyData&) {
        popups.push_back("OpenWinPopup");
    }).AddTo(_bundles);
    level.PrepareForFight();
    level.StartFight();
    ModeOf<MoneyTowerModeHandler>(level).LeftFromMode();

    // The scene goes before the three seconds are over, so the choice of popup cannot be read from
    // Level::Instance(), which is null by then; it has to be settled when the fight is won.
    Engine::Object::Destroy(level.GetSceneObject());
    Frames(1);
    EXPECT_EQ(Level::Instance(), nullptr);
    // Two steps of 2 s make 4 s, past the wait of 3.
    Frames(2, 2.0f);

    EXPECT_EQ(popups, Strings{"OpenWinMoneyTowerPopup"});
}

// The level data as the levels configuration may hold them by mistake.
struct BrokenData {
    const char* Name;
    // An empty list means no slot at all; a list with one null means a slot that holds nothing.
    // The two give different messages.
    std::vector<std::shared_ptr<Rampart::App::Levels::ILevelExtensionData>> Slots;
    const char* Message;
};

class LevelDataRefusalTest : public LevelFixture, public ::testing::WithParamInterface<BrokenData> {};

TEST_P(LevelDataRefusalTest, IsAnErrorNamingTheLevelAndTheLevelStaysUnstarted) {
    const BrokenData& broken = GetParam();
    StartGame(1);
    Level& level = Corvane::Rampart::Core::Scenes::BuildLevel("Broken Level");
    Engine::LogCapture log;

    level.Init(Extensions(broken.Slots));

    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Level 'Broken Level' (level data 'SceneLevelData' in "
                                                      "Configs/LevelsConfig.json) cannot start"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, broken.Message));
    EXPECT_FALSE(level.IsInitialised());
    EXPECT_EQ(level.CurrentStage(), LevelStage::None);
    // A refused level does not become the Instance, and its fight manager stays uninitialised: the
    // data is checked before the fight is set up.
    EXPECT_EQ(Level::Instance(), nullptr);
    EXPECT_FALSE(level.FightManager()->IsInitialised());
}

// In the last case the fight data is there but in the second slot; element 0 is the one that
// counts.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelDataRefusalTest,
    ::testing::Values(BrokenData{"NoExtensions", {}, "its level data has no extensions"},
                      BrokenData{
                          "EmptyFirstSlot", {nullptr}, "element 0 of its AdditionsData is an empty slot"},
                      BrokenData{"PopupFirst",
                                 {std::make_shared<LevelTutorOnStartFightData>(), FightData()},
                                 "element 0 of its AdditionsData is a LevelTutorOnStartFightData, not a "
                                 "LevelExtensionData"}),
    [](const ::testing::TestParamInfo<BrokenData>& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(LevelTest, ALevelWithoutItsFightManagerOrItsTowerIsABrokenContract) {
    StartGame(1);
    for (bool withoutTower : {false, true}) {
        SCOPED_TRACE(withoutTower ? "no tower" : "no fight manager");
        // A new level for each pass, and good extensions, so the missing part is the one thing
        // that can stop Init().
        Level& level = Corvane::Rampart::Core::Scenes::BuildLevel("Half Level");
        if (withoutTower) {
            level._tower = nullptr;
        } else {
            level._fightManager = nullptr;
        }
        Engine::ContractAbortSuspension suspension;
        Engine::LogCapture log;

        level.Init(FightExtensions());

        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, withoutTower ? "no _tower" : "no _fightManager"));
        EXPECT_FALSE(level.IsInitialised());
        EXPECT_EQ(level.CurrentStage(), LevelStage::None);
    }
}

TEST_F(LevelTest, AnotherKindInTheSecondSlotIsNoPreFightPopup) {
    StartGame(1);
    levels.Main[0]->AdditionsData.push_back({FightData()});
    Level& level = Open();
    level.PrepareForFight();
    TakeJournal();

    level.StartFight();

    EXPECT_EQ(TakeJournal(), (Strings{"Stage Fight (level in Fight)"}));
    // The mode runs as soon as the stage is entered: fight data in the second slot does not make
    // it wait for a popup to close.
    EXPECT_TRUE(level.FightManager()->FightModeHandler()->InProcess());
}

} // namespace
} // namespace RampartTests
