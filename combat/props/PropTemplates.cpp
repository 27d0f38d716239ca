/*
 * Builds the shield, parachute and enemy detector in code and registers their builders as
 * templates. Each builder creates a root object, adds parts and components, and wires the
 * references the components would otherwise get in the editor. The shield and the parachute share
 * one helper that makes an object hittable and tinted by side. Materials go through the resource
 * store by name, so repeated builds reuse them.
 */
#include "combat/props/PropTemplates.h"

#include "combat/damage/DamageableLight.h"
#include "combat/props/EnemyDetector.h"
#include "combat/props/Parachute.h"
#include "combat/props/Shield.h"
#include "combat/props/TeamTint.h"
#include "core/triggers/DamageableTrigger.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/TemplateRegistry.h"

#include <array>
#include <memory>
#include <string>

namespace Rampart::Combat::Props {
namespace {

using Engine::Vector3;

// By side: Player, Enemy, Neitral.
constexpr std::array<Engine::Color, 3> SideColors{Engine::Color{0.15f, 0.45f, 1.0f, 1.0f},
                                                  Engine::Color{0.95f, 0.15f, 0.1f, 1.0f},
                                                  Engine::Color{0.55f, 0.55f, 0.5f, 1.0f}};
// Paired by index with SideColors, so both arrays must keep the same order; the names also become
// part of the material paths.
constexpr std::array<const char*, 3> SideNames{"Player", "Enemy", "Neitral"};
// Enough to see the block through the bubble and still tell its side.
constexpr float BubbleAlpha = 0.35f;

// The name alone is the key: when a material is already registered under it, `color` is ignored. A
// different colour therefore needs a different name.
std::shared_ptr<Engine::Material> SharedMaterial(const std::string& name, Engine::Color color) {
    const std::string path = "Materials/Props/" + name;
    if (auto existing = Engine::Resources::Load<Engine::Material>(path)) {
        return existing;
    }
    auto made = std::make_shared<Engine::Material>(name, color);
    Engine::Resources::Register<Engine::Material>(path, made);
    return made;
}

std::array<std::shared_ptr<Engine::Material>, 3> SideMaterials(const std::string& prop, float alpha) {
    std::array<std::shared_ptr<Engine::Material>, 3> materials;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        // For the prop "Shield" and i = 1 this gives "Shield.Enemy", stored under
        // "Materials/Props/Shield.Enemy". The alpha is not part of the name, so one prop must keep
        // to one alpha.
        materials[i] = SharedMaterial(prop + "." + SideNames[i], SideColors[i].WithAlpha(alpha));
    }
    return materials;
}

// Position, rotation and scale are local to the parent. The renderer is returned so that the
// caller can either give it a fixed material or pass it on for tinting.
Engine::MeshRenderer& AddPart(Engine::SceneObject& parent, Engine::PrimitiveType shape, const char* name,
                              Vector3 position, Vector3 scale,
                              Engine::Quaternion rotation = Engine::Quaternion::Identity()) {
    Engine::SceneObject& part = Engine::PrimitiveMeshes::CreatePrimitive(shape, &parent);
    part.SetName(name);
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalRotation(rotation);
    part.GetTransform().SetLocalScale(scale);
    return *part.GetComponent<Engine::MeshRenderer>();
}

// A hittable that weapons find through its kinematic body; dyed by its side.
Damage::DamageableLight& MakeHittable(Engine::SceneObject& object, const std::string& prop,
                                      std::vector<Engine::Ref<Engine::Renderer>> renderers, float alpha) {
    auto& body = object.AddComponent<Engine::Rigidbody>();
    // Kinematic and without gravity, the body follows its transform and forces do not move it.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& damageable = object.AddComponent<Damage::DamageableLight>();
    auto& tint = object.AddComponent<TeamTint>();
    tint._team = Engine::Ref<Engine::Component>(&damageable);
    tint._switchOnEnable = true;
    // Just the renderers listed by the caller are handed to the tint; other parts of the prop keep
    // the material they were given.
    tint._renderers = std::move(renderers);
    tint._materials = SideMaterials(prop, alpha);
    return damageable;
}

Engine::SceneObject& BuildShield() {
    Engine::SceneObject& root = Engine::SceneObject::Create(std::string(ShieldTemplateName));
    // The Shield component sits on the root, while the collider, body and hittable sit on the
    // child bubble; the references set below join the two.
    auto& shield = root.AddComponent<Shield>();
    Engine::SceneObject& bubble = Engine::SceneObject::Create("Bubble", &root);
    // Raiders pass over what carries this tag and go for the block behind it.
    bubble.SetTag("Shield");
    Engine::MeshRenderer& skin = AddPart(bubble, Engine::PrimitiveType::Sphere, "Skin", {}, Vector3::One());
    auto& collider = bubble.AddComponent<Engine::SphereCollider>();
    // A radius of 0.5 is 1 across, in step with the skin's scale of one.
    collider.SetRadius(0.5f);
    shield._damageable = MakeHittable(bubble, "Shield", {Engine::Ref<Engine::Renderer>(&skin)}, BubbleAlpha);
    shield._collider = Engine::Ref<Engine::Collider>(&collider);
    return root;
}

// Sizes in metres, from the harness at the root up to the canopy.
constexpr Vector3 CanopyCentre{0.0f, 1.6f, 0.0f};
// Shared by the drawn canopy and its box collider, so resizing it changes both together.
constexpr Vector3 CanopySize{1.6f, 0.5f, 1.6f};

Engine::SceneObject& BuildParachute() {
    Engine::SceneObject& root = Engine::SceneObject::Create(std::string(ParachuteTemplateName));
    Engine::MeshRenderer& canopy =
        AddPart(root, Engine::PrimitiveType::Sphere, "Canopy", CanopyCentre, CanopySize);
    // The crown's centre lies at 1.6 + 0.22 = 1.82, just below the top of the canopy's box at 1.6
    // + 0.25 = 1.85.
    AddPart(root, Engine::PrimitiveType::Sphere, "Crown", CanopyCentre + Vector3{0.0f, 0.22f, 0.0f},
            {0.45f, 0.12f, 0.45f})
        .SetSharedMaterial(SharedMaterial("Parachute.Crown", Engine::Color{0.95f, 0.95f, 0.95f, 1.0f}));
    const std::shared_ptr<Engine::Material> line =
        SharedMaterial("Parachute.Line", Engine::Color{0.2f, 0.2f, 0.2f, 1.0f});
    // The two signs of x and of z combine into four lines, one toward each corner.
    for (float x : {-0.65f, 0.65f}) {
        for (float z : {-0.65f, 0.65f}) {
            // From the canopy's rim down to the harness: a unit cylinder is 2 long on y.
            const Vector3 rim{x, CanopyCentre.y - 0.1f, z};
            // The rim point (0.65, 1.5, 0.65) is about 1.76 from the root. Half of that, 0.88, as
            // the y scale of a cylinder 2 long gives the full length, and centring it at half the
            // rim vector makes it run from the root to the rim.
            AddPart(root, Engine::PrimitiveType::Cylinder, "Line", rim * 0.5f,
                    {0.02f, rim.Magnitude() * 0.5f, 0.02f},
                    Engine::Quaternion::FromToRotation(Vector3::Up(), rim))
                .SetSharedMaterial(line);
        }
    }
    AddPart(root, Engine::PrimitiveType::Cube, "Harness", {}, {0.25f, 0.12f, 0.15f}).SetSharedMaterial(line);
    auto& collider = root.AddComponent<Engine::BoxCollider>();
    // The box spans the canopy alone, from y = 1.35 to 1.85, and leaves out the lines and the
    // harness.
    collider.SetCenter(CanopyCentre);
    collider.SetSize(CanopySize);
    auto& parachute = root.AddComponent<Parachute>();
    // The canopy is the one part that shows the side, at full opacity.
    parachute._damageable = MakeHittable(root, "Parachute", {Engine::Ref<Engine::Renderer>(&canopy)}, 1.0f);
    return root;
}

Engine::SceneObject& BuildEnemyDetector() {
    Engine::SceneObject& root = Engine::SceneObject::Create(std::string(EnemyDetectorTemplateName));
    auto& view = root.AddComponent<Engine::SphereCollider>();
    // A trigger reports overlaps without blocking anything. Its radius is left to
    // EnemyDetector::Init, which reaches it through `_viewCollider`.
    view.SetIsTrigger(true);
    auto& trigger = root.AddComponent<Core::Triggers::DamageableTrigger>();
    auto& detector = root.AddComponent<EnemyDetector>();
    detector._viewCollider = Engine::Ref<Engine::SphereCollider>(&view);
    detector._trigger = Engine::Ref<Core::Triggers::DamageableTrigger>(&trigger);
    return root;
}

} // namespace

void RegisterPropTemplates() {
    // The builders are passed as function pointers, so registering creates no objects.
    Engine::TemplateRegistry::Get().RegisterIfMissing(ShieldTemplateName, &BuildShield);
    Engine::TemplateRegistry::Get().RegisterIfMissing(ParachuteTemplateName, &BuildParachute);
    Engine::TemplateRegistry::Get().RegisterIfMissing(EnemyDetectorTemplateName, &BuildEnemyDetector);
}

} // namespace Rampart::Combat::Props
