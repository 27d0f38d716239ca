#pragma once
// Input: what the player does with the pointer, the keyboard and the touch screen,
// polled by game code once per frame.
//
// The module owns the facade below, the InputState it reads and the InputEvent
// values fed into that state. The game only reads through Input; the window
// backend (SDL events) and tests inject events into an InputState, and the frame
// loop calls InputState::BeginFrame() at the top of each frame. The frame loop owns
// the running game's state and installs it; a test creates its own and installs it.
// Uses the engine's math and log only.
//
// Named virtual buttons map names to keys and mouse buttons; the project's settings
// file "ProjectSettings/Input" lists them (InputSettings.h).
//
// The mouse and touches are separate: the primary pointer of the game is mouse
// button 0 with MousePosition(); when the game runs on a touch screen, the backend
// is the one that drives those from the first finger.
//
// Reading with no state installed breaks the contract: it is logged once (and aborts
// in debug builds) and reads as "nothing pressed".

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

#include <string_view>

namespace Engine {

class InputState;

class Input {
public:
    // Makes `state` the one every read goes to; nullptr uninstalls. The state must
    // outlive its installation (its destructor uninstalls it). The earlier state
    // is not remembered: read Installed() first to put it back later.
    static void Install(InputState* state);
    static InputState* Installed();

    // Buttons 0 left, 1 right, 2 middle. Down/Up: only in the frame the change took effect.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels, y up from the bottom-left corner of the game's picture.
    static Vector2 MousePosition();
    // Wheel notches turned this frame.
    static Vector2 MouseScrollDelta();

    static int TouchCount();
    // `index` in [0, TouchCount()).
    static Touch GetTouch(int index);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Named virtual buttons (InputSettings.h, VirtualButton.h): held, pressed this
    // frame, released this frame. The first read of a state that has no buttons set
    // loads them from "ProjectSettings/Input", throwing JsonError when that file is
    // broken. An unknown name is a broken contract and reads as not pressed.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    // On by default; the game turns it off at boot.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
};

} // namespace Engine
