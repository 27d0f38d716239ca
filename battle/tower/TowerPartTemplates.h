#pragma once
// The module templates, built in code as the editor would: "Block.<Kind>" for every
// BlockType ("Block.Gun", "Block.RailGun", ... "Block.MoneyBox"), the names the
// catalogue's entries give as their Blueprint. Each builds one module of the kind as
// its catalogue entry ("Blocks/<Kind>") describes it:
//
//  - the root carries the TowerPart (its entry, template level 1), the ConstructorBlock,
//    the hittable (a kinematic body, its centre at the footprint's centre, where the
//    module's damage effects show: TowerHitEffect.h), the drag
//    object over the build tiles' layer, the tap-or-drag input on a trigger box over
//    the footprint, the joints and their fixings (ConnectorLooks.h), an outline shell
//    and, under "Logic", one fight behaviour per preset of the entry;
//  - each behaviour ("Level n") holds the kind's look of its level (BlockLook.h) as its
//    intact look, with the hit collider that stays off until the fight and the
//    material setter of the side-coloured pieces, and the same look charred and
//    slumped as its wrecked look; guns add their weapon (muzzles, flashes) and aim,
//    manual guns their trajectory line, shields their bubble, which sparks where it is
//    struck.
//
// Joints follow the kind's part in the tower: the frame (the core, links and engines)
// has sockets on every outer edge of its footprint; equipment (guns, shields, deflectors,
// buff modules) has sockets on its bottom edge and plain joints on its other edges, so
// it stands on anything, hangs beside the frame, and two pieces of equipment side by
// side never pair; the kinds that need no joint (drones, money boxes) carry none. Kinds
// confined to the ground row carry no bottom joint.
//
// The catalogue entry and the build configuration are read when a module is made; a
// broken one throws from Instantiate with their errors.

#include "battle/tower/BlockType.h"

#include <memory>
#include <string>

namespace Rampart::Battle::Tower {

class TowerPartGameEvent;

// "Block." followed by the kind's name.
std::string TowerPartTemplateName(BlockType type);

// The tap event of every module made from these templates (the module context menu
// listens to it): one event asset, registered under "Events/TowerPartClicked" on first
// use, so that modules made before and after share it.
std::shared_ptr<TowerPartGameEvent> TowerPartClickedEvent();

// Registers every kind's template with the running engine; a second call does nothing.
void RegisterTowerPartTemplates();

} // namespace Rampart::Battle::Tower
