#pragma once
// `TweenImageFillView`: an image fill that tweens to each new value. The value is
// taken as given: neither the direction nor the clamp applies (the image itself keeps
// its fill in 0..1).

#include "core/views/ImageFillView.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"

#include <functional>

namespace Rampart::Core::Views {

class TweenImageFillView : public ImageFillView {
public:
    // Set in the editor.
    float _duration = 0.3f; // seconds
    Engine::Ease _ease = Engine::Ease::Linear;

    // Each stops the running fill where it is (its completion never runs) and tweens
    // from the present fill. At the end OnValueChanged(value) (hides when full), then
    // `onComplete` (may be empty). NaN is a broken contract: refused, nothing changes.
    void SetValue(float value) override { SetValue(value, _duration, nullptr); }
    void SetValue(float value, std::function<void()> onComplete) {
        SetValue(value, _duration, std::move(onComplete));
    }
    void SetValue(float value, float duration, std::function<void()> onComplete);
    // Fill at once, then OnValueChanged(value); a running tween goes on.
    void SetValueInstantly(float value);

    void OnDestroy() override { OnDestroyed(); }

protected:
    virtual void OnDestroyed() { _fillingTween.Kill(); }

private:
    Engine::Tween _fillingTween;
};

} // namespace Rampart::Core::Views
