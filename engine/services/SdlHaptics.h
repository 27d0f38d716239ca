#pragma once
// The desktop haptics: a rumble on the first SDL haptic device that can rumble (a game
// pad's motors), strength and length by pulse kind. With no such device every call
// does nothing. The device is looked for on first use, and again while none is found.

#include "engine/services/Haptics.h"

namespace Engine::Services {

class SdlHaptics final : public IHaptics {
public:
    SdlHaptics() = default;
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    bool IsAvailable() override;
    void Play(HapticKind kind) override;
    void CancelAll() override;

    // Rumble strength (0..1) and length (milliseconds) of a pulse kind; 0 for None.
    struct Rumble {
        float Strength = 0.0f;
        unsigned int Milliseconds = 0;
    };
    static Rumble RumbleOf(HapticKind kind);

private:
    bool TryOpen();

    // SDL_Haptic*, kept opaque so the header stays free of SDL.
    void* _device = nullptr;
    bool _subsystemStarted = false;
};

} // namespace Engine::Services
