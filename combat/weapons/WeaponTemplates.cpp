/*
 * Assembles projectiles, hit and muzzle effects, and guns in code from primitive meshes, particle
 * systems and gameplay components. The builders are registered under template names, and those
 * names are how the pools and the guns later ask for copies. Both CreateAmmoPools and CreateGun
 * therefore register the templates before doing anything else. Fixed-colour parts draw their
 * materials from the shared resource table, while the part a projectile's build function returns
 * is handed to its TeamVisualSwitcher.
 */
#include "combat/weapons/WeaponTemplates.h"

#include "battle/tower/BattleFieldConfig.h"
#include "combat/ammo/AmmoHandler.h"
#include "combat/movement/DirectMovementBehaviour.h"
#include "combat/weapons/WeaponBehaviour.h"
#include "combat/weapons/WeaponsConfig.h"
#include "core/gameeffects/ShotPoint.h"
#include "core/pools/BulletPool.h"
#include "core/pools/EffectPool.h"
#include "core/pools/PoolHandler.h"
#include "core/visuals/TeamMaterials.h"
#include "core/visuals/TeamVisualSwitcher.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/TemplateRegistry.h"
#include "meta/effects/EffectHandler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Rampart::Combat::Weapons {

namespace {

using Core::Visuals::MaterialType;

// Looks the material up by path and creates and registers it on a miss, so all copies of a part
// share one material. The colour counts only on the call that creates it: a later call with the
// same name and another colour gets the first one back.
std::shared_ptr<Engine::Material> SharedMaterial(const std::string& name, Engine::Color color) {
    const std::string path = "Materials/Weapons/" + name;
    if (auto existing = Engine::Resources::Load<Engine::Material>(path)) {
        return existing;
    }
    auto made = std::make_shared<Engine::Material>(name, color);
    Engine::Resources::Register<Engine::Material>(path, made);
    return made;
}

// Returns the new part's renderer so that a caller can either chain a fixed material onto it or
// hand it on as the part that shows the side.
Engine::MeshRenderer& AddPart(Engine::SceneObject& parent, Engine::PrimitiveType shape, const char* name,
                              Engine::Vector3 position, Engine::Vector3 scale, Engine::Vector3 euler) {
    Engine::SceneObject& part = Engine::PrimitiveMeshes::CreatePrimitive(shape, &parent);
    part.SetName(name);
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalScale(scale);
    part.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(euler.x, euler.y, euler.z));
    return *part.GetComponent<Engine::MeshRenderer>();
}

// Sets up a one-shot emitter: the rate is zero and the whole `count` leaves at time 0, with
// MaxParticles just large enough to hold it. It does not start by itself, so its user has to play
// it or, as the rocket's exhaust does, change the settings afterwards. World space leaves emitted
// particles where they are when the emitter moves on.
Engine::ParticleSystem& AddBurst(Engine::SceneObject& object, Engine::Color color, int count, float speed,
                                 float lifetime, float size) {
    auto& particles = object.AddComponent<Engine::ParticleSystem>();
    Engine::ParticleSystemSettings& settings = particles.Settings;
    settings.Duration = lifetime;
    settings.Loop = false;
    settings.PlayOnAwake = false;
    settings.SimulationSpace = Engine::ParticleSimulationSpace::World;
    settings.MaxParticles = count;
    settings.StartLifetime = lifetime;
    settings.StartSpeed = speed;
    settings.StartSize = size;
    settings.StartColor = color;
    settings.RateOverTime = 0.0f;
    settings.Bursts = {{0.0f, count}};
    object.AddComponent<Engine::ParticleSystemRenderer>();
    return particles;
}

// The part that wears the side's material.
Engine::MeshRenderer& BuildBullet(Engine::SceneObject& root) {
    // The slug is longest along y; the quarter turn about x lays it along z, the axis of flight
    // that the rocket's nose and the guns' muzzles also use.
    return AddPart(root, Engine::PrimitiveType::Capsule, "Slug", {}, {0.12f, 0.2f, 0.12f}, {90.0f, 0, 0});
}

