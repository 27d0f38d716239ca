#pragma once
// `LevelStageReference`: a level stage given as a constant or by a `LevelStageVariable`.

#include "battle/level/LevelStageVariable.h"
#include "core/scriptable/GameReferenceBase.h"

namespace Corvane::Rampart::Core {

class LevelStageReference final
    : public ::Rampart::Core::Scriptable::GameReferenceBase<LevelStage, LevelStageVariable> {
public:
    using GameReferenceBase::GameReferenceBase;
};

} // namespace Corvane::Rampart::Core
