// The fight manager: the mode handler it makes, its preparation of the fight camera,
// the end of a mode as FightEnded, the money-tower countdown, and the waves each mode
// starts (the kill-everyone mode ending with their last death, the money-tower mode not).

#include "battle/fight/FightManager.h"

#include "app/camerarig/LrSettingsHandler.h"
#include "battle/fight/KillsModeHandler.h"
#include "battle/buffs/EnemyBuffManager.h"
#include "battle/fight/MoneyTowerModeHandler.h"
#include "battle/fight/WavesManager.h"
#include "battle/level/ShootingPointBase.h"
#include "battle/spawners/HelicopterSpawner.h"
#include "battle/tower/Tower.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/rig/FramingBody.h"
#include "engine/rig/VirtualCamera.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Fighting::FightManager;
using Corvane::Rampart::Core::Fighting::FightSettings;
using Corvane::Rampart::Core::Fighting::WavesManager;
using Corvane::Rampart::Core::Fighting::FightModes::KillsModeHandler;
using Corvane::Rampart::Core::Fighting::FightModes::MoneyTowerModeHandler;
using Corvane::Rampart::Core::Levels::WinConditions::FightMode;

// Drives a FightManager through Init, PrepareForFight and its mode handler, and counts in `ends`
// how often FightEnded is raised. The manager has a bare tower and no waves unless a test adds
// them, so references are set on its fields before Init hands them on. The countdown and the end
// of the waves move only with Frames, which makes the frame on which something happens part of
// what is checked. FightWavesTest adds a waves manager for the tests on spawning.
class FightManagerTest : public EngineFixture {
protected:
    FightManagerTest() {
        manager = &Engine::SceneObject::Create("Fight").AddComponent<FightManager>();
        manager->_tower = Engine::SceneObject::Create("Tower").AddComponent<Rampart::Battle::Tower::Tower>();
        manager->FightEnded.Subscribe([this] { ++ends; });
    }
    // The time scale is shared by the whole process and one test sets it to 0. Without the reset
    // the tests after it would run with time standing still.
    ~FightManagerTest() override { Engine::Time::SetTimeScale(1.0f); }

    void Init(FightMode mode, float time = 10.0f) {
        FightSettings settings;
        settings.FightMode = mode;
        settings.Time = time;
        manager->Init(settings);
    }

    // Valid only after an Init in a mode that makes this handler, since the pointer is used even
    // when the check fails. The next Init replaces the handler, so the reference has to be fetched
    // again after it.
    MoneyTowerModeHandler& MoneyTower() {
        auto* handler = dynamic_cast<MoneyTowerModeHandler*>(manager->FightModeHandler());
        EXPECT_NE(handler, nullptr);
        return *handler;
    }

    FightManager* manager = nullptr;
    int ends = 0;
};

struct ModeCase {
    const char* Name;
    // An int and not a FightMode, so that a value outside the enumeration can be given as well.
    int Mode;
    bool KillEveryone;
};

class FightModeChoiceTest : public FightManagerTest, public ::testing::WithParamInterface<ModeCase> {};

// The two casts are expected to give opposite answers, so one handler is made and never the other.
// The value 7 falls to the money-tower handler, yet the manager still reports it as 7.
TEST_P(FightModeChoiceTest, MakesTheKillsHandlerOnlyForKillEveryone) {
    const ModeCase& c = GetParam();
    Init(static_cast<FightMode>(c.Mode));

    auto* handler = manager->FightModeHandler();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(dynamic_cast<KillsModeHandler*>(handler) != nullptr, c.KillEveryone);
    EXPECT_EQ(dynamic_cast<MoneyTowerModeHandler*>(handler) != nullptr, !c.KillEveryone);
    EXPECT_EQ(static_cast<int>(manager->FightMode()), c.Mode);
}

INSTANTIATE_TEST_SUITE_P(Modes, FightModeChoiceTest,
                         ::testing::Values(ModeCase{"KillEveryone", 0, true},
                                           ModeCase{"MoneyTower", 1, false},
                                           ModeCase{"OutsideTheEnumeration", 7, false}),
                         [](const ::testing::TestParamInfo<ModeCase>& testInfo) {
                             // GoogleTest builds the test's name from this, so each Name must be
                             // unique and free of spaces and punctuation.
                             return std::string(testInfo.param.Name);
                         });

TEST_F(FightManagerTest, BothModesRunFromStartToStop) {
    for (FightMode mode : {FightMode::KillEveryone, FightMode::MoneyTower}) {
        Init(mode);
        auto* handler = manager->FightModeHandler();
        handler->PrepareForMode();
        // Preparing must not set the mode running; only Start does.
        EXPECT_FALSE(handler->InProcess());
        handler->Start();
        EXPECT_TRUE(handler->InProcess());
        handler->Stop();
        EXPECT_FALSE(handler->InProcess());
    }
}

