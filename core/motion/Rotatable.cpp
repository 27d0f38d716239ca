#include "core/motion/Rotatable.h"

#include "engine/log/Log.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/Tweens.h"

#include <cmath>

namespace Rampart::Core::Motion {

void Rotatable::OnEnable() {
    // A loop of 1 / 0 seconds never ends a loop: there is no spin to run.
    if (!(_speed > 0.0f) || !std::isfinite(1.0f / _speed)) {
        return;
    }
    Engine::Tweens::LocalRotate(GetTransform(), _direction, 1.0f / _speed, Engine::RotateMode::Beyond360)
        .SetRelative()
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Restart);
}

void Rotatable::OnDisable() {
    Engine::Tweens::Kill(GetTransform());
}

} // namespace Rampart::Core::Motion
