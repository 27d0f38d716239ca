#pragma once
// The skydiver's template "Skydiver", built in code as the editor would: the enemy
// soldier (its ragdoll and uniform in the enemy's colours) hanging from two parachutes
// whose canopies splay apart in the fight's y-z plane, with its rifle as the gun, the
// detector's view, a focus point, a health bar over the head that shows once it is hit,
// and every component of the skydiver wired. The root is at the feet, on the enemy's
// layer, with a kinematic body and a collider around the standing soldier (the body
// that the player's guns hit and that deflection zones see); it sinks straight down.
//
// The animator plays the controller "Animators/Skydiver", whose attack state fires
// the gun's salvo from its "Attack" event.

#include <string_view>

namespace Rampart::Combat::Skydivers {

inline constexpr std::string_view SkydiverTemplateName = "Skydiver";
inline constexpr std::string_view SkydiverAnimatorPath = "Animators/Skydiver";

// Registers the template, and the soldier, prop and weapon templates it is made of when
// they are missing; a second call does nothing. Reads the battle-field configuration
// (for the weapons' looks) and throws its errors.
void RegisterSkydiverTemplates();

} // namespace Rampart::Combat::Skydivers
