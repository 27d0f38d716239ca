/*
 * Builds four short particle effects in code and makes them available as named templates and
 * pools. Each builder is a table of sprays handed to BuildEffect, which turns the first into the
 * root object and the others into its children through AddSpray. The builders run through the
 * template registry, which holds their addresses under the effect names. CreateTowerEffectPools
 * registers those names before it creates any pool, because a pool is given only a name and a
 * count.
 */
#include "battle/tower/TowerEffectTemplates.h"

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scenes/TemplateRegistry.h"
#include "meta/effects/EffectHandler.h"
#include "meta/effects/EffectPlayer.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace Rampart::Battle::Tower {

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector3;

// One spray of particles: `count` at once along `direction` (the system's own axes).
struct Spray {
    // The builders fill these fields by position, so swapping two of the floats would still
    // compile and would change the effects. Trailing fields left out keep their defaults, as
    // Gravity does in the shield spark.
    Vector3 Direction;
    Color Tint;
    int Count = 8;
    float Speed = 1.0f;
    float Lifetime = 0.6f;
    float Size = 0.15f;
    // Multiplies gravity: negative rises, like smoke.
    float Gravity = 0.0f;
};

void AddSpray(SceneObject& object, const Spray& spray) {
    auto& particles = object.AddComponent<Engine::ParticleSystem>();
    Engine::ParticleSystemSettings& settings = particles.Settings;
    settings.Duration = spray.Lifetime;
    settings.Loop = false;
    settings.PlayOnAwake = true;
    settings.SimulationSpace = Engine::ParticleSimulationSpace::World;
    // The cap equals the burst below, so the whole spray fits and no more particles than that are
    // alive at once.
    settings.MaxParticles = spray.Count;
    settings.StartLifetime = spray.Lifetime;
    settings.StartSpeed = spray.Speed;
    settings.StartDirection = spray.Direction;
    settings.StartSize = spray.Size;
    settings.StartColor = spray.Tint;
    settings.GravityModifier = spray.Gravity;
    // With no steady emission, the single burst at time zero is the only source of particles.
    settings.RateOverTime = 0.0f;
    settings.Bursts = {{0.0f, spray.Count}};
    object.AddComponent<Engine::ParticleSystemRenderer>();
}

// The root carries the longest-lived spray; the effect goes back to its pool (or away)
// once that spray's particles are gone.
SceneObject& BuildEffect(std::string_view name, const Spray& longest, std::initializer_list<Spray> others) {
    SceneObject& root = SceneObject::Create(std::string(name));
    AddSpray(root, longest);
    // The caller must pass the longest-lived spray first, as nothing here compares lifetimes. The
    // explosion's root smoke lasts 2.4 s, which covers its debris at 1.5 s; with the debris as
    // root, the smoke would be cut off 0.9 s early.
    root.AddComponent<Meta::Effects::EffectHandler>()._lifeTime = longest.Lifetime;
    int index = 0;
    for (const Spray& spray : others) {
        // Each further spray gets a child object of its own, with its own particle system and
        // renderer, named "Spray 1", "Spray 2" and so on.
        AddSpray(SceneObject::Create("Spray " + std::to_string(++index), &root), spray);
    }
    return root;
}

constexpr Color LightSmoke{0.62f, 0.62f, 0.62f, 0.7f};
constexpr Color DarkSmoke{0.2f, 0.19f, 0.18f, 0.8f};
constexpr Color Spark{1.0f, 0.86f, 0.4f, 1.0f};
constexpr Color Flame{1.0f, 0.45f, 0.1f, 0.95f};
constexpr Color Fireball{1.0f, 0.7f, 0.2f, 1.0f};
constexpr Color Debris{0.25f, 0.22f, 0.2f, 1.0f};
constexpr Color ShieldGlow{0.6f, 0.85f, 1.0f, 0.95f};

