/*
 * Runs an endless back-and-forth scale tween between Play and Stop; a flag makes repeated calls to
 * either harmless.
 */
#include "core/effects/ScalePulse.h"

#include "engine/objects/Transform.h"
#include "engine/tweens/Tweens.h"

namespace Rampart::Core::Effects {

void ScalePulse::Play() {
    if (_isPlaying) {
        return;
    }
    Engine::Transform& transform = GetTransform();
    // Must be read before the tween starts, because Stop writes it back as the resting scale.
    _restingScale = transform.LocalScale();
    _tween = Engine::Tweens::Scale(transform, _restingScale * _scaleFactor, _halfPeriod)
                 .SetEase(Engine::Ease::InOutSine)
                 .SetLoops(-1, Engine::LoopType::Yoyo);
    _isPlaying = true;
}

void ScalePulse::Stop() {
    if (!_isPlaying) {
        return;
    }
    // Killed before the scale is restored, so the tween cannot overwrite it.
    _tween.Kill();
    GetTransform().SetLocalScale(_restingScale);
    _isPlaying = false;
}

void ScalePulse::OnDisable() {
    Stop();
}

} // namespace Rampart::Core::Effects
