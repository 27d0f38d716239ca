#pragma once
// `MoneyTower`: the target of the money-tower mode. The player shoots its modules for
// their rewards while the mode's countdown runs; it never dies from lost modules (the
// countdown ends the fight), so it tells its spawner of its end only when its object
// goes. No spawner moves it: it stays where it was made unless given a path.

#include "battle/enemytowers/MovingEnemy.h"

#include <string>

namespace Engine {
class Transform;
}

namespace Rampart::Combat::EnemyTowers {

class MoneyTower : public MovingEnemy {
public:
    // The patrol: from where the tower stands now to (x, y) of `endPoint` at its own
    // depth.
    void SetPath(const Engine::Transform& endPoint);

    // Nothing: its modules still pay as they fall.
    void CheckDieState(Part&) override {}

    std::string TypeName() const override { return "MoneyTower"; }
};

} // namespace Rampart::Combat::EnemyTowers
