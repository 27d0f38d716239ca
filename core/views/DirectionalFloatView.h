#pragma once
// `DirectionalFloatView`: a fraction that can be shown the other way round.

#include "core/views/FloatView.h"

namespace Rampart::Core::Views {

class DirectionalFloatView : public FloatView {
public:
    // Set in the editor: show 1 - value.
    bool _invertDirection = false;

    void ChangeDirection() { _invertDirection = !_invertDirection; }

protected:
    float NormalizeValue(float value) override {
        return FloatView::NormalizeValue(_invertDirection ? 1.0f - value : value);
    }
};

} // namespace Rampart::Core::Views
