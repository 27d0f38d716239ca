/*
 * Assembles a complete skydiver in code and registers the builder under the template's name. The
 * builder makes the root and its components first, then the soldier, whose torso carries the gun,
 * then the parachutes, detector, focus point and health bar. References between the parts are
 * assigned once both ends exist, with the skydiver's own taken last. Several parts come from other
 * templates, so those are registered before this one.
 */
#include "combat/skydivers/SkydiverTemplate.h"

#include "combat/actors/ActorDeathAnimation.h"
#include "combat/bars/FillProgressBar.h"
#include "combat/bars/HealthBar.h"
#include "combat/damage/DamageableLight.h"
#include "combat/movement/DirectMovementBehaviour.h"
#include "combat/props/EnemyDetector.h"
#include "combat/props/GroundChecker.h"
#include "combat/props/Parachute.h"
#include "combat/props/PropTemplates.h"
#include "combat/ragdoll/Ragdoll.h"
#include "combat/ragdoll/SoldierTemplate.h"
#include "combat/skydivers/Skydiver.h"
#include "combat/skydivers/SkydiverDeathHandler.h"
#include "combat/skydivers/SkydiverStateManager.h"
#include "combat/weapons/WeaponBehaviour.h"
#include "combat/weapons/WeaponTemplates.h"
#include "core/animation/AnimatorEventListener.h"
#include "core/animation/UnitAnimatorController.h"
#include "core/effects/SyncTransforms.h"
#include "core/gameeffects/ShotPoint.h"
#include "core/visuals/VisualChanger.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scenes/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Rampart::Combat::Skydivers {
namespace {

using Engine::SceneObject;
using Engine::Vector3;

// Sizes in metres, from the feet; the soldier is 1.83 m tall.
constexpr Vector3 BodyCentre{0.0f, 0.93f, 0.0f};
// Half of 1.86 equals the centre's height of 0.93, so the box runs from the feet at 0 to 1.86,
// just over the soldier's head.
constexpr Vector3 BodySize{0.6f, 1.86f, 0.45f};
// Where the parachutes' harnesses hang: the shoulders.
constexpr Vector3 Harness{0.0f, 1.45f, 0.0f};
// Degrees each canopy leans away from the other about x, so both show side by side
// to a camera that looks across the fight's plane.
constexpr std::array<float, 2> CanopyLean{-28.0f, 28.0f};
// Height from the feet at which the detector is attached, relative to the root.
constexpr Vector3 DetectorCentre{0.0f, 1.2f, 0.0f};
// In the torso's space: the rifle's muzzle.
constexpr Vector3 Muzzle{0.05f, 0.0f, 0.6f};
// This is 0.24 above the top of the body's box at 1.86, so the bar stays clear of the head.
constexpr Vector3 HealthBarCentre{0.0f, 2.1f, 0.0f};
constexpr Engine::Vector2 HealthBarSize{0.9f, 0.12f};
// Slightly transparent, unlike the opaque fill drawn over it.
constexpr Engine::Color HealthBarBack{0.1f, 0.1f, 0.1f, 0.8f};
constexpr Engine::Color HealthBarFill{0.9f, 0.15f, 0.1f, 1.0f};
// The bones that wear the uniform, which the enemy's look recolours.
constexpr std::array<std::string_view, 5> UniformBones{"Torso", "LeftArm", "RightArm", "LeftLeg", "RightLeg"};

// Returns a reference to the shared controller, or throws when it could not be loaded. A null
// result is kept in the static too, so later calls throw again without another attempt at loading.
const std::shared_ptr<const Engine::AnimatorController>& SkydiverController() {
    // Read once: every skydiver plays the same checked controller.
    static const std::shared_ptr<const Engine::AnimatorController> controller =
        Engine::AnimatorController::Load(SkydiverAnimatorPath);
    if (!controller) {
        throw std::runtime_error("the skydiver's animator controller '" + std::string(SkydiverAnimatorPath) +
                                 "' is missing from resources");
    }
    return controller;
}

int EnemyLayer() {
    return Engine::LayerMask::NameToLayer("Enemy");
}

// Builds the gun as a child of the torso, so that it follows the body's pose, and returns its
// weapon for the skydiver to use. The gun object itself sits at the muzzle's position, and the
// muzzle child adds no offset of its own.
Weapons::WeaponBehaviour& BuildGun(SceneObject& torso) {
    SceneObject& gun = SceneObject::Create("Gun", &torso);
    // Kept inactive until the end, so the weapon does not go live before its shot point and flash
    // are in place.
    gun.SetActive(false);
    gun.GetTransform().SetLocalPosition(Muzzle);
    auto& weapon = gun.AddComponent<Weapons::WeaponBehaviour>();
    SceneObject& muzzle = SceneObject::Create("Muzzle", &gun);
    muzzle.AddComponent<Core::GameEffects::ShotPoint>();
    SceneObject& flash =
        Engine::Instantiate(Engine::Template{std::string(Weapons::MuzzleFlashTemplateName)}, &muzzle);
    // The flash template must have a ParticleSystem on its root, as the result is dereferenced
    // directly.
    weapon._shootEffects.emplace_back(*flash.GetComponent<Engine::ParticleSystem>());
    // Runs after the shot point and the effect have been added, so both exist by the time the
    // weapon sets itself up.
    weapon.Setup();
    weapon._hasEffect = true;
    weapon._effectsInRow = 1;
    gun.SetActive(true);
    return weapon;
}

// Hangs one parachute from the shoulders for each entry of CanopyLean and records it in the
// skydiver's list. Another entry there would add another parachute.
void AddParachutes(SceneObject& root, Skydiver& skydiver) {
    for (float lean : CanopyLean) {
        SceneObject& object =
            Engine::Instantiate(Engine::Template{std::string(Props::ParachuteTemplateName)}, &root);
        object.GetTransform().SetLocalPosition(Harness);
        // Turning about x tips the canopy within the y-z plane. At 28 degrees its up direction is
        // about (0, 0.88, 0.47), and at -28 the z part is -0.47, which leaves 56 degrees between
        // the two.
        object.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(lean, 0.0f, 0.0f));
        // Its collider is on its root: that is what the player's guns must find.
        object.SetLayer(EnemyLayer());
        // The template must provide a Parachute on its root with its damageable already set, since
        // both are used here without a check.
        auto& parachute = *object.GetComponent<Props::Parachute>();
        // A parachute has a damageable separate from the body's, so the team set on the root does
        // not cover it.
        parachute._damageable.Get()->SetTeam(Damage::Team::Enemy);
        skydiver._parachutes.emplace_back(parachute);
    }
}

