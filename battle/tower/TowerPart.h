#pragma once
// Tower: the modules a tower is built of.
//
// This folder owns the module component, the scriptable bindings that carry a module
// (TowerPartGameEvent.h, its listener, wired event, variable and reference), the
// fight's configuration asset (BattleFieldConfig.h), the block catalogue (BlockConfig.h
// and the presets of its levels, BlockPreset.h) and the build mode's configuration that
// names it (ConstructorConfig.h). It uses the engine's objects, the scriptable events,
// the configuration assets and the assets named by path, the visual settings
// (core/visuals), the save system, the build settings of battle/constructor, the
// ammunition, the shield settings, the buffs and the prices. Main thread only.
//
// `TowerPart`: the component of one tower module. So far it is what the module's tap
// handler finds on its object and raises with its click event, the level its hit
// effects read, and the notice of its end that its catalogue entry counts by.

#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"

#include <string>

namespace Rampart::Battle::Tower {

class TowerPart : public Engine::Behaviour {
public:
    // Raised once, with the module, when its object is destroyed (sold, merged away,
    // thrown out, or gone with its scene), while it can still be read; its catalogue
    // entry stops counting it as installed then.
    Core::Behaviours::Multicast<TowerPart, TowerPart&> Destroyed;

    // Set in the editor: the template's own level, 1-based.
    int _level = 1;

    // The module's present level. Level-up buffs join it with the upgradeable level
    // parameter; until then it is the template's level.
    int Level() const { return _level; }

    void OnDestroy() override { Destroyed.Raise(*this); }

    std::string TypeName() const override { return "TowerPart"; }
};

} // namespace Rampart::Battle::Tower
