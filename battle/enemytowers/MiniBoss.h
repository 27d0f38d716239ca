#pragma once
// `MiniBoss`: an enemy tower that goes back and forth between the first two points of
// its path, at its own depth, pausing at each; like a boss it is demolished once no
// engine is left.

#include "battle/enemytowers/MovingEnemy.h"

#include <span>
#include <string>

namespace Engine {
class Transform;
}

namespace Rampart::Combat::EnemyTowers {

class MiniBoss : public MovingEnemy {
public:
    // The patrol's fixed positions become (x, y) of path[0] and path[1] at the tower's
    // present depth; further points are not used. A path of fewer than two live points
    // is refused with an error naming the mini-boss, and the patrol is left as it was.
    // True when the path was taken.
    bool SetPath(std::span<const Engine::Ref<Engine::Transform>> path);

    void CheckDieState(Part& part) override;

    std::string TypeName() const override { return "MiniBoss"; }
};

} // namespace Rampart::Combat::EnemyTowers