// A world-space bar facing the camera, which looks along +x across the fight; hidden
// while the health is full.
Bars::HealthBar& BuildHealthBar(SceneObject& root, Damage::DamageableLight& damageable) {
    SceneObject& object = SceneObject::Create("HealthBar", &root);
    // Switched on again only after the fill and the damageable are assigned, so the bar's
    // components do not start half wired.
    object.SetActive(false);
    auto& canvas = object.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
    canvas.GetRectTransform().SetSizeDelta(HealthBarSize);
    object.GetTransform().SetLocalPosition(HealthBarCentre);
    // A world-space canvas reads correctly when its forward axis points the way the camera looks,
    // here +x. Facing it towards the camera instead would mirror it.
    object.GetTransform().SetLocalRotation(Engine::Quaternion::LookRotation(Vector3::Right()));
    // Siblings on a canvas draw in order, so Back has to be created first for Fill to appear over
    // it.
    for (const char* name : {"Back", "Fill"}) {
        Engine::RectTransform& rect = Engine::RectTransform::Create(name, &object);
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        // With the anchors at the parent's corners, a zero size delta means exactly the parent's
        // size, here 0.9 by 0.12.
        rect.SetSizeDelta({0.0f, 0.0f});
        auto& image = rect.GetSceneObject().AddComponent<Engine::Image>();
        // The bar is only for display, so it must not catch pointer raycasts.
        image.SetRaycastTarget(false);
        image.SetColor(std::string_view(name) == "Back" ? HealthBarBack : HealthBarFill);
        if (std::string_view(name) == "Fill") {
            image.SetType(Engine::ImageType::Filled);
            image.SetFillMethod(Engine::FillMethod::Horizontal);
            // Placed on the canvas object, next to the HealthBar added below, while the image it
            // fills belongs to the child.
            auto& bar = object.AddComponent<Bars::FillProgressBar>();
            bar._fill = image;
            bar._hideWhenFull = true;
        }
    }
    auto& health = object.AddComponent<Bars::HealthBar>();
    health._damageable = damageable;
    object.SetActive(true);
    return health;
}

// Collects the soldier's mesh renderers, either all of them or just those that wear the uniform.
// The choice rests on object names, so renaming a bone or its mesh object in the soldier's
// template would silently drop it from the uniform list.
std::vector<Engine::Ref<Engine::Renderer>> Renderers(SceneObject& soldier, bool uniformOnly) {
    std::vector<Engine::MeshRenderer*> found;
    // The true argument includes inactive objects, so parts hidden at build time are collected as
    // well.
    soldier.GetComponentsInChildren(found, true);
    std::vector<Engine::Ref<Engine::Renderer>> renderers;
    for (Engine::MeshRenderer* renderer : found) {
        // A transform without a parent gives a null bone, which the test below counts as not
        // uniform.
        const SceneObject* bone = renderer->GetSceneObject().GetTransform().Parent()
                                      ? &renderer->GetSceneObject().GetTransform().Parent()->GetSceneObject()
                                      : nullptr;
        // Both names must match: a "Mesh" under "LeftArm" counts, while a "Mesh" under a bone
        // outside the list, or a differently named object under "LeftArm", does not.
        const bool uniform =
            renderer->GetSceneObject().Name() == "Mesh" && bone &&
            std::find(UniformBones.begin(), UniformBones.end(), bone->Name()) != UniformBones.end();
        if (!uniformOnly || uniform) {
            renderers.emplace_back(*renderer);
        }
    }
    return renderers;
}

