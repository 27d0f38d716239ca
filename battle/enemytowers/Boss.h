#pragma once
// `Boss`: an enemy tower that patrols the transforms of its path (their positions read
// whenever it heads for the next one), pausing at each. Besides the test of every
// enemy tower it is demolished once no engine is left: a boss that cannot move is
// beaten.

#include "battle/enemytowers/MovingEnemy.h"

#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Rampart::Combat::EnemyTowers {

class Boss : public MovingEnemy {
public:
    // The patrol walks `path`; an empty path leaves the boss where it stands.
    void SetPath(std::vector<Engine::Ref<Engine::Transform>> path);

    void CheckDieState(Part& part) override;

    std::string TypeName() const override { return "Boss"; }
};

} // namespace Rampart::Combat::EnemyTowers
