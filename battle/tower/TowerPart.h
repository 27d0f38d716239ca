#pragma once
// Tower: the modules a tower is built of.
//
// This folder owns the module component and the event asset that carries a module. It
// uses the engine's objects and the scriptable events. Main thread only.
//
// `TowerPart`: the component of one tower module. So far it is what the module's tap
// handler finds on its object and raises with its click event.

#include "engine/objects/Behaviour.h"

#include <string>

namespace Rampart::Battle::Tower {

class TowerPart : public Engine::Behaviour {
public:
    std::string TypeName() const override { return "TowerPart"; }
};

} // namespace Rampart::Battle::Tower
