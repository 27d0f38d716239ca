#pragma once
// Haptics: `VibrationManager`, the one gate that decides whether a haptic pulse plays
// (the player's saved switch, the device's support and a minimum interval between two
// pulses), and `Vibration`, the older facade that forwards a short "peek" pulse to a
// backend (Vibration.h).
//
// This folder owns the haptics switch "Vibration.enabled", kept directly in the
// engine's preferences store (outside the save system). It uses the engine's platform
// services, preferences, time and log, the core timers and the event bus's handler
// lists. Main thread only.

#include "core/events/DisposeContainer.h"
#include "core/events/HandlerList.h"
#include "core/timers/Timer.h"
#include "engine/objects/Behaviour.h"
#include "engine/services/Haptics.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Rampart::App::Haptics {

// A scene component whose state is static: one gate for the run, whichever object
// carries it. Its per-frame handler runs the interval down, so the interval runs only
// while that object is active.
class VibrationManager : public Engine::Behaviour {
public:
    // Set in the editor: the minimum interval between two pulses, scaled seconds.
    float _vibrationMinTime = 0.16f;

    static constexpr std::string_view PrefsKey = "Vibration.enabled";

    // The int under PrefsKey, 1 = on; 1 on a fresh install.
    static int VibrationEnabledPersistent();
    static void SetVibrationEnabledPersistent(int value);
    // VibrationEnabledPersistent() == 1.
    static bool VibrateEnabled();

    // The start-up hook, run once after the first scene has loaded: pulses follow the
    // saved switch from then on.
    static void Init();
    // The player's toggle: saves the switch, applies it, then raises StateUpdated.
    static void SetActive(bool state);
    // One pulse of `kind` when the switch is on, the device supports pulses and the
    // interval since the last pulse has run out; otherwise nothing (not queued).
    static void Vibrate(Engine::Services::HapticKind kind);
    // A new interval of `time` seconds that starts now. Refused (broken contract) when
    // `time` is not finite, or before any manager was created (there is no timer yet).
    static void ChangeTime(float time);
    static void CancelAll();
    // The Android API level; 0 off Android.
    static int GetSDKLevel();

    // StateUpdated: heard with the new switch value after each SetActive.
    [[nodiscard]] static Tq::EventManager::Events::Dispose::Container::DisposeContainer
    AddStateUpdated(std::function<void(bool)> handler);

    static bool IsActive() { return _isActive; }
    static bool IsVibrationAvailable() { return isVibrationAvailable; }
    // Forgets the run's state (switch applied, availability, timer), as at process start.
    // For tests, which run many "runs" in one process.
    static void ResetRunState();

    void Awake() override;
    void Update() override;

private:
    static inline std::optional<Core::Timers::Timer> _delayTimer;
    static inline bool _isActive = false;
    static inline bool isVibrationAvailable = true;
    static Tq::EventManager::Events::Handler::HandlerList<bool>& StateUpdated();
};

} // namespace Rampart::App::Haptics
