/*
 * Turns shooting on and off by the distance between the player's tower and the handler, and moves
 * the aim point to a random height on that tower. Start places the point and arms the countdown;
 * Update tests the range each frame and places the point again when the countdown ends.
 */
#include "battle/level/RangeShootingPoint.h"

#include "app/gamestate/Player.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <limits>

namespace Corvane::Rampart::Core::Fighting::ShootingTarget {

using ::Rampart::Battle::Tower::Tower;
using ::Rampart::Battle::Tower::TowerPart;

void RangeShootingPoint::Start() {
    if (const Tower* tower = PlayerTower()) {
        Replace(*tower);
    }
    _untilReplace = _updatePeriod;
}

void RangeShootingPoint::Update() {
    const Tower* tower = PlayerTower();
    const Engine::Transform* handler = _handlerTr.Get();
    // The comparison is strict, so a tower exactly at the attack distance is out of range, as is a
    // missing tower or handler.
    const bool inRange =
        tower != nullptr && handler != nullptr &&
        Engine::Vector3::Distance(tower->GetTransform().Position(), handler->Position()) < _attackDistance;
    if (inRange) {
        SetMode(Mode::Shoot);
    } else if (CurrentMode() != Mode::None) {
        SetMode(Mode::None);
    }
    _untilReplace -= Engine::Time::DeltaTime();
    if (_untilReplace > 0.0f) {
        return;
    }
    // Restarts from the full period, dropping any overshoot, even without a tower to aim at.
    _untilReplace = _updatePeriod;
    if (tower != nullptr) {
        Replace(*tower);
    }
}

Tower* RangeShootingPoint::PlayerTower() {
    if (Tower* tower = _playerTower.Get()) {
        return tower;
    }
    const ::Rampart::App::GameState::Player* player = ::Rampart::App::GameState::Player::Instance().Get();
    Tower* tower = player != nullptr ? player->GetSceneObject().GetComponent<Tower>() : nullptr;
    // A null result is stored too, so the next call searches again.
    _playerTower = Engine::Ref<Tower>(tower);
    return tower;
}

void RangeShootingPoint::Replace(const Tower& tower) {
    // The limits start inverted so that the first live part sets both. Parts at heights 1, 4 and
    // 2.5 give 1 to 4; with no live part, lowest stays above highest, which the check below
    // detects.
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (const Engine::Ref<TowerPart>& ref : tower.TowerParts()) {
        if (const TowerPart* part = ref.Get()) {
            const float y = part->GetTransform().Position().y;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
    }
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 towerPosition = tower.GetTransform().Position();
    // A tower with nothing left keeps the height the point had.
    const float y = lowest <= highest ? Engine::Random::Range(lowest, highest) : transform.Position().y;
    transform.SetPosition({towerPosition.x, y, towerPosition.z});
}

} // namespace Corvane::Rampart::Core::Fighting::ShootingTarget
