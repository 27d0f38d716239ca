#pragma once
// The input of one frame: pointer buttons and position, wheel, keys and touches,
// built from the events injected since the previous frame.
//
// Events wait in a queue until the frame loop calls BeginFrame(), so every read in
// a frame sees the same state. A control changes at most once per frame: when a
// queued event would undo a change already made this frame (a release of a key
// pressed this frame, a finger lifted in the frame it touched down), that event and
// everything queued after it wait for the next frame. A quick tap is therefore seen
// as "down" in one frame and "up" in the next, and the order of events is kept.
//
// Main thread only. The queue and the touch table are reserved up front, so an
// idle or busy frame allocates nothing.

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/input/VirtualButton.h"
#include "engine/math/Vector2.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <string_view>
#include <vector>

namespace Engine {

class InputState {
public:
    static constexpr int MouseButtonCount = 3;
    // Touches past this many fingers are ignored until one lifts.
    static constexpr int MaxTouches = 10;

    InputState();
    // Uninstalls itself from the Input facade when it is the installed state.
    ~InputState();
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    // Queues one event; it takes effect at a later BeginFrame(). Key repeats, keys
    // the backend could not map (None) and pointer buttons past 2 are dropped here.
    void Inject(const InputEvent& event);

    // Starts a frame: forgets last frame's transitions, then applies queued events
    // in order (see the header comment for the ones held back). The frame loop
    // calls it once per frame before anything reads input.
    void BeginFrame();

    // Number of events still waiting for a BeginFrame().
    int QueuedEventCount() const { return static_cast<int>(_queue.size()); }

    // Buttons 0 left, 1 right, 2 middle. "Down" and "Up" are true only in the one
    // frame in which the press or release took effect.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    // Last known pointer position: screen pixels, y up from the bottom-left.
    Vector2 MousePosition() const { return _mousePosition; }
    // Wheel notches turned during this frame (x right, y away from the user).
    Vector2 MouseScrollDelta() const { return _scrollDelta; }

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;

    // Touches of this frame, oldest finger first. With multi-touch off only the
    // first finger is tracked; fingers that land while it is down are ignored for
    // their whole life.
    int TouchCount() const { return _touchCount; }
    // The touch at `index` in [0, TouchCount()); valid until the next BeginFrame().
    Touch GetTouch(int index) const;

    // Named virtual buttons. The set is replaced whole; the Input facade fills it from
    // the project's settings file on the first read when nothing has set it.
    void SetVirtualButtons(std::vector<VirtualButton> buttons);
    bool HasVirtualButtons() const { return _virtualButtonsSet; }
    // A button is held while any of its controls is held. "Down" is true in the frame
    // it went from no control held to one held, "Up" in the frame the last one let go;
    // pressing a second control of a held button is no new press. Asking about a name
    // that no button has is a broken contract and reads as not pressed.
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    bool MultiTouchEnabled() const { return _multiTouchEnabled; }
    // Switching off while several fingers are down keeps only the oldest one; the
    // others vanish without an Ended phase (the game switches it off at boot).
    void SetMultiTouchEnabled(bool enabled);

private:
    bool TryApply(const InputEvent& event);
    bool TryApplyButton(int button, bool pressed);
    bool TryApplyKey(KeyCode key, bool pressed);
    bool TryApplyTouchBegan(int fingerId, Vector2 position);
    bool TryApplyTouchMoved(int fingerId, Vector2 position);
    bool TryApplyTouchFinished(int fingerId, Vector2 position, TouchPhase phase);
    int FindTouch(int fingerId) const;
    void RemoveFinishedTouches();
    const VirtualButton* FindButton(std::string_view name) const;
    // Held now, and held before this frame's changes.
    bool IsButtonHeld(const VirtualButton& button) const;
    bool WasButtonHeld(const VirtualButton& button) const;

    std::vector<InputEvent> _queue;

    std::bitset<MouseButtonCount> _buttonsHeld;
    std::bitset<MouseButtonCount> _buttonsDown;
    std::bitset<MouseButtonCount> _buttonsUp;
    Vector2 _mousePosition;
    Vector2 _scrollDelta;

    std::bitset<KeyCodeCount> _keysHeld;
    std::bitset<KeyCodeCount> _keysDown;
    std::bitset<KeyCodeCount> _keysUp;

    std::array<Touch, MaxTouches> _touches{};
    int _touchCount = 0;
    bool _multiTouchEnabled = true;

    std::vector<VirtualButton> _virtualButtons;
    bool _virtualButtonsSet = false;
};

} // namespace Engine
