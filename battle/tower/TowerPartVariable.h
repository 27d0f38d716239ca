#pragma once
// `TowerPartVariable`: a variable asset of a tower module.

#include "battle/tower/TowerPart.h"
#include "core/scriptable/GameVariableBase.h"
#include "engine/objects/Ref.h"

namespace Rampart::Battle::Tower {

class TowerPartVariable final : public Core::Scriptable::GameVariableBase<Engine::Ref<TowerPart>> {};

} // namespace Rampart::Battle::Tower