// Returns the body alone. The nose and fins get fixed materials here and stay out of the team
// switcher's list, so they look the same on both sides.
Engine::MeshRenderer& BuildRocket(Engine::SceneObject& root) {
    Engine::MeshRenderer& body =
        AddPart(root, Engine::PrimitiveType::Cylinder, "Body", {}, {0.22f, 0.35f, 0.22f}, {90.0f, 0, 0});
    AddPart(root, Engine::PrimitiveType::Sphere, "Nose", {0, 0, 0.35f}, {0.22f, 0.22f, 0.3f}, {})
        .SetSharedMaterial(SharedMaterial("RocketNose", Engine::Color{0.95f, 0.95f, 0.95f, 1.0f}));
    // Each cube is a bar running through the rocket's axis and showing on both sides of it, so two
    // bars, at 0 and 90 degrees about z, make four fins.
    for (float angle : {0.0f, 90.0f}) {
        AddPart(root, Engine::PrimitiveType::Cube, "Fins", {0, 0, -0.3f}, {0.5f, 0.04f, 0.18f}, {0, 0, angle})
            .SetSharedMaterial(SharedMaterial("RocketFins", Engine::Color{0.2f, 0.2f, 0.22f, 1.0f}));
    }
    Engine::SceneObject& exhaust = Engine::SceneObject::Create("Exhaust", &root);
    exhaust.GetTransform().SetLocalPosition({0, 0, -0.45f});
    auto& plume = AddBurst(exhaust, Engine::Color{1.0f, 0.75f, 0.3f, 0.8f}, 24, 1.0f, 0.3f, 0.15f);
    // Turns the one-shot burst into a steady plume that starts with the rocket. At 60 particles a
    // second living 0.3 seconds, about 18 are alive at once, which fits under the cap of 24 passed
    // above; raise the cap along with the rate or lifetime.
    plume.Settings.Loop = true;
    plume.Settings.PlayOnAwake = true;
    plume.Settings.Bursts.clear();
    plume.Settings.RateOverTime = 60.0f;
    plume.Settings.StartDirection = Engine::Vector3::Back();
    return body;
}

} // namespace

// Calls `build` once the root exists and gives the renderer it returns to the switcher; other
// parts keep the materials `build` set. AmmoHandler comes last because it is linked by hand to the
// movement and switcher added before it.
Engine::SceneObject& MakeProjectile(std::string_view name, float radius, MaterialType look,
                                    Engine::MeshRenderer& (*build)(Engine::SceneObject&)) {
    Engine::SceneObject& root = Engine::SceneObject::Create(std::string(name));
    auto& body = root.AddComponent<Engine::Rigidbody>();
    // Kinematic and without gravity, the body leaves all motion to the movement component, and the
    // trigger collider detects overlaps without pushing anything.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& trigger = root.AddComponent<Engine::SphereCollider>();
    trigger.SetRadius(radius);
    trigger.SetIsTrigger(true);
    auto& movement = root.AddComponent<Movement::DirectMovementBehaviour>();
    movement._isActiveOnAwake = false;
    auto& switcher = root.AddComponent<Core::Visuals::TeamVisualSwitcher>();
    switcher._type = look;
    switcher._renderers.emplace_back(build(root));
    auto& ammo = root.AddComponent<Ammo::AmmoHandler>();
    ammo._movement = movement;
    ammo._teamVisualSwitcher = switcher;
    return root;
}

Engine::MeshRenderer& BuildMolotovLook(Engine::SceneObject& root) {
    AddPart(root, Engine::PrimitiveType::Cylinder, "Glass", {}, {0.12f, 0.14f, 0.12f}, {90.0f, 0, 0})
        .SetSharedMaterial(SharedMaterial("MolotovGlass", Engine::Color{0.2f, 0.55f, 0.25f, 1.0f}));
    Engine::MeshRenderer& rag =
        AddPart(root, Engine::PrimitiveType::Sphere, "Rag", {0, 0, 0.18f}, {0.1f, 0.1f, 0.12f}, {});
    // This orange shows where no switcher holds the rag, as on a bottle in the hand.
    // MakeProjectile passes the returned rag to the switcher.
    rag.SetSharedMaterial(SharedMaterial("MolotovRag", Engine::Color{1.0f, 0.55f, 0.1f, 1.0f}));
    return rag;
}

// May be called repeatedly, since a name already registered keeps its template. The lambdas
// capture nothing, so they can run long after this function has returned.
void RegisterWeaponTemplates() {
    Core::Visuals::RegisterTeamMaterials(Battle::Tower::BattleFieldConfig::Instance().VisualSettings);
    Engine::TemplateRegistry::Get().RegisterIfMissing(BulletTemplateName, []() -> Engine::SceneObject& {
        return MakeProjectile(BulletTemplateName, 0.15f, MaterialType::Bullet, &BuildBullet);
    });
    Engine::TemplateRegistry::Get().RegisterIfMissing(RocketTemplateName, []() -> Engine::SceneObject& {
        return MakeProjectile(RocketTemplateName, 0.25f, MaterialType::Rocket, &BuildRocket);
    });
    Engine::TemplateRegistry::Get().RegisterIfMissing(MolotovTemplateName, []() -> Engine::SceneObject& {
        return MakeProjectile(MolotovTemplateName, 0.15f, MaterialType::Bullet, &BuildMolotovLook);
    });
    Engine::TemplateRegistry::Get().RegisterIfMissing(HitEffectTemplateName, []() -> Engine::SceneObject& {
        Engine::SceneObject& root = Engine::SceneObject::Create(std::string(HitEffectTemplateName));
        AddBurst(root, Engine::Color{1.0f, 0.55f, 0.1f, 1.0f}, 24, 4.0f, 0.5f, 0.2f);
        // Slightly longer than the burst's 0.5 seconds, so the last sparks have died before this
        // time is up.
        root.AddComponent<Meta::Effects::EffectHandler>()._lifeTime = 0.6f;
        return root;
    });
    Engine::TemplateRegistry::Get().RegisterIfMissing(MuzzleFlashTemplateName, []() -> Engine::SceneObject& {
        Engine::SceneObject& root = Engine::SceneObject::Create(std::string(MuzzleFlashTemplateName));
        // The flash has no EffectHandler: it stays a child of its muzzle, and the weapon keeps its
        // particle system for reuse.
        AddBurst(root, Engine::Color{1.0f, 0.95f, 0.4f, 1.0f}, 8, 2.0f, 0.1f, 0.3f);
        return root;
    });
}

