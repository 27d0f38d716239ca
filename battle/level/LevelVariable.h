#pragma once
// `LevelVariable`: a variable asset of a level.

#include "battle/level/Level.h"
#include "core/scriptable/GameVariableBase.h"
#include "engine/objects/Ref.h"

namespace Corvane::Rampart::Core {

class LevelVariable final : public ::Rampart::Core::Scriptable::GameVariableBase<Engine::Ref<Level>> {};

} // namespace Corvane::Rampart::Core
