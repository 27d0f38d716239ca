#pragma once
// The soldier: a figure of primitive meshes whose bones (torso, head, arms, legs) each
// carry a body and a collider, the limbs and head hung from the torso by character
// joints, under a Ragdoll that lists them all (the torso is its centre body). It stands
// animated (kinematic, colliders off) until its ragdoll is switched on. Its uniform is
// its side's colour; a helmet and a rifle make it a soldier at a glance.
//
// One template per side, "Soldier.Player", "Soldier.Enemy" and "Soldier.Neitral", with
// the root at the feet.

#include "combat/damage/Team.h"

#include <string>

namespace Rampart::Combat::Ragdoll {

std::string SoldierTemplateName(Damage::Team team);

// Registers the three templates with the running engine; a second call does nothing.
void RegisterSoldierTemplates();

} // namespace Rampart::Combat::Ragdoll
