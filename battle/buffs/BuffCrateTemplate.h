#pragma once
// The buff crate's templates, built in code as the editor would:
//  - "BuffCrate": a wooden box (planked, with a buff-green cross on its faces) hanging
//    from a small buff-green parachute. Its root, at the bottom of the box, carries the
//    BuffView, the fall (straight down, from its first frame), the ground checker and the
//    hittable on the enemies' side, so the player's guns shoot it; the box collider wraps
//    the box, which the automatic guns aim at.
//  - "BuffCrateBurst": the shot crate's destroy effect: the box's planks flying apart,
//    gone after a moment.
//  - "BuffIcon": the icon that flies from a shot crate to the tower (BuffWidget): the
//    buff's sprite, where one is registered under its icon path, over a buff-green orb.

#include <string_view>

namespace Rampart::Battle::Buffs {

inline constexpr std::string_view BuffCrateTemplateName = "BuffCrate";
inline constexpr std::string_view BuffCrateBurstTemplateName = "BuffCrateBurst";
inline constexpr std::string_view BuffIconTemplateName = "BuffIcon";

// Registers the templates with the running engine; a second call does nothing.
void RegisterBuffCrateTemplates();

} // namespace Rampart::Battle::Buffs
