/*
 * Scales the fraction, already clamped to 0..1 by FloatView::SetValue, to a percentage and writes
 * it with the postfix; without a live text it reports and writes nothing.
 */
#include "core/views/PercentageView.h"

#include "core/views/GeneralNumberFormat.h"
#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"

namespace Rampart::Core::Views {

void PercentageView::Reset() {
    _textComponent = GetSceneObject().GetComponentInChildren<Engine::Text>();
}

void PercentageView::InternalSetValue(float value) {
    Engine::Text* text = _textComponent.Get();
    if (!text) {
        Engine::ContractFailed("SetValue of view '{0}' refused: it has no live _textComponent; set one",
                               Name());
        return;
    }
    // With the default postfix, 0.125 is shown as 12.5%.
    text->SetText(FormatGeneral(value * 100.0f) + _postfix);
}

} // namespace Rampart::Core::Views
