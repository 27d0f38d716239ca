#pragma once
// `PointerRouter`: the rules by which the window's mouse and fingers reach the game,
// kept apart from SDL so that headless tests hold them to account. Positions arrive
// as the window system reports them (see Letterbox.h) and go into an `InputState` in
// picture coordinates:
// - a press or a finger landing in the letterbox bars is dropped; a release of a
//   press the game saw always arrives, wherever the pointer is by then, so no button
//   stays down; motion outside the picture stays on its edge;
// - the first finger down also drives pointer button 0, as on a phone, unless the
//   mouse already holds it (and the mouse's button 0 waits while a finger holds it);
// - an event the raw observer took (`observed`) starts nothing, but still ends what
//   the game saw begin.
// SdlWindow drops SDL's mouse events made up from touches before they reach here.
// Uses the engine's input and the letterbox maths. Allocates nothing.

#include "engine/input/InputState.h"
#include "engine/math/Vector2.h"
#include "engine/platform/Letterbox.h"

#include <array>
#include <bitset>
#include <cstdint>

namespace Engine {

class PointerRouter {
public:
    // The window's current size and drawable size; set before routing its events.
    void SetSurface(const Letterbox::Surface& surface) { _surface = surface; }
    const Letterbox::Surface& Surface() const { return _surface; }

    // Mouse positions are whole screen points, each naming a pixel of the window.
    void MouseMoved(int x, int y, bool observed, InputState& input);
    // `button` as the engine numbers it (0 left, 1 right, 2 middle).
    void MouseButton(int button, bool pressed, int x, int y, bool observed, InputState& input);

    // Fingers are named by the device and finger ids the window system gives; their
    // positions are normalised to the window, 0 to 1 on each axis, y down.
    void FingerDown(int64_t device, int64_t finger, Vector2 normalised, bool observed, InputState& input);
    void FingerMoved(int64_t device, int64_t finger, Vector2 normalised, bool observed, InputState& input);
    void FingerUp(int64_t device, int64_t finger, Vector2 normalised, InputState& input);

private:
    // A finger being tracked, under the small id (its slot) the engine sees.
    struct Finger {
        int64_t Device = 0;
        int64_t Id = 0;
        bool Down = false;
    };

    Letterbox::PicturePoint FromMouse(int x, int y) const;
    Letterbox::PicturePoint FromFinger(Vector2 normalised) const;
    int FindFinger(int64_t device, int64_t finger) const;
    int FreeFingerSlot() const;

    Letterbox::Surface _surface;
    // Fingers past the input state's limit are never tracked, so they need no slot.
    std::array<Finger, InputState::MaxTouches> _fingers{};
    // The slot of the finger that drives pointer button 0; -1 while none does.
    int _pointerFinger = -1;
    std::bitset<InputState::MouseButtonCount> _buttonsHeld;
};

} // namespace Engine
