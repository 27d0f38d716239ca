/*
 * Checks when a haptic pulse may play: the saved switch must be on and applied by Init, a manager
 * must exist, the platform must allow it, and the minimum interval since the last pulse must have
 * run out. A recording haptics service takes the place of the device and the preferences live in
 * memory. The manager keeps static state, so ResetRunState both separates the tests and stands for
 * a restart, with the store left as it was. Tests get a usable manager from MakeReadyManager, then
 * alternate Vibrate calls with frames of chosen length.
 */
#include "app/haptics/VibrationManager.h"

#include "app/haptics/Vibration.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/AppInfo.h"
#include "engine/services/RecordingHaptics.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using Engine::Services::HapticKind;
using Rampart::App::Haptics::IVibrationBackend;
using Rampart::App::Haptics::Vibration;
using Rampart::App::Haptics::VibrationManager;

class VibrationManagerTest : public RampartTests::EngineFixture {
protected:
    VibrationManagerTest() { VibrationManager::ResetRunState(); }
    // The time scale is global and one test sets it to 0, so it is put back even if that test
    // stops early.
    ~VibrationManagerTest() override {
        VibrationManager::ResetRunState();
        Engine::Time::SetTimeScale(1.0f);
    }

    // A manager whose first interval has already run out.
    VibrationManager& MakeReadyManager() {
        // The order matters: Init applies the saved switch to the existing manager, and the 0.2 s
        // frame then outlasts the default interval, so the next Vibrate plays at once.
        auto& manager = Engine::SceneObject::Create("Vibration").AddComponent<VibrationManager>();
        VibrationManager::Init();
        Frames(1, 0.2f);
        return manager;
    }
    int Pulses() const { return static_cast<int>(haptics.Played.size()); }

    // Each scoped object is declared after the thing it refers to, so it lets go of the store or
    // the haptics before that is destroyed.
    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs prefs{*store};
    Engine::Services::RecordingHaptics haptics;
    Engine::Services::ScopedService<Engine::Services::IHaptics> scopedHaptics{haptics};
};

TEST_F(VibrationManagerTest, FreshInstallHasHapticsOnAndTheSwitchSurvivesARestart) {
    EXPECT_TRUE(VibrationManager::VibrateEnabled());
    MakeReadyManager();
    EXPECT_TRUE(VibrationManager::IsActive());

    std::vector<bool> heard;
    auto subscription = VibrationManager::AddStateUpdated([&](bool state) { heard.push_back(state); });
    VibrationManager::SetActive(false);
    EXPECT_EQ(heard, std::vector<bool>{false});
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(VibrationManager::PrefsKey, -1), 0);
    subscription.Invoke();

    // The next run starts from the saved switch.
    VibrationManager::ResetRunState();
    MakeReadyManager();
    EXPECT_FALSE(VibrationManager::VibrateEnabled());
    VibrationManager::Vibrate(HapticKind::MediumImpact);
    EXPECT_EQ(Pulses(), 0);
}

TEST_F(VibrationManagerTest, NoPulseBeforeTheStartUpHookAppliesTheSwitch) {
    Engine::SceneObject::Create("Vibration").AddComponent<VibrationManager>();
    // The frame is long enough for the interval and a fresh store has the switch on, so the
    // missing Init is the only thing that holds the pulse back.
    Frames(1, 0.2f);
    VibrationManager::Vibrate(HapticKind::MediumImpact);
    EXPECT_EQ(Pulses(), 0);
}

TEST_F(VibrationManagerTest, TwoCallsInOneFramePlayOnePulse) {
    MakeReadyManager();
    VibrationManager::Vibrate(HapticKind::MediumImpact);
    VibrationManager::Vibrate(HapticKind::MediumImpact);
    EXPECT_EQ(haptics.Played, std::vector<HapticKind>{HapticKind::MediumImpact});
}

TEST_F(VibrationManagerTest, TheIntervalGatesTheNextPulse) {
    struct Case {
        std::vector<float> Frames;
        bool Plays;
    };
    // One frame of 0.1 s is too short, while 0.16 + 0.01 and 0.1 + 0.1 are enough, so frame times
    // add up towards the interval. Each case starts with a pulse that plays, so the total is 2 if
    // the second one plays and 1 if it is held back.
    const Case cases[] = {{{0.1f}, false}, {{0.16f, 0.01f}, true}, {{0.2f}, true}, {{0.1f, 0.1f}, true}};
    for (const Case& c : cases) {
        VibrationManager::ResetRunState();
        haptics.Played.clear();
        MakeReadyManager();
        VibrationManager::Vibrate(HapticKind::MediumImpact);
        for (float delta : c.Frames) {
            Frames(1, delta);
        }
        VibrationManager::Vibrate(HapticKind::MediumImpact);
        EXPECT_EQ(Pulses(), c.Plays ? 2 : 1)
            << "after " << c.Frames.size() << " frame(s), first " << c.Frames.front() << " s";
    }
}

