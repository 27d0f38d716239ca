/*
 * Joins count, separator and limit into one text without clamping, so 12 against 10 reads 12/10;
 * without a live text it reports and writes nothing.
 */
#include "core/views/RangeTextView.h"

#include "engine/log/Contract.h"

#include <string>

namespace Rampart::Core::Views {

void RangeTextView::SetValuesInternal(int current, int limit) {
    Engine::Text* text = _textComponent.Get();
    if (!text) {
        Engine::ContractFailed("SetValues of view '{0}' refused: it has no live _textComponent; set one",
                               Name());
        return;
    }
    text->SetText(std::to_string(current) + _separator + std::to_string(limit));
}

} // namespace Rampart::Core::Views
