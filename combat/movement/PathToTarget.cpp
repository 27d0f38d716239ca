/*
 * Answers each request with the target's present position. With the search on, the player is
 * looked up every time, so one created later is still found.
 */
#include "combat/movement/PathToTarget.h"

#include "combat/movement/PlayerTarget.h"
#include "engine/objects/Transform.h"

namespace Rampart::Combat::Movement {

bool PathToTarget::TryGetNextPoint(Engine::Vector3& nextPoint) {
    if (_isSearchTarget && _searchBy == SearchType::Player) {
        _target = PlayerTransform();
    }
    const Engine::Transform* target = _target.Get();
    if (!target) {
        nextPoint = Engine::Vector3::Zero();
        return false;
    }
    nextPoint = target->Position();
    return true;
}

} // namespace Rampart::Combat::Movement
