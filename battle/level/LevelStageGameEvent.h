#pragma once
// `LevelStageGameEvent`: the event asset that carries each stage a level enters.

#include "battle/level/LevelStage.h"
#include "core/scriptable/TypedGameEvent.h"

namespace Corvane::Rampart::Core {

class LevelStageGameEvent final : public ::Rampart::Core::Scriptable::TypedGameEvent<LevelStage> {};

} // namespace Corvane::Rampart::Core
