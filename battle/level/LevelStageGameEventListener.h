#pragma once
// `LevelStageGameEventListener`: forwards the raises of a `LevelStageGameEvent` to its wired response.

#include "battle/level/LevelStageGameEvent.h"
#include "battle/level/LevelStageOrinEvent.h"
#include "core/scriptable/GameEventListenerBase.h"

#include <string>

namespace Corvane::Rampart::Core {

class LevelStageGameEventListener final
    : public ::Rampart::Core::Scriptable::GameEventListenerBase<LevelStage, LevelStageGameEvent,
                                                                LevelStageOrinEvent> {
public:
    std::string TypeName() const override { return "LevelStageGameEventListener"; }
};

} // namespace Corvane::Rampart::Core
