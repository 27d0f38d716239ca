/*
 * Plays pulse kinds as rumbles on an SDL haptic device. Play turns the kind into a strength and a
 * length; both it and IsAvailable go through TryOpen, which starts the haptic subsystem, opens a
 * device and reuses it until a rumble fails. The destructor gives back what TryOpen acquired.
 */
#include "engine/services/SdlHaptics.h"

#include "engine/log/Log.h"

#include <SDL.h>

namespace Engine::Services {

namespace {

SDL_Haptic* AsDevice(void* device) {
    return static_cast<SDL_Haptic*>(device);
}

} // namespace

SdlHaptics::~SdlHaptics() {
    // The window's shutdown may already have stopped SDL as a whole, device included.
    if (_subsystemStarted && SDL_WasInit(SDL_INIT_HAPTIC) != 0) {
        // The device is closed first, while the subsystem it belongs to is still running.
        if (_device != nullptr) {
            SDL_HapticClose(AsDevice(_device));
        }
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

SdlHaptics::Rumble SdlHaptics::RumbleOf(HapticKind kind) {
    switch (kind) {
    case HapticKind::Selection:
        return {0.2f, 20};
    case HapticKind::LightImpact:
        return {0.3f, 30};
    case HapticKind::MediumImpact:
        return {0.5f, 40};
    case HapticKind::HeavyImpact:
        return {0.8f, 50};
    case HapticKind::Success:
        return {0.5f, 80};
    case HapticKind::Warning:
        return {0.7f, 100};
    case HapticKind::Failure:
        return {0.9f, 140};
    case HapticKind::None:
        break;
    }
    // The zero length makes Play return early.
    return {};
}

bool SdlHaptics::TryOpen() {
    if (_device != nullptr) {
        return true;
    }
    // SDL counts subsystem starts, so the flag limits repeated searches to one start, matched by
    // the one quit in the destructor. A failed start leaves it false and is tried again on the
    // next call.
    if (!_subsystemStarted) {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
            return false;
        }
        _subsystemStarted = true;
    }
    const int count = SDL_NumHaptics();
    for (int index = 0; index < count; ++index) {
        SDL_Haptic* device = SDL_HapticOpen(index);
        if (device == nullptr) {
            continue;
        }
        // SDL needs the rumble initialised before it can be played; a device that fails either
        // test is closed below and the search goes on.
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
            _device = device;
            Log::Info("Haptics: rumble on '{}'", SDL_HapticName(index) ? SDL_HapticName(index) : "?");
            return true;
        }
        SDL_HapticClose(device);
    }
    return false;
}

bool SdlHaptics::IsAvailable() {
    return TryOpen();
}

void SdlHaptics::Play(HapticKind kind) {
    const Rumble rumble = RumbleOf(kind);
    // The length is tested first, so a None pulse does not start SDL or open a device.
    if (rumble.Milliseconds == 0 || !TryOpen()) {
        return;
    }
    if (SDL_HapticRumblePlay(AsDevice(_device), rumble.Strength, rumble.Milliseconds) != 0) {
        // A pad pulled out mid-run: forget it and look again next time.
        SDL_HapticClose(AsDevice(_device));
        _device = nullptr;
    }
}

void SdlHaptics::CancelAll() {
    if (_device != nullptr) {
        SDL_HapticRumbleStop(AsDevice(_device));
    }
}

} // namespace Engine::Services
