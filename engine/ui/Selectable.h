#pragma once
// `Selectable`: the base of the controls that take input (buttons, sliders). A
// control takes input only while it is active and enabled, its own `Interactable`
// switch is on, and every canvas group that counts above it is interactable too
// (`IsInteractable`), so a popup's group can switch off all its buttons at once.
// Waking installs the pointer delivery (UiPointerEvents.h) that reaches it.

#include "engine/objects/Behaviour.h"

namespace Engine {

class Selectable : public Behaviour {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    // The switch and the canvas groups (see above), whether or not the control is
    // active right now.
    bool IsInteractable() const;
    // Active and enabled, and interactable: whether input reaches it now.
    bool TakesInput() const { return IsActiveAndEnabled() && IsInteractable(); }

    void Awake() override;

protected:
    Selectable() = default;

private:
    bool _interactable = true;
};

} // namespace Engine
