/*
 * Builds the two helicopters from primitives in code and registers them, with the raider, under
 * their template names. Each helicopter builder goes the same way: visible parts first, sorted
 * into a dyed list and a wreck list, then the collider and the hittable body, then movement, and
 * last the behaviour that is wired to all of them. That order matters because the later components
 * take references to the earlier ones. Registration hands over only builders, so no object is made
 * until a template is asked for.
 */
#include "combat/enemies/EnemyTemplates.h"

#include "combat/actors/HelicopterDeathAnimation.h"
#include "combat/damage/DamageableLight.h"
#include "combat/enemies/DeliveryHelicopter.h"
#include "combat/enemies/EnemyLooks.h"
#include "combat/enemies/Helicopter.h"
#include "combat/enemies/MarauderTemplate.h"
#include "combat/movement/MovementByPath.h"
#include "combat/movement/MovementToTarget.h"
#include "combat/movement/Patrolling.h"
#include "combat/ragdoll/SoldierTemplate.h"
#include "combat/weapons/WeaponTemplates.h"
#include "core/effects/LookAtTransform.h"
#include "engine/animation/AnimatorController.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scenes/TemplateRegistry.h"

#include <string>
#include <vector>

namespace Rampart::Combat::Enemies {
namespace {

using Engine::PrimitiveType;
using Engine::Vector3;
using Looks::AddPart;
using Looks::SharedMaterial;
using Renderers = std::vector<Engine::Ref<Engine::Renderer>>;

// Made anew in each build, yet the materials are the same ones every time, since SharedMaterial
// returns what is already registered. Both helicopters start in the "Helicopter.Enemy" hull, which
// has the same colour as the enemies' side dye, so the change to the tint's own material does not
// show.
struct Palette {
    // The side's dye is put on by the tint; this is what the hull wears until then.
    std::shared_ptr<Engine::Material> Hull = SharedMaterial("Helicopter.Enemy", {0.78f, 0.16f, 0.12f, 1.0f});
    std::shared_ptr<Engine::Material> Glass = SharedMaterial("Glass", {0.12f, 0.2f, 0.3f, 1.0f});
    std::shared_ptr<Engine::Material> Metal = SharedMaterial("Metal", {0.18f, 0.18f, 0.2f, 1.0f});
};

// The wreck falls with the hull's body and wears the death material on `parts`.
Actors::HelicopterDeathAnimation& AddWreck(Engine::SceneObject& root, Engine::Rigidbody& body, float mass,
                                           Renderers parts) {
    // Mass plays no part in the flight, as a kinematic body is not driven by forces; it is set for
    // the fall.
    body.SetMass(mass);
    auto& death = root.AddComponent<Actors::HelicopterDeathAnimation>();
    death._mainRigidbody = body;
    death._rendererToChangeMaterial = std::move(parts);
    return death;
}

// Sizes in metres; the nose looks along +z.
Engine::SceneObject& BuildHelicopter() {
    const Palette palette;
    Engine::SceneObject& root = Engine::SceneObject::Create(std::string(HelicopterTemplateName));
    // These three parts are the ones dyed by side. Glass and metal parts stay out of this list, or
    // the tint would paint over them.
    Renderers hull{
        AddPart(root, PrimitiveType::Sphere, "Hull", {}, {1.4f, 1.3f, 2.8f}, palette.Hull),
        AddPart(root, PrimitiveType::Cube, "TailBoom", {0.0f, 0.15f, -2.2f}, {0.3f, 0.3f, 2.4f},
                palette.Hull),
        AddPart(root, PrimitiveType::Cube, "Fin", {0.0f, 0.6f, -3.3f}, {0.08f, 0.8f, 0.5f}, palette.Hull)};
    // Starts as a copy of the dyed parts and then grows by the canopy and skids, so death changes
    // more parts than the side's dye does. Struts, rotors and the gun are in neither list.
    Renderers wreck = hull;
    wreck.emplace_back(AddPart(root, PrimitiveType::Sphere, "Canopy", {0.0f, 0.25f, 0.85f},
                               {1.0f, 0.8f, 1.3f}, palette.Glass));
    for (float side : {-0.55f, 0.55f}) {
        wreck.emplace_back(AddPart(root, PrimitiveType::Cube, "Skid", {side, -0.9f, 0.0f},
                                   {0.08f, 0.08f, 2.2f}, palette.Metal));
        // The strut is 0.4 high around -0.7, so its foot ends at -0.9, the height of the skid's
        // centre.
        AddPart(root, PrimitiveType::Cube, "Strut", {side, -0.7f, 0.0f}, {0.06f, 0.4f, 0.06f}, palette.Metal);
    }
    Looks::AddRotor(root, {0.0f, 0.85f, 0.0f}, Vector3::Up(), 4.0f, 2, 5.5f, palette.Metal);
    // The tail rotor turns about x beside the fin: the fin is 0.08 thick and ends at x 0.04, so
    // 0.12 keeps the blades clear of it.
    Looks::AddRotor(root, {0.12f, 0.6f, -3.3f}, Vector3::Right(), 6.0f, 2, 1.0f, palette.Metal);

    // The gun under the nose turns about x toward its target, in the fight's plane.
    Engine::SceneObject& mount = Engine::SceneObject::Create("GunMount", &root);
    // The gun is created under this mount, so turning the mount aims the gun without turning the
    // hull.
    mount.GetTransform().SetLocalPosition({0.0f, -0.7f, 1.0f});
    auto& look = mount.AddComponent<Core::Effects::LookAtTransform>();
    look.RotationAxis = Core::Effects::Axis::X;
    Weapons::WeaponBehaviour& gun = Weapons::CreateGun(mount, 2);
    gun.GetTransform().SetLocalScale({0.5f, 0.5f, 0.7f});

    auto& collider = root.AddComponent<Engine::BoxCollider>();
    // The box covers the hull and not the tail: it ends at z -1.5, while the boom runs on to -3.4.
    collider.SetSize({1.4f, 1.5f, 3.0f});
    // Called before the behaviours are wired, because they need the hittable and the rigid body it
    // returns.
    const Looks::Body body =
        Looks::MakeEnemyBody(root, "Helicopter", hull, {Engine::Ref<Engine::SceneObject>(root)});

    auto& patrolling = root.AddComponent<Movement::Patrolling>();
    auto& movement = root.AddComponent<Movement::MovementByPath>();
    // The patrol serves the movement as its path finder, and the helicopter below is wired to
    // both.
    movement._pathFinder = Engine::Ref<Movement::PathFinder>(&patrolling);
    movement._nextPointTolerance = 0.3f;

    auto& helicopter = root.AddComponent<Helicopter>();
    helicopter._damageable = *body.Damageable;
    helicopter._movement = movement;
    helicopter._patrolling = patrolling;
    helicopter._weaponBehaviour = gun;
    helicopter._lookAtTransform = look;
    helicopter._deathAnimation = AddWreck(root, *body.Rigidbody, 6.0f, wreck);
    return root;
}

// A tandem-rotor transport: its two rotors make it another helicopter at a glance.
Engine::SceneObject& BuildDeliveryHelicopter() {
    // The dyed and wreck lists work as in BuildHelicopter; here the wheels and rotors are the
    // parts left out of both.
    const Palette palette;
    Engine::SceneObject& root = Engine::SceneObject::Create(std::string(DeliveryHelicopterTemplateName));
    // The rear pylon is taller than the front one, with tops at 1.65 and 1.2, to carry its rotor
    // higher.
    Renderers hull{
        AddPart(root, PrimitiveType::Cube, "Hull", {}, {1.6f, 1.5f, 5.0f}, palette.Hull),
        AddPart(root, PrimitiveType::Sphere, "Nose", {0.0f, 0.0f, 2.5f}, {1.6f, 1.5f, 1.2f}, palette.Hull),
        AddPart(root, PrimitiveType::Cube, "FrontPylon", {0.0f, 0.95f, 1.9f}, {0.5f, 0.5f, 0.8f},
                palette.Hull),
        AddPart(root, PrimitiveType::Cube, "RearPylon", {0.0f, 1.2f, -2.2f}, {0.5f, 0.9f, 0.8f},
                palette.Hull)};
    Renderers wreck = hull;
    wreck.emplace_back(AddPart(root, PrimitiveType::Cube, "Windows", {0.0f, 0.35f, 2.85f},
                               {1.2f, 0.45f, 0.4f}, palette.Glass));
    wreck.emplace_back(AddPart(root, PrimitiveType::Cube, "Ramp", {0.0f, -0.6f, -2.75f}, {1.4f, 0.1f, 0.8f},
                               palette.Metal, Engine::Quaternion::Euler(-20.0f, 0.0f, 0.0f)));
    for (float x : {-0.7f, 0.7f}) {
        for (float z : {-1.5f, 1.5f}) {
            // A cylinder stands along y, so it is laid along x to roll forward.
            AddPart(root, PrimitiveType::Cylinder, "Wheel", {x, -0.85f, z}, {0.4f, 0.08f, 0.4f},
                    palette.Metal, Engine::Quaternion::FromToRotation(Vector3::Up(), Vector3::Right()));
        }
    }
    // The two rotors stand 4.1 apart with blades 6 long, so their circles overlap by 1.9. The
    // blades do not meet because the rear rotor is mounted 0.45 higher, at 1.75 against 1.3; keep
    // that gap when moving either one.
    Looks::AddRotor(root, {0.0f, 1.3f, 1.9f}, Vector3::Up(), 3.0f, 3, 6.0f, palette.Metal);
    // The rear rotor turns the other way, as a tandem's do.
    Looks::AddRotor(root, {0.0f, 1.75f, -2.2f}, {0.0f, -1.0f, 0.0f}, 3.0f, 3, 6.0f, palette.Metal);

    auto& collider = root.AddComponent<Engine::BoxCollider>();
    // Reaches 3.1 forward, just to the tip of the nose (2.5 plus half of 1.2). Pylons, rotors and
    // most of each wheel lie outside it.
    collider.SetSize({1.6f, 1.6f, 6.2f});
    const Looks::Body body =
        Looks::MakeEnemyBody(root, "DeliveryHelicopter", hull, {Engine::Ref<Engine::SceneObject>(root)});

    auto& movement = root.AddComponent<Movement::MovementToTarget>();
    movement._stopTolerance = 0.5f;

    auto& transport = root.AddComponent<DeliveryHelicopter>();
    // DeliveryHelicopter::Init refuses to start unless this and the movement are wired.
    transport._damageable = *body.Damageable;
    transport._movement = movement;
    transport._deathAnimation = AddWreck(root, *body.Rigidbody, 10.0f, wreck);
    return root;
}

} // namespace

// May be called again: a name already registered keeps its first builder, and with it the animator
// that the raider's builder holds.
void RegisterEnemyTemplates() {
    Ragdoll::RegisterSoldierTemplates();
    Engine::TemplateRegistry::Get().RegisterIfMissing(HelicopterTemplateName, &BuildHelicopter);
    Engine::TemplateRegistry::Get().RegisterIfMissing(DeliveryHelicopterTemplateName,
                                                      &BuildDeliveryHelicopter);
    // The animator is read with the first raider and serves every later one.
    Engine::TemplateRegistry::Get().RegisterIfMissing(
        MarauderTemplateName,
        [animator = std::shared_ptr<const Engine::AnimatorController>()]() mutable -> Engine::SceneObject& {
            // The animator lives in the lambda's own capture, which is why the lambda is mutable.
            // If loading gave null, the next raider would try again.
            if (!animator) {
                animator = LoadMarauderAnimator();
            }
            return BuildMarauder(animator);
        });
}

} // namespace Rampart::Combat::Enemies
