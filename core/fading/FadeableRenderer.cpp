/*
 * Fades a material's alpha through one tween handle and one flag that both directions share. Each
 * fade kills the running tween before starting its own, so two never drive the same alpha. The
 * flag flips when a fade starts, not when it ends, so a reversal is accepted midway.
 */
#include "core/fading/FadeableRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tweens/UiTweens.h"

namespace Rampart::Core::Fading {

void FadeableRenderer::ResetParts() {
    if (!_renderer) {
        _renderer = Engine::Ref<Engine::Renderer>(GetComponentInChildren<Engine::Renderer>(true));
    }
}

Engine::Renderer* FadeableRenderer::FadeableTarget() const {
    Engine::Renderer* renderer = _renderer.Get();
    return renderer && renderer->SharedMaterial() ? renderer : nullptr;
}

void FadeableRenderer::FadeOut() {
    if (_isHided) {
        return;
    }
    Engine::Renderer* renderer = FadeableTarget();
    // Without a renderer or a material there is nothing to see through; staying shown
    // keeps the state honest for when one is given.
    if (!renderer) {
        return;
    }
    _fadeTween.Kill();
    _fadeTween = Engine::UiTweens::FadeMaterial(*renderer, parameters.Alpha(), parameters.FadeOutDuration());
    _isHided = true;
}

void FadeableRenderer::FadeIn() {
    if (!_isHided) {
        return;
    }
    Engine::Renderer* renderer = FadeableTarget();
    _fadeTween.Kill();
    // Cleared before the renderer check, so losing the renderer while faded cannot leave the state
    // stuck at hidden.
    _isHided = false;
    if (!renderer) {
        return;
    }
    // The callback holds a Ref instead of `this`: a component gone by completion reads as null and
    // is skipped.
    Engine::Ref<FadeableRenderer> self(*this);
    _fadeTween =
        Engine::UiTweens::FadeMaterial(*renderer, 1.0f, parameters.FadeInDuration()).OnComplete([self]() {
            if (auto* live = self.Get()) {
                live->ResetMaterialAlpha();
            }
        });
}

void FadeableRenderer::ResetMaterialAlpha() {
    if (Engine::Renderer* renderer = FadeableTarget()) {
        renderer->GetMaterial()->SetAlpha(1.0f);
    }
}

void FadeableRenderer::OnDestroy() {
    _fadeTween.Kill();
}

} // namespace Rampart::Core::Fading
