#include "engine/tweens/UiTweens.h"

#include "engine/log/Contract.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <memory>

namespace Engine {
namespace {

// The end value is checked here because the float tween would pass a NaN on to the
// setter at every step.
bool CheckEnd(const char* what, const Object& target, float to) {
    if (!std::isfinite(to)) {
        ContractFailed("{0} tween of '{1}' refused: the end value {2} must be finite", what, target.Name(),
                       to);
        return false;
    }
    return true;
}

} // namespace

Tween UiTweens::Fade(CanvasGroup& target, float to, float duration) {
    if (!CheckEnd("Fade", target, to)) {
        return {};
    }
    return Tweens::FloatOn(
        target, [](CanvasGroup& group) { return group.Alpha(); },
        [](CanvasGroup& group, float alpha) { group.SetAlpha(alpha); }, to, duration);
}

Tween UiTweens::Fill(Image& target, float to, float duration) {
    if (!CheckEnd("Fill", target, to)) {
        return {};
    }
    return Tweens::FloatOn(
        target, [](Image& image) { return image.FillAmount(); },
        [](Image& image, float amount) { image.SetFillAmount(amount); }, to, duration);
}

Tween UiTweens::FadeMaterial(Renderer& target, float to, float duration) {
    if (!CheckEnd("Material fade", target, to)) {
        return {};
    }
    if (!target.GetMaterial()) {
        ContractFailed(
            "Material fade tween of '{0}' refused: the renderer has no material; give it one first",
            target.Name());
        return {};
    }
    // The slot is read at every step rather than kept: a look swapped in during the fade
    // (SetSharedMaterial) is copied and faded on, instead of a copy nobody draws.
    return Tweens::FloatOn(
        target,
        [](Renderer& renderer) {
            const std::shared_ptr<Material> material = renderer.GetMaterial();
            return material ? material->Alpha() : 1.0f;
        },
        [](Renderer& renderer, float alpha) {
            if (const std::shared_ptr<Material> material = renderer.GetMaterial()) {
                material->SetAlpha(alpha);
            }
        },
        to, duration);
}

} // namespace Engine
