#pragma once
// The effects of the modules in the fight, built in code from the engine's particles
// as the editor would, each a short burst that removes itself once its last particle
// is gone:
//  - "Effect.Damage.Light": a module past its first damage band: grey smoke puffing up
//    and a few sparks;
//  - "Effect.Damage.Heavy": a module nearly gone: dark smoke and flames;
//  - "Effect.TowerExplosion": the core destroyed: a ball of fire flung every way, smoke
//    and falling debris;
//  - "Effect.ShieldSpark": a shot striking a shield's bubble: a pale blue spray along the
//    bubble's normal (the effect's forward axis).
// The battle-field configuration names the first three as its damage effects; the
// shield's bubble spawns the last. Each goes back to its pool, or away, once its
// longest spray is over.

#include <string_view>

namespace Engine {
class SceneObject;
}

namespace Rampart::Battle::Tower {

inline constexpr std::string_view LightDamageEffectName = "Effect.Damage.Light";
inline constexpr std::string_view HeavyDamageEffectName = "Effect.Damage.Heavy";
inline constexpr std::string_view TowerExplosionEffectName = "Effect.TowerExplosion";
inline constexpr std::string_view ShieldSparkEffectName = "Effect.ShieldSpark";

// Registers the templates with the running engine; a second call does nothing.
void RegisterTowerEffectTemplates();

// Pools of the four effects under `parent`, so that a fight shows them without making
// objects (the modules take their effects from there when the pools exist).
void CreateTowerEffectPools(Engine::SceneObject& parent);

} // namespace Rampart::Battle::Tower
