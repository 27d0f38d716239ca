#include "engine/input/InputState.h"

#include "engine/input/Input.h"
#include "engine/log/Contract.h"

#include <utility>

namespace Engine {
namespace {

// A generous frame's worth: a fast drag on a high-rate mouse plus a burst of keys.
constexpr std::size_t ReservedQueueLength = 256;

bool IsFinished(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

bool IsValidButton(int button) {
    return button >= 0 && button < InputState::MouseButtonCount;
}

bool CheckButton(int button) {
    if (IsValidButton(button)) {
        return true;
    }
    ContractFailed("Input: mouse button {0} does not exist; use 0 (left), 1 (right) or 2 (middle)", button);
    return false;
}

// None is a legitimate "no key" and reads as not pressed; a value from outside the
// enumeration is a caller's bug.
bool CheckKey(KeyCode key) {
    if (IsValidKey(key)) {
        return true;
    }
    if (key == KeyCode::None) {
        return false;
    }
    ContractFailed("Input: key code {0} is not a KeyCode; it lies outside the enumeration",
                   static_cast<int>(key));
    return false;
}

// One button or key. Returns false when the change would undo this frame's change
// of the same control. A press of a held control or a release of a free one changes
// nothing: the backend may lose an event while the window is out of focus, and the
// state must recover on the next real press.
template <std::size_t Count>
bool TryApplyTransition(std::bitset<Count>& held, std::bitset<Count>& down, std::bitset<Count>& up,
                        std::size_t index, bool pressed) {
    if (pressed) {
        if (up[index]) {
            return false;
        }
        if (!held[index]) {
            held[index] = true;
            down[index] = true;
        }
        return true;
    }
    if (down[index]) {
        return false;
    }
    if (held[index]) {
        held[index] = false;
        up[index] = true;
    }
    return true;
}

} // namespace

InputState::InputState() {
    _queue.reserve(ReservedQueueLength);
}

InputState::~InputState() {
    if (Input::Installed() == this) {
        Input::Install(nullptr);
    }
}

void InputState::Inject(const InputEvent& event) {
    switch (event.Type) {
    case InputEventType::KeyPressed:
    case InputEventType::KeyReleased:
        if (event.IsRepeat || !IsValidKey(event.Key)) {
            return;
        }
        break;
    case InputEventType::PointerPressed:
    case InputEventType::PointerReleased:
        // Side buttons of many-button mice are not part of the game's input.
        if (!IsValidButton(event.Button)) {
            return;
        }
        break;
    default:
        break;
    }
    _queue.push_back(event);
}

void InputState::BeginFrame() {
    _buttonsDown.reset();
    _buttonsUp.reset();
    _keysDown.reset();
    _keysUp.reset();
    _scrollDelta = Vector2::Zero();
    RemoveFinishedTouches();
    for (int i = 0; i < _touchCount; ++i) {
        _touches[i].Phase = TouchPhase::Stationary;
        _touches[i].DeltaPosition = Vector2::Zero();
    }

    // The first queued event always applies, as last frame's transitions were just
    // forgotten: a burst of taps drains at one tap per frame and never stalls.
    std::size_t applied = 0;
    while (applied < _queue.size() && TryApply(_queue[applied])) {
        ++applied;
    }
    _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(applied));
}

bool InputState::TryApply(const InputEvent& event) {
    switch (event.Type) {
    case InputEventType::PointerMoved:
        _mousePosition = event.Position;
        return true;
    case InputEventType::PointerPressed:
    case InputEventType::PointerReleased: {
        bool pressed = event.Type == InputEventType::PointerPressed;
        if (!TryApplyButton(event.Button, pressed)) {
            return false;
        }
        _mousePosition = event.Position;
        return true;
    }
    case InputEventType::TouchBegan:
        return TryApplyTouchBegan(event.FingerId, event.Position);
    case InputEventType::TouchMoved:
        return TryApplyTouchMoved(event.FingerId, event.Position);
    case InputEventType::TouchEnded:
        return TryApplyTouchFinished(event.FingerId, event.Position, TouchPhase::Ended);
    case InputEventType::TouchCanceled:
        return TryApplyTouchFinished(event.FingerId, event.Position, TouchPhase::Canceled);
    case InputEventType::KeyPressed:
        return TryApplyKey(event.Key, true);
    case InputEventType::KeyReleased:
        return TryApplyKey(event.Key, false);
    case InputEventType::Wheel:
        _scrollDelta += event.ScrollDelta;
        return true;
    }
    return true;
}

bool InputState::TryApplyButton(int button, bool pressed) {
    return TryApplyTransition(_buttonsHeld, _buttonsDown, _buttonsUp, static_cast<std::size_t>(button),
                              pressed);
}

bool InputState::TryApplyKey(KeyCode key, bool pressed) {
    return TryApplyTransition(_keysHeld, _keysDown, _keysUp, static_cast<std::size_t>(key), pressed);
}

bool InputState::TryApplyTouchBegan(int fingerId, Vector2 position) {
    int existing = FindTouch(fingerId);
    if (existing >= 0) {
        // The same finger landing again in the frame it lifted: show the lift first.
        if (IsFinished(_touches[existing].Phase)) {
            return false;
        }
        // A second "began" for a live finger is a backend hiccup; keep the touch.
        return TryApplyTouchMoved(fingerId, position);
    }
    bool full = _touchCount == MaxTouches || (!_multiTouchEnabled && _touchCount > 0);
    if (full) {
        // When a finger lifted this frame its slot frees up next frame: wait for it.
        // Otherwise the new finger is never tracked, and so its later events are ignored.
        for (int i = 0; i < _touchCount; ++i) {
            if (IsFinished(_touches[i].Phase)) {
                return false;
            }
        }
        return true;
    }
    _touches[_touchCount] = Touch{fingerId, position, Vector2::Zero(), TouchPhase::Began};
    ++_touchCount;
    return true;
}

bool InputState::TryApplyTouchMoved(int fingerId, Vector2 position) {
    int index = FindTouch(fingerId);
    if (index < 0 || IsFinished(_touches[index].Phase)) {
        return true;
    }
    Touch& touch = _touches[index];
    if (touch.Phase != TouchPhase::Began) {
        touch.DeltaPosition += position - touch.Position;
        touch.Phase = TouchPhase::Moved;
    }
    touch.Position = position;
    return true;
}

bool InputState::TryApplyTouchFinished(int fingerId, Vector2 position, TouchPhase phase) {
    int index = FindTouch(fingerId);
    if (index < 0 || IsFinished(_touches[index].Phase)) {
        return true;
    }
    Touch& touch = _touches[index];
    if (touch.Phase == TouchPhase::Began) {
        return false;
    }
    touch.DeltaPosition += position - touch.Position;
    touch.Position = position;
    touch.Phase = phase;
    return true;
}

int InputState::FindTouch(int fingerId) const {
    for (int i = 0; i < _touchCount; ++i) {
        if (_touches[i].FingerId == fingerId) {
            return i;
        }
    }
    return -1;
}

// Compacts the table, keeping the remaining fingers in the order they landed.
void InputState::RemoveFinishedTouches() {
    int kept = 0;
    for (int i = 0; i < _touchCount; ++i) {
        if (!IsFinished(_touches[i].Phase)) {
            _touches[kept++] = _touches[i];
        }
    }
    _touchCount = kept;
}

bool InputState::GetMouseButton(int button) const {
    return CheckButton(button) && _buttonsHeld[static_cast<std::size_t>(button)];
}

bool InputState::GetMouseButtonDown(int button) const {
    return CheckButton(button) && _buttonsDown[static_cast<std::size_t>(button)];
}

bool InputState::GetMouseButtonUp(int button) const {
    return CheckButton(button) && _buttonsUp[static_cast<std::size_t>(button)];
}

bool InputState::GetKey(KeyCode key) const {
    return CheckKey(key) && _keysHeld[static_cast<std::size_t>(key)];
}

bool InputState::GetKeyDown(KeyCode key) const {
    return CheckKey(key) && _keysDown[static_cast<std::size_t>(key)];
}

bool InputState::GetKeyUp(KeyCode key) const {
    return CheckKey(key) && _keysUp[static_cast<std::size_t>(key)];
}

Touch InputState::GetTouch(int index) const {
    if (index < 0 || index >= _touchCount) {
        ContractFailed("Input: touch {0} requested while {1} touches are down; indices lie in "
                       "[0, TouchCount()), so check TouchCount() first",
                       index, _touchCount);
        return Touch{};
    }
    return _touches[index];
}

void InputState::SetMultiTouchEnabled(bool enabled) {
    _multiTouchEnabled = enabled;
    if (!enabled && _touchCount > 1) {
        _touchCount = 1;
    }
}

void InputState::SetVirtualButtons(std::vector<VirtualButton> buttons) {
    _virtualButtons = std::move(buttons);
    _virtualButtonsSet = true;
}

const VirtualButton* InputState::FindButton(std::string_view name) const {
    for (const VirtualButton& button : _virtualButtons) {
        if (button.Name == name) {
            return &button;
        }
    }
    ContractFailed("Input: no virtual button is named \"{0}\"; add it to ProjectSettings/Input.json", name);
    return nullptr;
}

bool InputState::IsButtonHeld(const VirtualButton& button) const {
    for (KeyCode key : button.Keys) {
        if (IsValidKey(key) && _keysHeld[static_cast<std::size_t>(key)]) {
            return true;
        }
    }
    for (int mouseButton : button.MouseButtons) {
        if (IsValidButton(mouseButton) && _buttonsHeld[static_cast<std::size_t>(mouseButton)]) {
            return true;
        }
    }
    return false;
}

// A control changes at most once per frame, so one that went down this frame was free
// before it, and one that went up was held.
bool InputState::WasButtonHeld(const VirtualButton& button) const {
    for (KeyCode key : button.Keys) {
        auto index = static_cast<std::size_t>(key);
        if (IsValidKey(key) && ((_keysHeld[index] && !_keysDown[index]) || _keysUp[index])) {
            return true;
        }
    }
    for (int mouseButton : button.MouseButtons) {
        auto index = static_cast<std::size_t>(mouseButton);
        if (IsValidButton(mouseButton) &&
            ((_buttonsHeld[index] && !_buttonsDown[index]) || _buttonsUp[index])) {
            return true;
        }
    }
    return false;
}

bool InputState::GetButton(std::string_view name) const {
    const VirtualButton* button = FindButton(name);
    return button != nullptr && IsButtonHeld(*button);
}

bool InputState::GetButtonDown(std::string_view name) const {
    const VirtualButton* button = FindButton(name);
    return button != nullptr && IsButtonHeld(*button) && !WasButtonHeld(*button);
}

bool InputState::GetButtonUp(std::string_view name) const {
    const VirtualButton* button = FindButton(name);
    return button != nullptr && !IsButtonHeld(*button) && WasButtonHeld(*button);
}

} // namespace Engine
