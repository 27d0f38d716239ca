/*
 * Sorts each press into a click or a drag start: pointer down resets the state, drag events add up
 * time, and pointer up decides.
 */
#include "ui/widgets/InputActionHandler.h"

#include "engine/time/Time.h"
#include "engine/ui/UiPointerEvents.h"

namespace Rampart::UI::Widgets {

void InputActionHandler::Awake() {
    Engine::UiPointerEvents::EnsureInstalled();
}

void InputActionHandler::OnClicked() {
    if (_canClicked && Active) {
        Clicked.Invoke();
    }
}

void InputActionHandler::OnBeginDrag() {
    if (Active) {
        DragStarted.Invoke();
    }
}

void InputActionHandler::OnPointerDown(const Engine::PointerEventData& eventData) {
    (void)eventData;
    _holdingTime = 0.0f;
    _isHold = false;
    _isPointerDown = true;
}

void InputActionHandler::OnDrag(const Engine::PointerEventData& eventData) {
    (void)eventData;
    if (!_isPointerDown) {
        return;
    }
    _holdingTime += Engine::Time::DeltaTime();
    // With a threshold of 0.25 s and frames of 0.1 s, the third drag event starts the hold. The
    // flag is set even while Active is off, so that press cannot end as a click.
    if (!_isHold && _holdingTime > _holdTimeThreshold) {
        _isHold = true;
        OnBeginDrag();
    }
}

void InputActionHandler::OnPointerUp(const Engine::PointerEventData& eventData) {
    (void)eventData;
    if (_isPointerDown && !_isHold) {
        OnClicked();
    }
    _isPointerDown = false;
}

} // namespace Rampart::UI::Widgets
