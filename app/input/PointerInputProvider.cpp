#include "app/input/PointerInputProvider.h"

#include "engine/input/Input.h"

namespace Rampart::App::Input {

void PointerInputProvider::Update() {
    if (!IsActive()) {
        return;
    }
    if (Engine::Input::GetMouseButtonDown(0)) {
        OnPonterDown();
    } else if (Engine::Input::GetMouseButtonUp(0)) {
        ClearInput();
    }
    // On the press frame this samples a second time, so Delta starts at (0, 0).
    if (IsPointerDown) {
        UpdateValue();
    }
}

void PointerInputProvider::OnPonterDown() {
    IsPointerDown = true;
    UpdateValue();
    InvokeStateChangedAction();
}

void PointerInputProvider::UpdateValue() {
    PreviousValue = Value;
    Value = Engine::Input::MousePosition();
}

} // namespace Rampart::App::Input
