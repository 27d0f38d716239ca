#pragma once
// The enemy tower templates, built in code as the editor would, under the names the
// actors' configuration gives as their Blueprint: "Boss", "MiniBoss", "AssaultTower"
// and "MoneyTower". Each is a Tower of the enemy side whose modules are the game's own
// module templates ("Block.<Kind>"), placed on the tile lattice of the build grid's
// settings and paired where they stand (ConstructorEnemy::Setup), with the actor of its
// kind on the root, a patrol and a path movement that slides without turning (so the
// modules keep facing the viewer), and the aim point of its kind.
//
// What tells them apart at a glance, as the fight's camera sees them:
//  - Boss: the biggest, three columns and four rows: two engines flanking the core, a
//    girder deck, a rocket pod, a rail gun and a gun above it, a shield dome and an
//    automatic turret on top. It always fires at the player.
//  - MiniBoss: two rows: the core between two engines, guns and a rocket pod on them.
//    It always fires at the player.
//  - AssaultTower: a small tower (core, girder, two guns, a dome) on a steel chassis
//    with two big wheels, which turn into charred, flattened wrecks when it dies. It
//    fires only within its attack radius.
//  - MoneyTower: a long low tower of money safes round the core under two shield domes,
//    without a gun.
// The side's colours come with the fight: the modules wear the enemy side's block
// material once the tower is brought to life; the chassis and wheels are metal and
// rubber, whatever the side.
//
// The origin of each is on the ground under the core's column, the modules rising
// along +y and their columns running along −z, as the player's build area stands.

#include <string_view>

namespace Rampart::Combat::EnemyTowers {

inline constexpr std::string_view BossTemplateName = "Boss";
inline constexpr std::string_view MiniBossTemplateName = "MiniBoss";
inline constexpr std::string_view AssaultTowerTemplateName = "AssaultTower";
inline constexpr std::string_view MoneyTowerTemplateName = "MoneyTower";

// Registers the four templates (and the module templates they are built of) with the
// running engine; a second call does nothing.
void RegisterEnemyTowerTemplates();

} // namespace Rampart::Combat::EnemyTowers
