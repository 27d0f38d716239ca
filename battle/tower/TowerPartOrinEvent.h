#pragma once
// `TowerPartOrinEvent`: the builder-wired event with a tower module as its argument, that
// `TowerPartGameEventListener` forwards to.

#include "battle/tower/TowerPart.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiEvent.h"

namespace Rampart::Battle::Tower {

using TowerPartOrinEvent = Engine::UiEvent<Engine::Ref<TowerPart>>;

} // namespace Rampart::Battle::Tower
