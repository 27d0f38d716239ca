#pragma once
// `TowerPartReference`: a tower module given as a constant or by a `TowerPartVariable`.

#include "battle/tower/TowerPartVariable.h"
#include "core/scriptable/GameReferenceBase.h"

namespace Rampart::Battle::Tower {

class TowerPartReference final
    : public Core::Scriptable::GameReferenceBase<Engine::Ref<TowerPart>, TowerPartVariable> {
public:
    using GameReferenceBase::GameReferenceBase;
};

} // namespace Rampart::Battle::Tower
