#include "app/input/PointerInputProvider.h"

#include "engine/input/Input.h"

namespace Rampart::App::Input {

void PointerInputProvider::Update() {
    // On the press frame this samples a second time, so Delta starts at (0, 0).
    FollowPrimaryPointer();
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
