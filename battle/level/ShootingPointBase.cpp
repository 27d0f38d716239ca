/*
 * Holds an aim point's mode and active flag, and tells subscribers when the mode really changes.
 */
#include "battle/level/ShootingPointBase.h"

#include "engine/objects/Transform.h"

namespace Corvane::Rampart::Core::Fighting::ShootingTarget {

void ShootingPointBase::SetMode(Mode mode) {
    if (mode == _currentMode) {
        return;
    }
    // Stored before the raise, so a subscriber that reads CurrentMode already sees the new value.
    _currentMode = mode;
    ModeChanged.Raise(mode);
}

void ShootingPointBase::SetIsActive(bool isActive) {
    _isActive = isActive;
    if (!isActive) {
        SetMode(Mode::None);
    }
}

Engine::Vector3 ShootingPointBase::Position() const {
    return GetTransform().Position();
}

} // namespace Corvane::Rampart::Core::Fighting::ShootingTarget
