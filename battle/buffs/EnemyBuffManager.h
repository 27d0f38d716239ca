#pragma once
// `EnemyBuffManager`: the buff holder of a level's enemies, held by the fight manager.
// It keeps their buffs (BuffManagerBase.h) for the rest of the level: nothing expires.
// Spawners apply its buffs to the configuration copy of every actor they make and give
// it to the actor, so an enemy tower's own applier follows it. The time-to-kill
// balance (EnemyBuffApplier.h) adds the enemies' health multiplier.

#include "battle/buffs/BuffManagerBase.h"
#include "engine/objects/Behaviour.h"

#include <string>

namespace Rampart::Battle::Buffs {

class EnemyBuffManager final : public Engine::Behaviour, public BuffManagerBase {
public:
    std::string TypeName() const override { return "EnemyBuffManager"; }
};

} // namespace Rampart::Battle::Buffs
