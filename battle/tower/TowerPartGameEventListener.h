#pragma once
// `TowerPartGameEventListener`: forwards the raises of a `TowerPartGameEvent` to its wired response.

#include "battle/tower/TowerPartGameEvent.h"
#include "battle/tower/TowerPartOrinEvent.h"
#include "core/scriptable/GameEventListenerBase.h"

#include <string>

namespace Rampart::Battle::Tower {

class TowerPartGameEventListener final
    : public Core::Scriptable::GameEventListenerBase<Engine::Ref<TowerPart>, TowerPartGameEvent,
                                                     TowerPartOrinEvent> {
public:
    std::string TypeName() const override { return "TowerPartGameEventListener"; }
};

} // namespace Rampart::Battle::Tower
