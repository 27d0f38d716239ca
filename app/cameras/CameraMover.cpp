#include "app/cameras/CameraMover.h"

#include "engine/math/Mathf.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/Tweens.h"

#include <cmath>

namespace Rampart::App::Cameras {

void CameraMover::MoveTowards(Engine::Vector3 target, float speed, float time,
                              std::function<void()> onComplete) {
    float share = std::isfinite(speed) ? Engine::Mathf::Clamp01(speed) : 0.0f;
    Engine::Vector3 position = GetTransform().Position();
    Engine::Vector3 destination = position + (GetTargetPosition(target) - position) * share;
    // A step with no time (a paused frame) still lands, at once; a bad one is not a move.
    float duration = std::isfinite(time) && time > 0.0f ? time : 0.0f;
    Engine::Tween tween =
        Engine::Tweens::Move(GetTransform(), destination, duration).SetUpdate(Engine::TweenUpdate::Fixed);
    if (onComplete) {
        tween.OnComplete(std::move(onComplete));
    }
}

Engine::Vector3 CameraMover::GetTargetPosition(Engine::Vector3 movement) const {
    return Engine::Vector3::Scale(movement, _availableDirections);
}

} // namespace Rampart::App::Cameras
