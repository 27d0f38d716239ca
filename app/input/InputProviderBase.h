#pragma once
// Input: the template game's input providers and readers, and the tower game's pointer,
// module and joystick input.
//
// A provider turns the primary pointer (mouse button 0 and the pointer position; the
// first finger on a phone) into a value that game code polls each frame: a growing tap
// value, a hold value, a vertical swipe value, a 2D position or direction. A reader
// turns pointer and key gestures into commands. Providers of the template game, and
// the touch readers, act only while the template game loop is started.
//
// This folder owns those components, the commands and InputConfig. It uses the engine's
// input, time, routines, physics, camera and UI raycast, the event bus, the scriptable
// events, the configuration assets and the template game loop's state. Main thread only.
//
// `InputProviderBase<T>`: the common base: `Value`, `IsPointerDown`, the `OnStateChanged`
// event and the activity test.

#include "core/behaviours/Multicast.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"

namespace Rampart::App::Input {

// Whether the template game loop exists and its state handler says the game has
// started; false while either is missing.
bool IsTemplateGameStarted();

template <class T>
class InputProviderBase : public Engine::Behaviour {
public:
    T Value{};
    // The pointer is held for this provider.
    bool IsPointerDown = false;

    // Raised by ClearInput and wherever a provider reports a change.
    Core::Behaviours::Multicast<InputProviderBase> OnStateChanged;

    virtual void OnPonterDown() = 0;
    virtual void UpdateValue() = 0;
    // Value back to zero, not pressed, then OnStateChanged.
    virtual void ClearInput() {
        Value = T{};
        IsPointerDown = false;
        InvokeStateChangedAction();
    }
    virtual bool IsActive() { return IsTemplateGameStarted(); }

    void InvokeStateChangedAction() { OnStateChanged.Raise(); }

protected:
    // The frame of a provider that follows the held primary pointer: a press starts it,
    // a release clears it, and every frame it is held (the press frame too) samples it.
    void FollowPrimaryPointer() {
        if (!IsActive()) {
            return;
        }
        if (Engine::Input::GetMouseButtonDown(0)) {
            OnPonterDown();
        } else if (Engine::Input::GetMouseButtonUp(0)) {
            ClearInput();
        }
        if (IsPointerDown) {
            UpdateValue();
        }
    }
};

} // namespace Rampart::App::Input
