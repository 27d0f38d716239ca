#pragma once
// `LevelOrinEvent`: the builder-wired event with a level as its argument, that
// `LevelGameEventListener` forwards to.

#include "battle/level/Level.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiEvent.h"

namespace Corvane::Rampart::Core {

using LevelOrinEvent = Engine::UiEvent<Engine::Ref<Level>>;

} // namespace Corvane::Rampart::Core
