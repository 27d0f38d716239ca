/*
 * Decides whether a requested pulse reaches the haptics service, using static state shared by
 * every manager: the applied switch, device support and an interval timer. Awake creates the timer
 * and may rule the device out, Update runs the timer down, and a pulse that plays reloads it. Init
 * or SetActive has to run before pulses can play, because Vibrate tests the in-memory flag, which
 * starts false, and not the saved preference.
 */
#include "app/haptics/VibrationManager.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/AppInfo.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"

#include <cmath>

namespace Rampart::App::Haptics {

namespace {

// Pulses need the haptics of Android 2.3 and later.
constexpr int LastApiLevelWithoutHaptics = 8;
constexpr float DefaultMinTime = 0.16f;

} // namespace

int VibrationManager::VibrationEnabledPersistent() {
    return Engine::PlayerPrefs::GetInt(PrefsKey, 1);
}

void VibrationManager::SetVibrationEnabledPersistent(int value) {
    Engine::PlayerPrefs::SetInt(PrefsKey, value);
}

bool VibrationManager::VibrateEnabled() {
    // A stored value other than 1, such as 2, counts as off.
    return VibrationEnabledPersistent() == 1;
}

void VibrationManager::Init() {
    _isActive = VibrateEnabled();
}

void VibrationManager::SetActive(bool state) {
    SetVibrationEnabledPersistent(state ? 1 : 0);
    _isActive = state;
    // Raised last, so a listener that reads IsActive or the preference already finds the new
    // value.
    StateUpdated().Invoke(state);
}

void VibrationManager::Vibrate(Engine::Services::HapticKind kind) {
    if (!_isActive || !isVibrationAvailable) {
        return;
    }
    // No manager has been created yet, so no interval has been set running.
    if (!_delayTimer || !_delayTimer->IsFinish()) {
        return;
    }
    Engine::Log::Info("Vibration!");
    Engine::Services::Services::Haptics().Play(kind);
    // Only a played pulse restarts the interval. With 0.16 s, a request 0.10 s after a pulse is
    // dropped without prolonging the wait, so one at 0.20 s can play.
    _delayTimer->Reload();
}

void VibrationManager::ChangeTime(float time) {
    if (!std::isfinite(time)) {
        Engine::ContractFailed("VibrationManager::ChangeTime: {} is not a number of seconds", time);
        return;
    }
    if (!_delayTimer) {
        Engine::ContractFailed("VibrationManager::ChangeTime before any VibrationManager was created; "
                               "create the manager first");
        return;
    }
    _delayTimer->ChangeInitTime(time);
}

void VibrationManager::CancelAll() {
    Engine::Services::Services::Haptics().CancelAll();
}

int VibrationManager::GetSDKLevel() {
    return Engine::Services::AppInfo::AndroidApiLevel().value_or(0);
}

Tq::EventManager::Events::Dispose::Container::DisposeContainer
VibrationManager::AddStateUpdated(std::function<void(bool)> handler) {
    auto& list = StateUpdated();
    return Tq::EventManager::Events::Dispose::Container::DisposeContainer(list, list.Add(std::move(handler)));
}

Tq::EventManager::Events::Handler::HandlerList<bool>& VibrationManager::StateUpdated() {
    // Built on first use and kept for the whole process; ResetRunState leaves its handlers in
    // place.
    static Tq::EventManager::Events::Handler::HandlerList<bool> list("VibrationManager.StateUpdated");
    return list;
}

void VibrationManager::ResetRunState() {
    _delayTimer.reset();
    _isActive = false;
    isVibrationAvailable = true;
}

void VibrationManager::Awake() {
    // A non-number interval would never run out and silence haptics for the run.
    if (!std::isfinite(_vibrationMinTime)) {
        Engine::ContractFailed("VibrationManager: _vibrationMinTime {} is not a number of seconds; using {}",
                               _vibrationMinTime, DefaultMinTime);
        _vibrationMinTime = DefaultMinTime;
    }
    // Replaces a timer left by an earlier manager, so the last one to wake sets the interval for
    // the run.
    _delayTimer.emplace(_vibrationMinTime);
    // Off Android there is no API level, and the haptics service answers for the device.
    const auto apiLevel = Engine::Services::AppInfo::AndroidApiLevel();
    // Tests the optional itself, not GetSDKLevel: that gives 0 off Android, and 0 <= 8 would turn
    // haptics off there. Level 8 is refused, level 9 passes.
    if (apiLevel && *apiLevel <= LastApiLevelWithoutHaptics) {
        isVibrationAvailable = false;
    }
}

void VibrationManager::Update() {
    if (_delayTimer && !_delayTimer->IsFinish()) {
        _delayTimer->Update(Engine::Time::DeltaTime());
    }
}

} // namespace Rampart::App::Haptics
