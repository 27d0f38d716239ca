#pragma once
// Haptics: the pulses a phone's haptics package offers, and the interface the game
// plays them through (reached by Services::Haptics()). See Services.h.

namespace Engine::Services {

enum class HapticKind {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    None,
};

class IHaptics {
public:
    virtual ~IHaptics() = default;

    // Whether this device can play pulses at all. May change when a device is plugged in.
    virtual bool IsAvailable() = 0;
    // Plays one pulse of `kind` (None plays nothing), never a plain long vibration in its
    // place. Does nothing when no device is available.
    virtual void Play(HapticKind kind) = 0;
    // Stops any pulse still running.
    virtual void CancelAll() = 0;
};

} // namespace Engine::Services
