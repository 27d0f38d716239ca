#pragma once
// `TowerPartGameEvent`: the event asset raised with a tower module when it is tapped.
// A builder makes one and hands the same `std::shared_ptr` to the raisers and to the
// listeners (`TowerPartGameEventListener` components, or handlers added in code). The
// payload names the module by Ref, so a listener that keeps it sees it die.

#include "battle/tower/TowerPart.h"
#include "core/scriptable/TypedGameEvent.h"
#include "engine/objects/Ref.h"

namespace Rampart::Battle::Tower {

class TowerPartGameEvent final : public Core::Scriptable::TypedGameEvent<Engine::Ref<TowerPart>> {};

} // namespace Rampart::Battle::Tower
