/*
 * Assembles the raider's object from the enemy soldier's figure: it hides the soldier's gear, adds
 * a bandana and a bottle, then builds the collider, hittable, movement, animator, view sphere and
 * death animation around it. The Marauder component comes last and receives references to those
 * parts, which its Init checks and sets up. The animator's controller is loaded separately and
 * passed in, so building the object does not itself read it.
 */
#include "combat/enemies/MarauderTemplate.h"

#include "combat/actors/ActorDeathAnimation.h"
#include "combat/damage/DamageableLight.h"
#include "combat/enemies/EnemyLooks.h"
#include "combat/enemies/EnemyTemplates.h"
#include "combat/enemies/Marauder.h"
#include "combat/movement/MovementToTarget.h"
#include "combat/ragdoll/Ragdoll.h"
#include "combat/ragdoll/SoldierTemplate.h"
#include "combat/weapons/WeaponTemplates.h"
#include "core/animation/AnimatorEventListener.h"
#include "core/animation/UnitAnimatorController.h"
#include "core/config/ConfigError.h"
#include "core/triggers/DamageableTrigger.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scenes/TemplateRegistry.h"

#include <string>
#include <vector>

namespace Rampart::Combat::Enemies {
namespace {

using Engine::PrimitiveType;
using Engine::SceneObject;
using Looks::AddPart;
using Looks::SharedMaterial;

constexpr const char* AnimatorPath = "Animators/Marauder";
constexpr const char* DetectorLayerName = "Detector";
// The bones that wear the uniform, which the side dyes and death greys.
constexpr const char* UniformBones[] = {"Torso", "LeftArm", "RightArm", "LeftLeg", "RightLeg"};

// Never returns a missing child: it throws with the name, so calls can be chained and a changed
// soldier figure fails while the template is built.
SceneObject& Child(SceneObject& parent, const char* name) {
    SceneObject* child = parent.FindChild(name);
    if (!child) {
        throw std::logic_error(std::string("the soldier's figure has no '") + name + "'");
    }
    return *child;
}

} // namespace

std::shared_ptr<const Engine::AnimatorController> LoadMarauderAnimator() {
    std::shared_ptr<const Engine::AnimatorController> animator =
        Engine::AnimatorController::Load(AnimatorPath);
    if (!animator) {
        throw Core::Config::ConfigError(std::string("no animator \"") + AnimatorPath + "\" (resources/" +
                                        AnimatorPath + ".json) for the raider");
    }
    return animator;
}

// Sizes in metres from the soldier's figure, root at the feet, facing +z.
Engine::SceneObject& BuildMarauder(const std::shared_ptr<const Engine::AnimatorController>& animator) {
    SceneObject& root = SceneObject::Create(std::string(MarauderTemplateName));
    SceneObject& figure = Engine::Instantiate(
        Engine::Template{Ragdoll::SoldierTemplateName(Damage::Team::Enemy)}, &root, false);
    // A raider carries no helmet and no rifle: a bandana, and a bottle raised to throw.
    Child(Child(figure, "Torso"), "Rifle").SetActive(false);
    SceneObject& head = Child(figure, "Head");
    Child(head, "Helmet").SetActive(false);
    // Centred 0.08 above the head's origin and 0.09 high, the band covers 0.035 to 0.125 in the
    // head's own space.
    AddPart(head, PrimitiveType::Cube, "Bandana", {0.0f, 0.08f, 0.0f}, {0.33f, 0.09f, 0.33f},
            SharedMaterial("Marauder.Bandana", {0.1f, 0.1f, 0.1f, 1.0f}));
    SceneObject& shootPoint = SceneObject::Create("ShootPoint", &root);
    // Bottles start here and the shown one hangs here. The point belongs to the root, not to an
    // arm bone, so it does not follow the arm's movement; at 1.95 it lies above the collider's top
    // of 1.84.
    shootPoint.GetTransform().SetLocalPosition({0.36f, 1.95f, 0.1f});
    Weapons::BuildMolotovLook(shootPoint);

    std::vector<Engine::Ref<Engine::Renderer>> uniform;
    for (const char* bone : UniformBones) {
        // Each uniform bone of the figure must have a child "Mesh" that carries a MeshRenderer.
        uniform.emplace_back(*Child(Child(figure, bone), "Mesh").GetComponent<Engine::MeshRenderer>());
    }
    auto& collider = root.AddComponent<Engine::CapsuleCollider>();
    // A centre at half the height puts the capsule's foot at the root: 0.92 - 0.92 = 0, with the
    // top at 0.92 + 0.92 = 1.84. Change both together.
    collider.SetCenter({0.0f, 0.92f, 0.0f});
    collider.SetHeight(1.84f);
    collider.SetRadius(0.35f);
    const Looks::Body body =
        Looks::MakeEnemyBody(root, "Marauder", uniform, {Engine::Ref<SceneObject>(root)});
    // Whoever aims at this hittable's CenterBody gets the torso, not the root at the feet.
    body.Damageable->SetCenterBody(&Child(figure, "Torso").GetTransform());

    auto& movement = root.AddComponent<Movement::MovementToTarget>();
    movement._isSearchTarget = true;
    movement._searchBy = Movement::MovementToTarget::SearchType::Player;
    movement._stopTolerance = 0.5f;
    movement._angularSpeed = 360.0f;

    root.AddComponent<Engine::Animator>().SetController(animator);
    root.AddComponent<Misc::AnimatorEventListener>();
    auto& unitAnimator = root.AddComponent<Core::Animation::UnitAnimatorController>();

    // The view sphere is on the detectors' layer, which no weapon hits and which meets
    // only the player's side: a crowd of raiders does not watch itself.
    SceneObject& view = SceneObject::Create("View", &root);
    view.SetLayer(Engine::LayerMask::NameToLayer(DetectorLayerName));
    // No radius is given here: Marauder::Init sets it from the configuration's view radius.
    auto& sphere = view.AddComponent<Engine::SphereCollider>();
    sphere.SetIsTrigger(true);
    auto& trigger = view.AddComponent<Core::Triggers::DamageableTrigger>();

    auto& death = root.AddComponent<Actors::ActorDeathAnimation>();
    death._ragdoll = *figure.GetComponent<Ragdoll::Ragdoll>();
    death._mainEnemyCollider = Engine::Ref<Engine::Collider>(&collider);
    // The same renderers that were given to the body above, so death changes the uniform and
    // leaves the bandana out.
    death._rendererToChangeMaterial = uniform;

    auto& marauder = root.AddComponent<Marauder>();
    // Init refuses a raider without its hittable, movement or animator; the other references are
    // tested where they are used.
    marauder._damageable = *body.Damageable;
    marauder._movement = movement;
    marauder._animator = unitAnimator;
    marauder._viewCollider = sphere;
    marauder._triggerCollider = trigger;
    marauder._shootPoint = shootPoint.GetTransform();
    marauder._actorDeathAnimation = death;
    return root;
}

} // namespace Rampart::Combat::Enemies
