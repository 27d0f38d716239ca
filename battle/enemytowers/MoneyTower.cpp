#include "battle/enemytowers/MoneyTower.h"

#include "engine/objects/Transform.h"

namespace Rampart::Combat::EnemyTowers {

void MoneyTower::SetPath(const Engine::Transform& endPoint) {
    const Engine::Vector3 present = GetTransform().Position();
    const Engine::Vector3 end = endPoint.Position();
    SetPatrolPositions({present, {end.x, end.y, present.z}});
}

} // namespace Rampart::Combat::EnemyTowers
