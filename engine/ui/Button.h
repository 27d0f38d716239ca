#pragma once
// `Button`: a control that raises `OnClick` when pressed. The pointer system calls
// `Press` for a click released over it (OnPointerClick, UiPointerEvents.h); tests and
// code that simulate a tap call it too. A press of a button that does not take input
// (inactive, disabled, not interactable, or under a non-interactable group) does
// nothing.

#include "engine/input/PointerEventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class Button final : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> OnClick;

    void Press();

    void OnPointerClick(const PointerEventData& eventData) override;

    std::string TypeName() const override { return "Button"; }
};

} // namespace Engine
