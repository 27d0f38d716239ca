#pragma once
// `FloatView`: a view of a fraction. SetValue normalises (clamps to 0..1), shows the
// value and raises the editor event.

#include "core/views/ViewBase.h"
#include "engine/ui/UiEvent.h"

namespace Rampart::Core::Views {

class FloatView : public ViewBase {
public:
    struct FloatViewEvents {
        Engine::UiEvent<> _onValueChanged;
        void OnValueChanged() { _onValueChanged.Invoke(); }
    };

    FloatViewEvents Events;

    // NaN is a broken contract: refused, nothing shown changes.
    virtual void SetValue(float value);
    virtual void Clear() { SetValue(0.0f); }

protected:
    virtual void InternalSetValue(float value) = 0;
    virtual void OnValueChanged(float value);
    virtual float NormalizeValue(float value);
};

} // namespace Rampart::Core::Views
