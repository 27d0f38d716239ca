#pragma once
// The enemies' templates, built in code from primitive meshes as the editor would, in
// their side's colours (TeamTint follows the hittable, so an enemy of the player's
// side would show blue):
//  - "Helicopter": an attack helicopter: a rounded hull with a dark canopy, a tail boom
//    with its fin, skids, a main rotor and a tail rotor that keep turning, and a
//    two-barrelled gun under the nose that turns toward its target.
//  - "DeliveryHelicopter": a transport: a long box hull with a rotor at each end (both
//    turning), a rear ramp and wheels; no gun.
//  - "Marauder": the raider: the enemy soldier's figure and bones (for its ragdoll)
//    without helmet and rifle, with a bandana and a fire bottle raised in its right
//    hand, a view sphere that lists what it sees, and an animator whose throw raises
//    the Attack event halfway through.
// The helicopters' bodies are kinematic and without gravity until shot down; every
// hittable sits on its side's layer, the raider's view sphere on the "Detector" layer,
// which no weapon hits and which meets the player's side only.

#include <string_view>

namespace Rampart::Combat::Enemies {

inline constexpr std::string_view HelicopterTemplateName = "Helicopter";
inline constexpr std::string_view DeliveryHelicopterTemplateName = "DeliveryHelicopter";
inline constexpr std::string_view MarauderTemplateName = "Marauder";

// The bottle a raider throws is the weapons' "Molotov" (combat/weapons), which the
// ammunition "Molotov" names, so the pool "MolotovPool" is made of it.
//
// Registers the three templates (and the soldier's that the raider is built on) with
// the running engine; a second call does nothing. Nothing is read until a template is
// made: then the battle-field and damage configurations and, with the first raider, its
// animator ("Animators/Marauder"), whose errors the making throws.
void RegisterEnemyTemplates();

} // namespace Rampart::Combat::Enemies
