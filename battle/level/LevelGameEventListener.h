#pragma once
// `LevelGameEventListener`: forwards the raises of a `LevelLoadedGameEvent` to its wired response.

#include "battle/level/LevelLoadedGameEvent.h"
#include "battle/level/LevelOrinEvent.h"
#include "core/scriptable/GameEventListenerBase.h"

#include <string>

namespace Corvane::Rampart::Core {

class LevelGameEventListener final
    : public ::Rampart::Core::Scriptable::GameEventListenerBase<Engine::Ref<Level>, LevelLoadedGameEvent,
                                                                LevelOrinEvent> {
public:
    std::string TypeName() const override { return "LevelGameEventListener"; }
};

} // namespace Corvane::Rampart::Core
