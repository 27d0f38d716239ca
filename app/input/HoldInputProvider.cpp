/*
 * Turns a press into an immediate tap, followed by either a second tap on a short release or a
 * growing Value once the press reaches the tap duration. Each frame handles press, hold and
 * release in that order, so the timer is reset before time is added.
 */
#include "app/input/HoldInputProvider.h"

#include "app/input/InputConfig.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace Rampart::App::Input {

void HoldInputProvider::Update() {
    if (!IsActive()) {
        return;
    }
    if (Engine::Input::GetMouseButtonDown(0)) {
        OnPonterDown();
    }
    if (Engine::Input::GetMouseButton(0)) {
        _pressedTime += Engine::Time::DeltaTime();
        if (_pressedTime < minumumTapDuration) {
            return;
        }
        _isHeld = true;
    }
    if (Engine::Input::GetMouseButtonUp(0)) {
        OnPointerUp();
    }
    // Both release paths leave _isHeld false, so a Value just cleared does not grow again here.
    UpdateValue();
}

void HoldInputProvider::OnPonterDown() {
    _isHeld = false;
    _pressedTime = 0.0f;
    IsPointerDown = true;
    OnTap();
}

void HoldInputProvider::UpdateValue() {
    if (!_isHeld) {
        return;
    }
    StopTap();
    Value += InputConfig::Instance().Sensetivity * _holdSensetivityMultiplier;
}

void HoldInputProvider::ClearInput() {
    TapInputProvider::ClearInput();
    _isHeld = false;
}

void HoldInputProvider::OnTap() {
    _isHeld = false;
    TapInputProvider::OnTap();
}

void HoldInputProvider::OnPointerUp() {
    if (_isHeld) {
        ClearInput();
        return;
    }
    OnTap();
}

} // namespace Rampart::App::Input
