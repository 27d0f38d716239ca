/*
 * Shows a pair and then raises its events, the limit event again on every call at or above the
 * limit.
 */
#include "core/views/RangeView.h"

namespace Rampart::Core::Views {

void RangeView::SetValues(int current, int limit) {
    SetValuesInternal(current, limit);
    _events.OnValueChanged();
    if (current >= limit) {
        _events.OnLimitReached();
    }
}

} // namespace Rampart::Core::Views