// Builds one skydiver and returns its root, which carries the components that the other parts are
// wired to. The order matters where one part needs another: the gun needs the soldier's torso, and
// the health bar needs the damageable.
SceneObject& BuildSkydiver() {
    SceneObject& root = SceneObject::Create(std::string(SkydiverTemplateName));
    root.SetLayer(EnemyLayer());
    auto& body = root.AddComponent<Engine::Rigidbody>();
    // Kinematic and without gravity, so the physics engine does not pull the body down and the
    // descent is left to the movement component.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& collider = root.AddComponent<Engine::BoxCollider>();
    collider.SetCenter(BodyCentre);
    collider.SetSize(BodySize);
    auto& damageable = root.AddComponent<Damage::DamageableLight>();
    damageable.SetTeam(Damage::Team::Enemy);

    root.AddComponent<Engine::Animator>().SetController(SkydiverController());
    root.AddComponent<Misc::AnimatorEventListener>();
    auto& animator = root.AddComponent<Core::Animation::UnitAnimatorController>();
    auto& movement = root.AddComponent<Movement::DirectMovementBehaviour>();
    movement._direction = Vector3::Down();
    // The direction is straight down, so turning to look along it would tip the soldier onto his
    // face.
    movement._lookAtDirection = false;
    movement._isActiveOnAwake = true;
    auto& groundChecker = root.AddComponent<Props::GroundChecker>();
    auto& stateManager = root.AddComponent<SkydiverStateManager>();
    auto& skydiver = root.AddComponent<Skydiver>();

    SceneObject& soldier =
        Engine::Instantiate(Engine::Template{Ragdoll::SoldierTemplateName(Damage::Team::Enemy)}, &root);
    auto& ragdoll = *soldier.GetComponent<Ragdoll::Ragdoll>();
    SceneObject& torso = ragdoll.CenterBody()->GetSceneObject();
    // The torso becomes the body's centre, the point that a weapon aims at when it takes
    // CenterBody as its target; the root would be at the feet.
    damageable.SetCenterBody(&torso.GetTransform());
    Weapons::WeaponBehaviour& weapon = BuildGun(torso);
    AddParachutes(root, skydiver);

    SceneObject& detector =
        Engine::Instantiate(Engine::Template{std::string(Props::EnemyDetectorTemplateName)}, &root);
    detector.GetTransform().SetLocalPosition(DetectorCentre);
    auto& focus = SceneObject::Create("FocusPoint", &root).AddComponent<Core::Effects::SyncTransforms>();
    Bars::HealthBar& healthBar = BuildHealthBar(root, damageable);

    auto& deathAnimation = root.AddComponent<Actors::ActorDeathAnimation>();
    deathAnimation._ragdoll = ragdoll;
    deathAnimation._mainRigidbody = body;
    deathAnimation._mainEnemyCollider = collider;
    // The search starts at the soldier, not the root, so the death material reaches the whole body
    // but not the parachutes, which hang from the root.
    deathAnimation._rendererToChangeMaterial = Renderers(soldier, false);
    auto& deathHandler = root.AddComponent<SkydiverDeathHandler>();
    deathHandler._actorDeathAnimation = deathAnimation;
    deathHandler._movement = movement;
    deathHandler._damageable = damageable;
    deathHandler._skydiver = skydiver;
    deathHandler._bodyHealthBar = healthBar;
    auto& visualChanger = root.AddComponent<Core::Visuals::VisualChanger>();
    // Restricted to the uniform, so recolouring leaves the soldier's other meshes as they are.
    visualChanger._renderer = Renderers(soldier, true);

    // Wired last, when the components and child objects that the skydiver refers to all exist.
    skydiver._damageable = damageable;
    skydiver._stateManager = stateManager;
    skydiver._movement = movement;
    skydiver._weaponBehaviour = weapon;
    skydiver._enemyDetector = *detector.GetComponent<Props::EnemyDetector>();
    skydiver._groundChecker = groundChecker;
    skydiver._syncTransforms = focus;
    skydiver._animator = animator;
    skydiver._deathHandler = deathHandler;
    skydiver._visualChanger = visualChanger;
    return root;
}

} // namespace

// The soldier, prop and weapon templates go in first because BuildSkydiver instantiates them by
// name. The check for an existing entry keeps a repeated call from registering the skydiver twice.
void RegisterSkydiverTemplates() {
    Ragdoll::RegisterSoldierTemplates();
    Props::RegisterPropTemplates();
    Weapons::RegisterWeaponTemplates();
    Engine::TemplateRegistry& templates = Engine::TemplateRegistry::Get();
    if (!templates.Has(SkydiverTemplateName)) {
        // Hands over the builder function and not a finished object.
        templates.Register(std::string(SkydiverTemplateName), &BuildSkydiver);
    }
}

} // namespace Rampart::Combat::Skydivers
