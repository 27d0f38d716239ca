/*
 * Writes the fraction, already normalised by FloatView::SetValue, as text through FormatGeneral;
 * without a live text component it reports the broken contract and writes nothing.
 */
#include "core/views/FloatTextView.h"

#include "core/views/GeneralNumberFormat.h"
#include "engine/log/Contract.h"

namespace Rampart::Core::Views {

void FloatTextView::InternalSetValue(float value) {
    Engine::Text* text = _textComponent.Get();
    if (!text) {
        Engine::ContractFailed("SetValue of view '{0}' refused: it has no live _textComponent; set one",
                               Name());
        return;
    }
    text->SetText(FormatGeneral(value));
}

} // namespace Rampart::Core::Views
