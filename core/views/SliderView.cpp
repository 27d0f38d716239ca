/*
 * Passes the normalised fraction, flipped when the direction is inverted, to the slider that Reset
 * finds or the editor sets; without a live slider it reports and changes nothing.
 */
#include "core/views/SliderView.h"

#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"

namespace Rampart::Core::Views {

void SliderView::Reset() {
    _slider = GetSceneObject().GetComponentInChildren<Engine::Slider>();
}

void SliderView::InternalSetValue(float value) {
    Engine::Slider* slider = _slider.Get();
    if (!slider) {
        Engine::ContractFailed("SetValue of view '{0}' refused: it has no live _slider; set one", Name());
        return;
    }
    slider->SetValue(value);
}

} // namespace Rampart::Core::Views
