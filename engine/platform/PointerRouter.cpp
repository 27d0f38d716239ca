/*
 * Turns mouse and finger reports into events injected into an `InputState`, with positions mapped
 * through the letterbox by the current surface. What is held between calls decides what passes: a
 * press or landing is recorded when it is let through, and a release or lift counts only if its
 * start was recorded. Mouse and fingers share pointer button 0, so each checks that the other does
 * not hold it before pressing.
 */
#include "engine/platform/PointerRouter.h"

#include "engine/input/InputEvent.h"

#include <cstddef>

namespace Engine {

Letterbox::PicturePoint PointerRouter::FromMouse(int x, int y) const {
    // The centre of the pixel the mouse names.
    return Letterbox::ToPicture(Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f),
                                _surface);
}

// Finger positions are continuous, so they get no half-pixel shift as the mouse does: 0.5 across a
// window 900 points wide is 450.
Letterbox::PicturePoint PointerRouter::FromFinger(Vector2 normalised) const {
    return Letterbox::ToPicture(Vector2(normalised.x * static_cast<float>(_surface.WindowWidth),
                                        normalised.y * static_cast<float>(_surface.WindowHeight)),
                                _surface);
}

int PointerRouter::FindFinger(int64_t device, int64_t finger) const {
    for (int slot = 0; slot < static_cast<int>(_fingers.size()); ++slot) {
        const Finger& tracked = _fingers[static_cast<size_t>(slot)];
        // A lifted finger's slot keeps its old ids, so `Down` must be tested too.
        if (tracked.Down && tracked.Device == device && tracked.Id == finger) {
            return slot;
        }
    }
    return -1;
}

// Picks the lowest free slot, so the ids the game sees are reused; -1 when all are taken.
int PointerRouter::FreeFingerSlot() const {
    for (int slot = 0; slot < static_cast<int>(_fingers.size()); ++slot) {
        if (!_fingers[static_cast<size_t>(slot)].Down) {
            return slot;
        }
    }
    return -1;
}

void PointerRouter::MouseMoved(int x, int y, bool observed, InputState& input) {
    // While a finger is the pointer, the mouse would only make it jump.
    if (observed || _pointerFinger >= 0) {
        return;
    }
    input.Inject(InputEvent::PointerMoved(FromMouse(x, y).Position));
}

void PointerRouter::MouseButton(int button, bool pressed, int x, int y, bool observed, InputState& input) {
    // Side buttons have no place in the input state, which drops them anyway.
    if (button < 0 || button >= InputState::MouseButtonCount) {
        return;
    }
    auto index = static_cast<size_t>(button);
    Letterbox::PicturePoint point = FromMouse(x, y);
    if (pressed) {
        // A repeated press of a held button is dropped as well, so each press the game sees is
        // paired with one release.
        if (observed || !point.Inside || _buttonsHeld[index] || (button == 0 && _pointerFinger >= 0)) {
            return;
        }
        _buttonsHeld[index] = true;
        input.Inject(InputEvent::PointerPressed(button, point.Position));
        return;
    }
    // No recorded press means the game never saw one, so its release is dropped too. `observed` is
    // deliberately not consulted here.
    if (!_buttonsHeld[index]) {
        return;
    }
    _buttonsHeld[index] = false;
    input.Inject(InputEvent::PointerReleased(button, point.Position));
}

void PointerRouter::FingerDown(int64_t device, int64_t finger, Vector2 normalised, bool observed,
                               InputState& input) {
    Letterbox::PicturePoint point = FromFinger(normalised);
    // A finger that lands in the bars, or that the observer took, is never tracked,
    // so its motion and lift are dropped with it.
    int slot = FreeFingerSlot();
    // The last test drops a second landing of a finger already tracked, which would otherwise fill
    // two slots.
    if (slot < 0 || observed || !point.Inside || FindFinger(device, finger) >= 0) {
        return;
    }
    _fingers[static_cast<size_t>(slot)] = Finger{device, finger, true};
    input.Inject(InputEvent::TouchBegan(slot, point.Position));
    // Decided only on landing. If fingers in slots 0 and 1 are down and slot 0 lifts, slot 1 stays
    // a plain touch; the next finger to land takes slot 0 and becomes the pointer.
    if (_pointerFinger < 0 && !_buttonsHeld[0]) {
        _pointerFinger = slot;
        input.Inject(InputEvent::PointerPressed(0, point.Position));
    }
}

void PointerRouter::FingerMoved(int64_t device, int64_t finger, Vector2 normalised, bool observed,
                                InputState& input) {
    int slot = FindFinger(device, finger);
    // An observed motion is skipped but the finger stays tracked, so later motion and the lift
    // still arrive.
    if (slot < 0 || observed) {
        return;
    }
    Vector2 position = FromFinger(normalised).Position;
    input.Inject(InputEvent::TouchMoved(slot, position));
    if (slot == _pointerFinger) {
        input.Inject(InputEvent::PointerMoved(position));
    }
}

void PointerRouter::FingerUp(int64_t device, int64_t finger, Vector2 normalised, InputState& input) {
    int slot = FindFinger(device, finger);
    if (slot < 0) {
        return;
    }
    Vector2 position = FromFinger(normalised).Position;
    input.Inject(InputEvent::TouchEnded(slot, position));
    _fingers[static_cast<size_t>(slot)].Down = false;
    // Frees button 0 for the mouse or the next finger to land.
    if (slot == _pointerFinger) {
        input.Inject(InputEvent::PointerReleased(0, position));
        _pointerFinger = -1;
    }
}

} // namespace Engine