void CreateAmmoPools(Engine::SceneObject& parent) {
    RegisterWeaponTemplates();
    const WeaponsConfig& config = WeaponsConfig::Instance();
    // Inside a scene builder the pools wake only once the builder has run, so the
    // registry does not know the keys made here yet: ammunition sharing a hit-effect
    // pool would make it twice.
    std::vector<std::string> made;
    // The pool argument is a null pointer used only for its type, which selects the kind of pool
    // to create; it is never dereferenced.
    auto makePool = [&](auto pool, const std::string& key, const std::string& blueprint) {
        using Pool = std::remove_pointer_t<decltype(pool)>;
        // The first entry to name a key decides its pool's kind and blueprint; later entries with
        // that key are skipped. Bullet and effect pools share one set of keys, so the two kinds
        // need different names.
        if (key.empty() || Core::Pools::PoolHandler::HasPool(key) ||
            std::find(made.begin(), made.end(), key) != made.end()) {
            return;
        }
        made.push_back(key);
        Core::Pools::CreatePoolInGame<Pool>(parent, key, Engine::Template{blueprint}, config.PoolInitializeCount);
    };
    for (const Ammo::AmmoConfig& ammo : config.Ammo) {
        // Instant ammunition gets no projectile pool, but the effect check below is separate, so
        // it can still get a pool for its hits.
        if (ammo.FromPool && !ammo.IsInstant) {
            makePool(static_cast<Core::Pools::BulletPool*>(nullptr), ammo.PoolName, ammo.Blueprint);
        }
        if (ammo.HasHitEffect && ammo.EffectFromPool) {
            makePool(static_cast<Core::Pools::EffectPool*>(nullptr), ammo.EffectPoolName, ammo.HitEffect);
        }
    }
}

WeaponBehaviour& CreateGun(Engine::SceneObject& parent, int muzzles) {
    RegisterWeaponTemplates();
    Engine::SceneObject& gun = Engine::SceneObject::Create("Gun", &parent);
    // Kept inactive until the last step, so the gun comes alive only with its muzzles, effects and
    // settings in place.
    gun.SetActive(false);
    AddPart(gun, Engine::PrimitiveType::Cube, "Body", {},
            {0.6f, 0.4f + 0.3f * static_cast<float>(muzzles), 0.8f}, {})
        .SetSharedMaterial(SharedMaterial("GunBody", Engine::Color{0.45f, 0.47f, 0.5f, 1.0f}));
    auto& weapon = gun.AddComponent<WeaponBehaviour>();
    for (int i = 0; i < muzzles; ++i) {
        Engine::SceneObject& muzzle = Engine::SceneObject::Create("Muzzle " + std::to_string(i), &gun);
        // Centres the muzzles on the gun's origin, 0.3 apart: two sit at -0.15 and 0.15, three at
        // -0.3, 0 and 0.3. The body's height grows by the same 0.3 per muzzle, so change both
        // together.
        const float y = (static_cast<float>(i) - 0.5f * static_cast<float>(muzzles - 1)) * 0.3f;
        muzzle.GetTransform().SetLocalPosition({0.0f, y, 0.5f});
        muzzle.AddComponent<Core::GameEffects::ShotPoint>();
        Engine::SceneObject& flash =
            Engine::Instantiate(Engine::Template{std::string(MuzzleFlashTemplateName)}, &muzzle);
        // Flashes are stored in muzzle order. The dereference relies on the template having its
        // particle system on the root, where AddBurst puts it.
        weapon._shootEffects.emplace_back(*flash.GetComponent<Engine::ParticleSystem>());
    }
    weapon.Setup();
    weapon._hasEffect = true;
    weapon._effectsInRow = 1;
    gun.SetActive(true);
    return weapon;
}

} // namespace Rampart::Combat::Weapons
