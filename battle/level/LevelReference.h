#pragma once
// `LevelReference`: a level given as a constant or by a `LevelVariable`.

#include "battle/level/LevelVariable.h"
#include "core/scriptable/GameReferenceBase.h"

namespace Corvane::Rampart::Core {

class LevelReference final
    : public ::Rampart::Core::Scriptable::GameReferenceBase<Engine::Ref<Level>, LevelVariable> {
public:
    using GameReferenceBase::GameReferenceBase;
};

} // namespace Corvane::Rampart::Core
