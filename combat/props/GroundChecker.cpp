#include "combat/props/GroundChecker.h"

#include "engine/objects/Transform.h"

namespace Rampart::Combat::Props {

void GroundChecker::Update() {
    // Written so that a height that is not a number never counts as the ground.
    const bool grounded = GetTransform().Position().y <= 0.0f;
    if (_isInvoked || !grounded) {
        return;
    }
    // Marked before the report: a handler that throws ends this frame's call, and the
    // landing must still not be reported a second time.
    _isInvoked = true;
    Landed.Raise();
}

} // namespace Rampart::Combat::Props
