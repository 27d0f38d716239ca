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
//  - "Molotov": the thrown bottle, a green bottle with a burning rag; the ammunition
//    "Molotov" names it, so the pool "MolotovPool" is made of it.
// The helicopters' bodies are kinematic and without gravity until shot down; every
// hittable sits on its side's layer, the view sphere on the default layer, which no
// weapon hits.

#include <string_view>

namespace Rampart::Combat::Enemies {

inline constexpr std::string_view HelicopterTemplateName = "Helicopter";
inline constexpr std::string_view DeliveryHelicopterTemplateName = "DeliveryHelicopter";
inline constexpr std::string_view MarauderTemplateName = "Marauder";
inline constexpr std::string_view MolotovTemplateName = "Molotov";

// Registers the four templates (and the soldier's and the weapons' that they are built
// on) with the running engine; a second call does nothing. Reads the battle-field and
// damage configurations and the raider's animator ("Animators/Marauder"), and throws
// their errors.
void RegisterEnemyTemplates();

} // namespace Rampart::Combat::Enemies
