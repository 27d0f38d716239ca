#pragma once
// Tower: the modules a tower is built of.
//
// This folder owns the module component, the scriptable bindings that carry a module
// (TowerPartGameEvent.h, its listener, wired event, variable and reference), the
// fight's configuration asset (BattleFieldConfig.h) and the modules' looks built from
// primitives (BlockLook.h). It uses the engine's objects and renderers, the scriptable
// events, the configuration assets, the visual settings and team materials
// (core/visuals) and the guns' shot points (core/gameeffects). Main thread only.
//
// `TowerPart`: the component of one tower module. So far it is what the module's tap
// handler finds on its object and raises with its click event, and the level its hit
// effects read.

#include "engine/objects/Behaviour.h"

#include <string>

namespace Rampart::Battle::Tower {

class TowerPart : public Engine::Behaviour {
public:
    // Set in the editor: the template's own level, 1-based.
    int _level = 1;

    // The module's present level. Level-up buffs join it with the upgradeable level
    // parameter; until then it is the template's level.
    int Level() const { return _level; }

    std::string TypeName() const override { return "TowerPart"; }
};

} // namespace Rampart::Battle::Tower
