#pragma once
// `PassiveBlock`: the fight behaviour of the modules that only take hits (links,
// engines, buff modules): the base's looks, colliders and side, nothing more.

#include "battle/tower/TowerPartBattle.h"

#include <string>

namespace Rampart::Battle::Tower {

class PassiveBlock final : public TowerPartBattle {
public:
    std::string TypeName() const override { return "PassiveBlock"; }
};

} // namespace Rampart::Battle::Tower
