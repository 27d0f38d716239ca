/*
 * Moves the image's fill to a value, either over time through a tween or at once. Both ways hand
 * the value to the image as given and finish in OnValueChanged, which the tween reaches only on
 * completion.
 */
#include "core/views/TweenImageFillView.h"

#include "engine/log/Contract.h"
#include "engine/tweens/UiTweens.h"

#include <cmath>
#include <utility>

namespace Rampart::Core::Views {

void TweenImageFillView::SetValue(float value, float duration, std::function<void()> onComplete) {
    // This overload does not pass through FloatView::SetValue, so it makes its own NaN test.
    if (std::isnan(value)) {
        Engine::ContractFailed("SetValue of view '{0}' refused: the value is NaN", Name());
        return;
    }
    Engine::Image* image = LiveImage("SetValue");
    if (!image) {
        return;
    }
    // The previous fill is stopped first, so that two tweens do not write to the same image.
    _fillingTween.Kill();
    // The view may be gone when the tween completes, so the callback holds a Ref and tests it; the
    // caller's onComplete runs either way.
    Engine::Ref<TweenImageFillView> self(*this);
    _fillingTween = Engine::UiTweens::Fill(*image, value, duration)
                        .SetEase(_ease)
                        .OnComplete([self, value, done = std::move(onComplete)]() {
                            if (TweenImageFillView* live = self.Get()) {
                                live->OnValueChanged(value);
                            }
                            if (done) {
                                done();
                            }
                        });
}

void TweenImageFillView::SetValueInstantly(float value) {
    if (std::isnan(value)) {
        Engine::ContractFailed("SetValueInstantly of view '{0}' refused: the value is NaN", Name());
        return;
    }
    if (Engine::Image* image = LiveImage("SetValueInstantly")) {
        image->SetFillAmount(value);
    }
    OnValueChanged(value);
}

} // namespace Rampart::Core::Views
