#pragma once
// The combat props' templates, built in code as the editor would:
//  - "Shield": a shield block's bubble, a see-through sphere of diameter 1 in its side's
//    colour (scaled by the shield's radius at Init), a kinematic hittable with a sphere
//    collider tagged "Shield", under a root that carries the Shield.
//  - "Parachute": a dome canopy in its side's colour with a white crown, four lines down
//    to a harness 1.6 below it; the root carries the Parachute and its hittable, whose
//    box collider wraps the canopy only (a shot through the lines misses).
//  - "EnemyDetector": a trigger sphere (radius set by Init) that lists the hittables in
//    view, with no mesh.
// The side colours follow the hittable's side (TeamTint).

#include <string_view>

namespace Rampart::Combat::Props {

inline constexpr std::string_view ShieldTemplateName = "Shield";
inline constexpr std::string_view ParachuteTemplateName = "Parachute";
inline constexpr std::string_view EnemyDetectorTemplateName = "EnemyDetector";

// Registers the templates with the running engine; a second call does nothing.
void RegisterPropTemplates();

} // namespace Rampart::Combat::Props
