#include "battle/enemytowers/MiniBoss.h"

#include "engine/log/Log.h"
#include "engine/objects/Transform.h"

#include <fmt/format.h>

#include <string>

namespace Rampart::Combat::EnemyTowers {

bool MiniBoss::SetPath(std::span<const Engine::Ref<Engine::Transform>> path) {
    const Engine::Transform* first = path.size() >= 2 ? path[0].Get() : nullptr;
    const Engine::Transform* second = path.size() >= 2 ? path[1].Get() : nullptr;
    if (first == nullptr || second == nullptr) {
        Engine::Log::Error(
            "'{}': the mini-boss's path is refused: it walks between two points and was given {}; "
            "give its spawner two points",
            Name(), path.size() < 2 ? fmt::format("{}", path.size()) : std::string("a point that is gone"));
        return false;
    }
    const float z = GetTransform().Position().z;
    const Engine::Vector3 a = first->Position();
    const Engine::Vector3 b = second->Position();
    SetPatrolPositions({{a.x, a.y, z}, {b.x, b.y, z}});
    return true;
}

void MiniBoss::CheckDieState(Part& part) {
    MovingEnemy::CheckDieState(part);
    DemolishWhenNoEngineLeft();
}

} // namespace Rampart::Combat::EnemyTowers
