#pragma once
// One raw input happening, as the window backend or a test hands it to an
// InputState. Events are plain values; build them with the named constructors.

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace Engine {

enum class InputEventType {
    PointerMoved,
    PointerPressed,
    PointerReleased,
    TouchBegan,
    TouchMoved,
    TouchEnded,
    TouchCanceled,
    KeyPressed,
    KeyReleased,
    Wheel,
};

// Positions are screen pixels with y up from the bottom-left corner: the backend
// flips the window system's y-down coordinates before it injects.
struct InputEvent {
    InputEventType Type = InputEventType::PointerMoved;
    int Button = 0;              // pointer events: 0 left, 1 right, 2 middle
    int FingerId = 0;            // touch events: the backend maps its finger ids onto small ints
    KeyCode Key = KeyCode::None; // key events
    bool IsRepeat = false;       // key presses: auto-repeat of a held key, never a new press
    Vector2 Position;            // pointer and touch events
    Vector2 ScrollDelta;         // wheel: notches, x to the right, y away from the user

    static constexpr InputEvent PointerMoved(Vector2 position) {
        InputEvent event = Of(InputEventType::PointerMoved);
        event.Position = position;
        return event;
    }
    static constexpr InputEvent PointerPressed(int button, Vector2 position) {
        InputEvent event = Of(InputEventType::PointerPressed);
        event.Button = button;
        event.Position = position;
        return event;
    }
    static constexpr InputEvent PointerReleased(int button, Vector2 position) {
        InputEvent event = Of(InputEventType::PointerReleased);
        event.Button = button;
        event.Position = position;
        return event;
    }
    static constexpr InputEvent TouchBegan(int fingerId, Vector2 position) {
        InputEvent event = Of(InputEventType::TouchBegan);
        event.FingerId = fingerId;
        event.Position = position;
        return event;
    }
    static constexpr InputEvent TouchMoved(int fingerId, Vector2 position) {
        InputEvent event = Of(InputEventType::TouchMoved);
        event.FingerId = fingerId;
        event.Position = position;
        return event;
    }
    static constexpr InputEvent TouchEnded(int fingerId, Vector2 position) {
        InputEvent event = Of(InputEventType::TouchEnded);
        event.FingerId = fingerId;
        event.Position = position;
        return event;
    }
    static constexpr InputEvent TouchCanceled(int fingerId, Vector2 position) {
        InputEvent event = Of(InputEventType::TouchCanceled);
        event.FingerId = fingerId;
        event.Position = position;
        return event;
    }
    static constexpr InputEvent KeyPressed(KeyCode key, bool isRepeat = false) {
        InputEvent event = Of(InputEventType::KeyPressed);
        event.Key = key;
        event.IsRepeat = isRepeat;
        return event;
    }
    static constexpr InputEvent KeyReleased(KeyCode key) {
        InputEvent event = Of(InputEventType::KeyReleased);
        event.Key = key;
        return event;
    }
    static constexpr InputEvent Wheel(Vector2 scrollDelta) {
        InputEvent event = Of(InputEventType::Wheel);
        event.ScrollDelta = scrollDelta;
        return event;
    }

private:
    static constexpr InputEvent Of(InputEventType type) {
        InputEvent event;
        event.Type = type;
        return event;
    }
};

} // namespace Engine
