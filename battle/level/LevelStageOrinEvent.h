#pragma once
// `LevelStageOrinEvent`: the builder-wired event with a level stage as its argument, that
// `LevelStageGameEventListener` forwards to.

#include "battle/level/LevelStage.h"
#include "engine/ui/UiEvent.h"

namespace Corvane::Rampart::Core {

using LevelStageOrinEvent = Engine::UiEvent<LevelStage>;

} // namespace Corvane::Rampart::Core
