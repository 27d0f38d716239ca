/*
 * Holds an on/off state and mirrors it in a graphic's enabled flag. Clicks pass the input check in
 * `Press`, while the setters go straight to `Set`.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace Engine {

void Toggle::SetGraphic(Engine::Graphic* graphic) {
    _graphic = graphic;
    UpdateGraphic();
}

void Toggle::Press() {
    if (!TakesInput()) {
        return;
    }
    SetIsOn(!_isOn);
}

void Toggle::OnPointerClick(const PointerEventData& eventData) {
    (void)eventData;
    Press();
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) {
        return;
    }
    _isOn = on;
    // Before the event, so listeners find the graphic matching the state.
    UpdateGraphic();
    if (notify) {
        OnValueChanged.Invoke(_isOn);
    }
}

void Toggle::UpdateGraphic() {
    if (Engine::Graphic* graphic = _graphic.Get()) {
        graphic->SetEnabled(_isOn);
    }
}

} // namespace Engine
