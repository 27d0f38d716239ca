#pragma once
// `LevelStageVariable`: a variable asset of a level stage.

#include "battle/level/LevelStage.h"
#include "core/scriptable/GameVariableBase.h"

namespace Corvane::Rampart::Core {

class LevelStageVariable final : public ::Rampart::Core::Scriptable::GameVariableBase<LevelStage> {};

} // namespace Corvane::Rampart::Core
