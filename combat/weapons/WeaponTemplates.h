#pragma once
// The weapons' templates, built in code as the editor would: the projectiles "Bullet"
// (a short team-coloured slug) and "Rocket" (a team-coloured body with a white nose,
// dark fins and an exhaust plume), the "HitEffect" (an orange burst of sparks) and the
// "MuzzleFlash" (a yellow flash at a muzzle). A projectile's side shows in its
// material: its TeamVisualSwitcher wears the side's bullet or rocket material, which
// RegisterWeaponTemplates registers for every look of the battle-field configuration
// that has none yet. `CreateAmmoPools` makes the keyed pools the weapons configuration
// names; `CreateGun` builds a gun with its muzzles and flashes.

#include "core/visuals/MaterialType.h"

#include <string_view>

namespace Engine {
class MeshRenderer;
class SceneObject;
} // namespace Engine

namespace Rampart::Combat::Weapons {

class WeaponBehaviour;

inline constexpr std::string_view BulletTemplateName = "Bullet";
inline constexpr std::string_view RocketTemplateName = "Rocket";
// The raiders' fire bottle: green glass with a burning rag in the thrower's colour.
inline constexpr std::string_view MolotovTemplateName = "Molotov";
inline constexpr std::string_view HitEffectTemplateName = "HitEffect";
inline constexpr std::string_view MuzzleFlashTemplateName = "MuzzleFlash";

// The bottle's look on `root` (also the one a raider holds up); the rag, which wears the
// side's bullet material on a thrown bottle.
Engine::MeshRenderer& BuildMolotovLook(Engine::SceneObject& root);

// Registers the five templates and the team materials when missing. Reads the
// battle-field configuration and throws its errors.
void RegisterWeaponTemplates();

// Under `parent`: one BulletPool per pool key of the configured projectiles and one
// EffectPool per hit-effect pool key, each of WeaponsConfig::PoolInitializeCount
// copies. Keys a live pool already holds are left alone. Registers the templates first.
void CreateAmmoPools(Engine::SceneObject& parent);

// The root of a projectile named `name`: a kinematic trigger sphere of `radius` that
// moves by its transform, with its AmmoHandler. `build` adds the projectile's look and
// returns the part that wears its side's `look` material.
Engine::SceneObject& MakeProjectile(std::string_view name, float radius, Core::Visuals::MaterialType look,
                                    Engine::MeshRenderer& (*build)(Engine::SceneObject&));

// A gun under `parent`: a grey body with `muzzles` muzzles stacked along y, each with a
// ShotPoint and a MuzzleFlash, set up (Setup) with one flash per muzzle.
WeaponBehaviour& CreateGun(Engine::SceneObject& parent, int muzzles);

} // namespace Rampart::Combat::Weapons
