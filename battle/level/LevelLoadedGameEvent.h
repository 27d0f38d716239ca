#pragma once
// `LevelLoadedGameEvent`: the event asset that announces a level that has been loaded and
// initialised, carrying that level.

#include "battle/level/Level.h"
#include "core/scriptable/TypedGameEvent.h"
#include "engine/objects/Ref.h"

namespace Corvane::Rampart::Core {

class LevelLoadedGameEvent final : public ::Rampart::Core::Scriptable::TypedGameEvent<Engine::Ref<Level>> {};

} // namespace Corvane::Rampart::Core
