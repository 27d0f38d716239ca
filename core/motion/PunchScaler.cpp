#include "core/motion/PunchScaler.h"

#include "engine/objects/Transform.h"
#include "engine/tweens/Tweens.h"

namespace Rampart::Core::Motion {

void PunchScaler::Start() {
    if (Engine::Transform* target = _target.Get()) {
        _initialScale = target->LocalScale();
        _hasInitialScale = true;
    }
}

void PunchScaler::Scale() {
    Engine::Transform* target = _target.Get();
    if (!target) {
        return;
    }
    // A punch asked for before the first frame takes the present scale as the rest.
    if (!_hasInitialScale) {
        _initialScale = target->LocalScale();
        _hasInitialScale = true;
    }
    target->SetLocalScale(_initialScale);
    Engine::Tweens::Kill(*target);
    Engine::Tweens::PunchScale(*target, {_strength.x, _strength.y, 0.0f}, _animationDuration, 0, 1.0f);
}

} // namespace Rampart::Core::Motion
