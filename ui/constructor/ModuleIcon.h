#pragma once
// Module icons of the interface, drawn from plain coloured rects (the game has no
// picture files): each kind shows what its module looks like on the grid (BlockLook.h)
// in the player's colours, so that the shop strip reads at a glance: a turret with a
// barrel for the gun, twin rails for the rail gun, rocket tubes, a see-through dome,
// chevrons, a fan with a bolt, the core's heart, a girder frame, a tracked chassis, a
// sensor head, a drone on its pad, a mirror plate, a gold-trimmed safe. Beside them the
// coin of the prices and the chest of the loot boxes.

#include "battle/tower/BlockType.h"

namespace Engine {
class SceneObject;
}

namespace Rampart::UI::Constructor {

// Draws the icon of `type` under `parent`, which needs a rect transform: the pieces
// stretch with the parent's rect. An unknown kind draws a plain plate.
void BuildModuleIcon(Engine::SceneObject& parent, Battle::Tower::BlockType type);
// The same for the game's money (a gold coin) and for a loot box (a banded chest).
void BuildCoinIcon(Engine::SceneObject& parent);
void BuildLootBoxIcon(Engine::SceneObject& parent);

} // namespace Rampart::UI::Constructor
