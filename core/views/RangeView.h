#pragma once
// `RangeView`: a count against its limit ("3/10"), with an event for each new pair
// and one when the count reaches the limit.

#include "core/views/ViewBase.h"
#include "engine/ui/UiEvent.h"

namespace Rampart::Core::Views {

class RangeView : public ViewBase {
public:
    struct RangeViewEvents {
        Engine::UiEvent<> _onValueChanged;
        Engine::UiEvent<> _onLimitReached;
        void OnValueChanged() { _onValueChanged.Invoke(); }
        void OnLimitReached() { _onLimitReached.Invoke(); }
    };

    // Set in the editor.
    RangeViewEvents _events;

    // Shows the pair, raises the value event, then the limit event when current >= limit.
    void SetValues(int current, int limit);

protected:
    virtual void SetValuesInternal(int current, int limit) = 0;
};

} // namespace Rampart::Core::Views