SceneObject& BuildLightDamage() {
    return BuildEffect(LightDamageEffectName, {Vector3::Up(), LightSmoke, 6, 0.6f, 1.4f, 0.35f, -0.05f},
                       {{{0.0f, 1.0f, 1.0f}, Spark, 5, 2.5f, 0.4f, 0.07f, 0.6f},
                        {{0.0f, 1.0f, -1.0f}, Spark, 5, 2.5f, 0.4f, 0.07f, 0.6f}});
}

// Smoke and flames both have negative gravity and rise, while the two spark sprays fall away to
// opposite sides along the forward axis.
SceneObject& BuildHeavyDamage() {
    return BuildEffect(HeavyDamageEffectName, {Vector3::Up(), DarkSmoke, 10, 0.8f, 1.8f, 0.5f, -0.08f},
                       {{Vector3::Up(), Flame, 12, 1.4f, 0.7f, 0.3f, -0.1f},
                        {{0.0f, 1.0f, 1.0f}, Spark, 6, 3.0f, 0.5f, 0.08f, 0.8f},
                        {{0.0f, 1.0f, -1.0f}, Spark, 6, 3.0f, 0.5f, 0.08f, 0.8f}});
}

// The fireballs leave gravity out and so fly straight for about half a second; the debris takes
// full gravity and drops after them.
SceneObject& BuildTowerExplosion() {
    return BuildEffect(TowerExplosionEffectName, {Vector3::Up(), DarkSmoke, 16, 1.2f, 2.4f, 0.9f, -0.1f},
                       {{Vector3::Up(), Fireball, 14, 5.0f, 0.6f, 0.6f},
                        {Vector3::Down(), Fireball, 8, 3.0f, 0.5f, 0.6f},
                        {Vector3::Forward(), Fireball, 12, 5.0f, 0.6f, 0.6f},
                        {Vector3::Back(), Fireball, 12, 5.0f, 0.6f, 0.6f},
                        {{0.0f, 1.0f, 1.0f}, Debris, 8, 6.0f, 1.5f, 0.18f, 1.0f},
                        {{0.0f, 1.0f, -1.0f}, Debris, 8, 6.0f, 1.5f, 0.18f, 1.0f}});
}

// The main spray follows the forward axis, so the spawner has to turn that axis to the direction
// the sparks should take.
SceneObject& BuildShieldSpark() {
    return BuildEffect(ShieldSparkEffectName, {Vector3::Forward(), ShieldGlow, 10, 2.5f, 0.35f, 0.12f},
                       {{{0.0f, 1.0f, 1.0f}, ShieldGlow, 5, 1.5f, 0.3f, 0.08f},
                        {{0.0f, -1.0f, 1.0f}, ShieldGlow, 5, 1.5f, 0.3f, 0.08f}});
}

} // namespace

void RegisterTowerEffectTemplates() {
    Engine::TemplateRegistry::Get().RegisterIfMissing(LightDamageEffectName, &BuildLightDamage);
    Engine::TemplateRegistry::Get().RegisterIfMissing(HeavyDamageEffectName, &BuildHeavyDamage);
    Engine::TemplateRegistry::Get().RegisterIfMissing(TowerExplosionEffectName, &BuildTowerExplosion);
    Engine::TemplateRegistry::Get().RegisterIfMissing(ShieldSparkEffectName, &BuildShieldSpark);
}

void CreateTowerEffectPools(SceneObject& parent) {
    RegisterTowerEffectTemplates();
    // Enough for the heaviest fight: sparks live a third of a second under a hail of
    // shots; smoke shows once per module and band; the core blows up once.
    const std::pair<std::string_view, int> pools[] = {{ShieldSparkEffectName, 24},
                                                      {LightDamageEffectName, 16},
                                                      {HeavyDamageEffectName, 16},
                                                      {TowerExplosionEffectName, 2}};
    // An effect added to this table also needs its builder in RegisterTowerEffectTemplates, since
    // only its name is passed on here.
    for (const auto& [name, count] : pools) {
        Meta::Effects::CreateEffectPool(parent, Engine::Template{std::string(name)}, count);
    }
}

} // namespace Rampart::Battle::Tower
