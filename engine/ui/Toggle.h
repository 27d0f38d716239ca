#pragma once
// `Toggle`: an on/off control (a sound switch, a check box). A click flips `IsOn`;
// `OnValueChanged` is raised once for each change of the stored state, never for a set
// that leaves it as it was. The optional `Graphic` (the check mark) is enabled exactly
// while the toggle is on. A toggle that does not take input (see Selectable) ignores
// clicks; code may still set its state.

#include "engine/input/PointerEventHandlers.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class Graphic;

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    // For code that mirrors a state it already knows of (a view of a saved switch).
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    // The check mark; may be empty.
    Ref<Engine::Graphic> Graphic() const { return _graphic; }
    void SetGraphic(Engine::Graphic* graphic);

    // What a click does: flips the state when the toggle takes input.
    void Press();

    void OnPointerClick(const PointerEventData& eventData) override;

    std::string TypeName() const override { return "Toggle"; }

private:
    void Set(bool on, bool notify);
    void UpdateGraphic();

    bool _isOn = false;
    Ref<Engine::Graphic> _graphic;
};

} // namespace Engine
