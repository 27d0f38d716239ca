/*
 * Writes each value straight into the text, and does nothing when no text is set.
 */
#include "ui/currency/DirectCounterView.h"

#include "engine/ui/Text.h"

namespace Rampart::UI::Economic {

void DirectCounterView::UpdateValue(int value) {
    if (Engine::Text* target = _target.Get()) {
        target->SetText(std::to_string(value));
    }
}

} // namespace Rampart::UI::Economic