TEST_F(FightManagerTest, PreparingPutsTheLevelsFramingOnTheFightCamera) {
    Engine::SceneObject& camera = Engine::SceneObject::Create("Fight Camera");
    camera.AddComponent<Engine::VirtualCamera>();
    auto& body = camera.AddComponent<Engine::FramingBody>();
    manager->_lrSettingsHandler = camera.AddComponent<Rampart::App::CameraRig::LrSettingsHandler>();
    FightSettings settings;
    // Any distance other than the body's initial 10 would do. It makes the moment of the change
    // visible: still 10 after Init, 27 after PrepareForFight.
    settings.CameraSettings.CameraDistance = 27.0f;
    manager->Init(settings);
    EXPECT_FLOAT_EQ(body.CameraDistance, 10.0f) << "not before the transition";

    manager->PrepareForFight();

    EXPECT_FLOAT_EQ(body.CameraDistance, 27.0f);
}

TEST_F(FightManagerTest, InitWithoutATowerIsABrokenContract) {
    manager->_tower = nullptr;
    // Lets the broken contract log and return instead of aborting, so that the manager's state can
    // be checked after it.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;

    Init(FightMode::KillEveryone);

    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no tower"));
    EXPECT_FALSE(manager->IsInitialised());
}

TEST_F(FightManagerTest, PreparingBeforeInitIsABrokenContract) {
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;

    manager->PrepareForFight();

    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Init it with the level's fight settings first"));
    // The refused call must not make a handler on its own, as there are no settings to choose the
    // mode from.
    EXPECT_EQ(manager->FightModeHandler(), nullptr);
}

TEST_F(FightManagerTest, TheEndSwitchesTheAimPointOffAfterFightEndedEvenWhileItShoots) {
    using AimPoint = Corvane::Rampart::Core::Fighting::ShootingTarget::ShootingPointBase;
    auto& aim = Engine::SceneObject::Create("Aim").AddComponent<AimPoint>();
    manager->_shootingPointDrag = aim;
    aim.SetIsActive(true);
    aim.SetMode(AimPoint::Mode::Shoot);
    bool activeAtTheEnd = false;
    // Records the aim point's state at the moment of FightEnded. Looking at it after the call
    // alone could not tell which of the two came first.
    manager->FightEnded.Subscribe([&] { activeAtTheEnd = aim.IsActive(); });
    Init(FightMode::MoneyTower);
    MoneyTower().Start();

    // Ends the mode directly, without waiting for the countdown. The aim point is in Shoot mode
    // here, and that must not keep it switched on.
    MoneyTower().LeftFromMode();

    EXPECT_TRUE(activeAtTheEnd) << "FightEnded comes first";
    EXPECT_FALSE(aim.IsActive());
    EXPECT_EQ(aim.CurrentMode(), AimPoint::Mode::None);
}

TEST_F(FightManagerTest, AModesEndIsOneFightEndedAndAReplacedHandlerEndsNothing) {
    Init(FightMode::MoneyTower);
    MoneyTowerModeHandler& first = MoneyTower();
    first.Start();
    first.LeftFromMode();
    // The fixture's subscription to the manager outlives the handlers, so `ends` goes on counting
    // across a second Init: 1 after the first mode, 2 after the next.
    EXPECT_EQ(ends, 1);

    Init(FightMode::MoneyTower);
    EXPECT_NE(&MoneyTower(), &first) << "a second Init makes a new handler";
    MoneyTower().LeftFromMode();
    EXPECT_EQ(ends, 2);
}

TEST_F(FightManagerTest, TheMoneyTowerCountdownRunsOnScaledTimeOnlyWhileTheModeRuns) {
    Init(FightMode::MoneyTower, 1.0f);
    MoneyTowerModeHandler& mode = MoneyTower();
    // Three frames of 0.25 would take 0.75 off if the countdown ran already.
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(mode.LeftTime(), 1.0f) << "not before the start";

    mode.Start();
    Frames(2, 0.25f);
    // 1.0 less two frames of 0.25 leaves 0.5.
    EXPECT_FLOAT_EQ(mode.LeftTime(), 0.5f);
    Engine::Time::SetTimeScale(0.0f);
    // Four frames of 0.25 would be more than the 0.5 left, so a countdown on unscaled time would
    // run out here and stop the mode.
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(mode.LeftTime(), 0.5f) << "a paused game does not count down";
    EXPECT_TRUE(mode.InProcess());
    EXPECT_EQ(ends, 0);
}

