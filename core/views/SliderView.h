#pragma once
// `SliderView`: a fraction as a slider's value.

#include "core/views/DirectionalFloatView.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Slider.h"

namespace Rampart::Core::Views {

class SliderView : public DirectionalFloatView {
public:
    // Set in the editor.
    Engine::Ref<Engine::Slider> _slider;

    // Editor-time wiring: the first slider among this object's children.
    void Reset();

protected:
    void InternalSetValue(float value) override;
};

} // namespace Rampart::Core::Views