TEST_F(VibrationManagerTest, TheIntervalHoldsAtTimeScaleZero) {
    MakeReadyManager();
    VibrationManager::Vibrate(HapticKind::MediumImpact);
    Engine::Time::SetTimeScale(0.0f);
    // A full second of real time passes but no scaled time, and the interval counts the scaled
    // kind, so the gate stays shut until the scale is back at 1.
    Frames(4, 0.25f);
    VibrationManager::Vibrate(HapticKind::MediumImpact);
    EXPECT_EQ(Pulses(), 1);
    Engine::Time::SetTimeScale(1.0f);
    Frames(1, 0.25f);
    VibrationManager::Vibrate(HapticKind::MediumImpact);
    EXPECT_EQ(Pulses(), 2);
}

TEST_F(VibrationManagerTest, ChangeTimeStartsANewInterval) {
    MakeReadyManager();
    // The gate was open before this call, and setting the interval closes it again. After 0.25 s
    // the pulse is still held back; after 0.25 + 0.3 = 0.55 s the new 0.5 s has passed.
    VibrationManager::ChangeTime(0.5f);
    Frames(1, 0.25f);
    VibrationManager::Vibrate(HapticKind::MediumImpact);
    EXPECT_EQ(Pulses(), 0);
    Frames(1, 0.3f);
    VibrationManager::Vibrate(HapticKind::MediumImpact);
    EXPECT_EQ(Pulses(), 1);
}

TEST_F(VibrationManagerTest, OldAndroidHasNoPulsesForTheRun) {
    // Levels 8 and 9 are the two sides of the limit: 8 plays nothing, 9 plays.
    for (const auto& [apiLevel, plays] : {std::pair{8, false}, std::pair{9, true}}) {
        VibrationManager::ResetRunState();
        haptics.Played.clear();
        // Set before the manager is made and initialised, and undone at the end of each pass,
        // which is why the level reads 0 after the loop.
        Engine::Services::ScopedAndroidApiLevel android(apiLevel);
        MakeReadyManager();
        EXPECT_EQ(VibrationManager::GetSDKLevel(), apiLevel);
        VibrationManager::Vibrate(HapticKind::MediumImpact);
        EXPECT_EQ(Pulses(), plays ? 1 : 0) << "API level " << apiLevel;
    }
    EXPECT_EQ(VibrationManager::GetSDKLevel(), 0);
}

TEST_F(VibrationManagerTest, WithoutAManagerNothingPlaysOrBreaks) {
    VibrationManager::Init();
    VibrationManager::Vibrate(HapticKind::MediumImpact);
    EXPECT_EQ(Pulses(), 0);

    Engine::ContractAbortSuspension suspension;
    // Capture starts only after Init and Vibrate, so the single error belongs to ChangeTime, which
    // treats a missing manager as a broken contract where Vibrate just does nothing.
    Engine::LogCapture log;
    VibrationManager::ChangeTime(0.5f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}

TEST_F(VibrationManagerTest, NonNumberIntervalsAreRefused) {
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    auto& object = Engine::SceneObject::Create("Vibration");
    // The component is added while the object is inactive, so the bad interval is in the field
    // before activation makes the manager read it.
    object.SetActive(false);
    auto& manager = object.AddComponent<VibrationManager>();
    manager._vibrationMinTime = std::numeric_limits<float>::quiet_NaN();
    object.SetActive(true);
    VibrationManager::Init();
    Frames(1, 0.2f);
    // Refused without starting a new interval: the 0.2 s frame before it still counts, so the
    // pulse below plays with no further frame. The two errors are one for the NaN field and one
    // for this call.
    VibrationManager::ChangeTime(std::numeric_limits<float>::infinity());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
    // Haptics still work on the default interval.
    VibrationManager::Vibrate(HapticKind::MediumImpact);
    EXPECT_EQ(Pulses(), 1);
}

// Counts peeks without passing them to the haptics service, so the recorded pulses stay empty
// while it is in place.
class CountingBackend final : public IVibrationBackend {
public:
    int Peeks = 0;
    void VibratePeek() override { ++Peeks; }
};

TEST_F(VibrationManagerTest, PeekFollowsTheSwitchAndSurvivesAMissingBackend) {
    // The backend is static, so the original is kept and put back for the tests that follow.
    const auto original = Vibration::Backend();
    auto counting = std::make_shared<CountingBackend>();
    Vibration::SetBackend(counting);
    Vibration::VibratePeek();
    VibrationManager::SetActive(false);
    Vibration::VibratePeek();
    // The second peek came with the switch off and was not passed on. No manager or Init is needed
    // here, as peeks depend on the switch alone.
    EXPECT_EQ(counting->Peeks, 1);

    VibrationManager::SetActive(true);
    Vibration::SetBackend(nullptr);
    // With no backend set the call does nothing, even with the switch on.
    Vibration::VibratePeek();

    Vibration::SetBackend(original);
    Vibration::VibratePeek();
    // The restored backend plays a peek as one light impact on the haptics service. It is the only
    // entry, so neither the counted peek nor the one without a backend got through to the device.
    EXPECT_EQ(haptics.Played, std::vector<HapticKind>{HapticKind::LightImpact});
}

} // namespace
