#pragma once
// `InputActionHandler`: tells a tap from a hold-and-drag on one interface element (a
// loot slot that can be tapped open or dragged away). A press that moves for longer
// than `_holdTimeThreshold` seconds of dragging raises `DragStarted` once; a press
// released before that raises `Clicked`. A press held still never becomes a hold,
// however long: only drag events (the pointer moving) add time. `Active` off silences
// both events.

#include "engine/input/PointerEventHandlers.h"
#include "engine/objects/Behaviour.h"
#include "engine/ui/UiEvent.h"

namespace Rampart::UI::Widgets {

class InputActionHandler final : public Engine::Behaviour,
                                 public Engine::IPointerDownHandler,
                                 public Engine::IPointerUpHandler,
                                 public Engine::IDragHandler {
public:
    // Set in the editor.
    float _holdTimeThreshold = 0.0f; // seconds of dragging
    bool _canClicked = true;

    bool Active = true;
    Engine::UiEvent<> Clicked;
    Engine::UiEvent<> DragStarted;

    // Raise the events under the same switches as a gesture does.
    void OnClicked();
    void OnBeginDrag();

    void Awake() override;
    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;

    std::string TypeName() const override { return "InputActionHandler"; }

private:
    float _holdingTime = 0.0f;
    bool _isHold = false;
    bool _isPointerDown = false;
};

} // namespace Rampart::UI::Widgets
