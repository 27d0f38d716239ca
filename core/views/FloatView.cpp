#include "core/views/FloatView.h"

#include "engine/log/Contract.h"

#include <algorithm>
#include <cmath>

namespace Rampart::Core::Views {

void FloatView::SetValue(float value) {
    // A NaN would pass the clamp untouched and reach a slider, an arrow or a text.
    if (std::isnan(value)) {
        Engine::ContractFailed("SetValue of view '{0}' refused: the value is NaN", Name());
        return;
    }
    const float normalized = NormalizeValue(value);
    InternalSetValue(normalized);
    OnValueChanged(normalized);
}

void FloatView::OnValueChanged(float value) {
    (void)value;
    Events.OnValueChanged();
}

float FloatView::NormalizeValue(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

} // namespace Rampart::Core::Views