TEST_F(FightManagerTest, TheFirstTimeOutStopsAndOffersMoreTimeTheSecondEndsTheMode) {
    // With a time of 0 each time-out needs just one frame, so both can be reached without counting
    // down.
    Init(FightMode::MoneyTower, 0.0f);
    MoneyTowerModeHandler& mode = MoneyTower();
    mode.Start();
    Engine::LogCapture log;

    Frames(1);
    EXPECT_FALSE(mode.InProcess()) << "a countdown of 0 times out on the first frame";
    EXPECT_TRUE(mode.MoreTimeOffered());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "more-time popup is not built yet"));
    EXPECT_EQ(ends, 0) << "the first time-out offers more time";

    // Sets the mode running again with the full start time. That is 0 here, so the very next frame
    // times out once more, and this time no further offer is made.
    mode.RestoreTime();
    EXPECT_TRUE(mode.InProcess());
    EXPECT_FLOAT_EQ(mode.LeftTime(), mode.StartTime());
    Frames(1);
    EXPECT_FALSE(mode.InProcess());
    EXPECT_EQ(ends, 1) << "the second time-out ends the mode at once";
    // Further ticks with the time at 0 must not raise FightEnded again.
    Frames(2);
    EXPECT_EQ(ends, 1) << "a stopped mode ignores the ticks";
}

// Puts a waves manager on the fight manager before any Init, because Init is where it is handed
// the waves. It has no spawners until a test adds one.
class FightWavesTest : public FightManagerTest {
protected:
    FightWavesTest() {
        waves = &Engine::SceneObject::Create("Waves").AddComponent<WavesManager>();
        manager->_wavesManager = *waves;
    }
    WavesManager* waves = nullptr;
};

TEST_F(FightWavesTest, InitHandsTheWavesAndTheEnemiesBuffsToTheWavesManagerAndItsSpawners) {
    auto& helicopters =
        Engine::SceneObject::Create("Helicopters").AddComponent<Corvane::Rampart::Core::Fighting::HelicopterSpawner>();
    // Added before Init, since the spawners present at that moment are the ones that receive the
    // buff manager.
    waves->_spawners.emplace_back(helicopters);
    auto& enemies = Engine::SceneObject::Create("Enemies").AddComponent<Rampart::Battle::Buffs::EnemyBuffManager>();
    manager->_enemyBuffManager = enemies;
    FightSettings settings;
    settings.Waves.resize(3);
    manager->Init(settings);

    EXPECT_EQ(manager->WavesManager(), waves);
    EXPECT_EQ(waves->Waves().size(), 3u);
    // The cast turns the address into that of the interface part of the object, which is the
    // pointer the spawner holds.
    EXPECT_EQ(helicopters.BuffManager, static_cast<Rampart::Battle::Buffs::IBuffManager*>(&enemies));
}

// Init gives no waves here, so no enemy ever appears and the fight is over as soon as that is
// looked at. This happens on the frame after Start and not inside it, so the caller of Start never
// gets FightEnded in the middle of its own call.
TEST_F(FightWavesTest, TheKillsModeStartsTheWavesWithTheFightAndEndsOnceNoEnemyIsLeft) {
    Init(FightMode::KillEveryone);
    auto* handler = manager->FightModeHandler();
    handler->PrepareForMode();
    EXPECT_FALSE(waves->IsSpawning()) << "not at the transition";

    handler->Start();
    EXPECT_TRUE(waves->IsSpawning());
    EXPECT_EQ(ends, 0) << "not within the start";
    Frames(1);
    EXPECT_EQ(ends, 1) << "a fight without enemies is over";
    // More frames with still no enemy left, to show that the end is raised once and not on every
    // frame.
    Frames(4);
    EXPECT_EQ(ends, 1);
}

// The opposite order to the kills mode: the waves already spawn after PrepareForMode. They are as
// empty as in the test above, where one frame was enough to end the fight, but here four frames
// pass without an end, as the default 10 seconds are far from used up.
TEST_F(FightWavesTest, TheMoneyTowerModesWavesStartAtTheTransitionAndTheirEndEndsNothing) {
    Init(FightMode::MoneyTower);
    MoneyTower().PrepareForMode();
    EXPECT_TRUE(waves->IsSpawning()) << "the money tower stands when the fight begins";

    MoneyTower().Start();
    Frames(4);
    EXPECT_EQ(ends, 0) << "only the countdown ends this mode";
}

} // namespace
} // namespace RampartTests
