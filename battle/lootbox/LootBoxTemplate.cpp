/*
 * Builds the loot box in code and registers the builder under the template's name. BuildLootBox
 * creates the root with its physics, damage, movement and ground parts, has BuildChest and
 * BuildParachute hang the visible shapes under it, and then wires the parts into a LootBoxView.
 * The canopy constants feed the visible parachute, its lines and the collider alike, so changing
 * one also changes what shots can hit.
 */
#include "battle/lootbox/LootBoxTemplate.h"

#include "battle/lootbox/LootBoxView.h"
#include "combat/damage/DamageableLight.h"
#include "combat/movement/DirectMovementBehaviour.h"
#include "combat/props/GroundChecker.h"
#include "core/visuals/CodeMaterial.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scenes/TemplateRegistry.h"

#include <memory>
#include <string>

namespace Corvane::Rampart::Core::LootBox {
namespace {

using Engine::SceneObject;
using Engine::Vector3;

constexpr Engine::Color ChestPurple{0.60f, 0.26f, 0.90f, 1.0f};
constexpr Engine::Color LidPurple{0.46f, 0.16f, 0.72f, 1.0f};
constexpr Engine::Color Gold{1.0f, 0.82f, 0.22f, 1.0f};
constexpr Engine::Color LineDark{0.22f, 0.16f, 0.10f, 1.0f};

// Metres, from the chest's bottom at the root. The chest's long side runs along z, the
// fight's width, so the side view shows it whole; its lock faces -x, the camera's side.
constexpr Vector3 ChestSize{0.7f, 0.55f, 1.0f};
constexpr Vector3 CanopyCentre{0.0f, 2.3f, 0.0f};
constexpr Vector3 CanopySize{1.9f, 0.6f, 1.9f};
// Set as on the editor's prefab: three shots of the first gun, and a fall of about ten
// seconds from the drop band.
constexpr int BoxHp = 30;
// At 1.4 metres a second, ten seconds of falling cover 14 metres, so this value and the height of
// the drop points together set how long the player has to shoot.
constexpr float FallSpeed = 1.4f;

std::shared_ptr<Engine::Material> LootMaterial(const char* name, Engine::Color color) {
    return ::Rampart::Core::Visuals::SharedCodeMaterial(std::string("Materials/LootBox/") + name, color);
}

// Parts hang under the root or the parachute object, never under one another, so the scale of one
// part does not stretch the next.
void AddPart(SceneObject& parent, Engine::PrimitiveType shape, const char* name, Vector3 position,
             Vector3 scale, const std::shared_ptr<Engine::Material>& material,
             Engine::Quaternion rotation = Engine::Quaternion::Identity()) {
    SceneObject& part = Engine::PrimitiveMeshes::CreatePrimitive(shape, &parent);
    part.SetName(name);
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalRotation(rotation);
    part.GetTransform().SetLocalScale(scale);
    part.GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
}

void BuildChest(SceneObject& root) {
    const auto gold = LootMaterial("Gold", Gold);
    // A cube is placed by its centre, so it is raised by half its height: 0.275 puts the chest's
    // bottom at 0 and its top at 0.55.
    AddPart(root, Engine::PrimitiveType::Cube, "Chest", {0.0f, ChestSize.y * 0.5f, 0.0f}, ChestSize,
            LootMaterial("Chest", ChestPurple));
    // Centred at 0.65 and 0.2 high, the lid spans 0.55 to 0.75 and rests on the chest. Lid, trim
    // and bands are wider than the chest by 0.04, 0.06 and 0.08; with equal sizes their faces
    // would share a plane and flicker.
    AddPart(root, Engine::PrimitiveType::Cube, "Lid", {0.0f, ChestSize.y + 0.1f, 0.0f},
            {ChestSize.x + 0.04f, 0.2f, ChestSize.z + 0.04f}, LootMaterial("Lid", LidPurple));
    AddPart(root, Engine::PrimitiveType::Cube, "LidTrim", {0.0f, ChestSize.y, 0.0f},
            {ChestSize.x + 0.06f, 0.05f, ChestSize.z + 0.06f}, gold);
    // Each band is 0.79 high around 0.375, from -0.02 to 0.77, so it shows 0.02 below the chest
    // and above the lid.
    for (float z : {-0.3f, 0.3f}) {
        AddPart(root, Engine::PrimitiveType::Cube, "Band", {0.0f, (ChestSize.y + 0.2f) * 0.5f, z},
                {ChestSize.x + 0.08f, ChestSize.y + 0.24f, 0.09f}, gold);
    }
    // The lock spans 0.41 to 0.61 in height, across the seam at 0.55, and reaches out to x -0.43,
    // past the bands' face at -0.39.
    AddPart(root, Engine::PrimitiveType::Cube, "Lock",
            {-ChestSize.x * 0.5f - 0.05f, ChestSize.y - 0.04f, 0.0f}, {0.06f, 0.2f, 0.16f}, gold);
}

// The parachute is scenery of the box, not a hittable of its own: the box's collider
// takes every shot.
SceneObject& BuildParachute(SceneObject& root) {
    SceneObject& parachute = SceneObject::Create("Parachute", &root);
    AddPart(parachute, Engine::PrimitiveType::Sphere, "Canopy", CanopyCentre, CanopySize,
            LootMaterial("Canopy", Gold));
    // The crown's top is at 2.3 + 0.26 + 0.07 = 2.63, just above the canopy's 2.6, so it shows as
    // a cap.
    AddPart(parachute, Engine::PrimitiveType::Sphere, "Crown", CanopyCentre + Vector3{0.0f, 0.26f, 0.0f},
            {0.8f, 0.14f, 0.8f}, LootMaterial("Crown", ChestPurple));
    const auto line = LootMaterial("Line", LineDark);
    const float top = ChestSize.y + 0.2f;
    for (float x : {-0.3f, 0.3f}) {
        for (float z : {-0.45f, 0.45f}) {
            // From the lid's corner up to the canopy's rim: a unit cylinder is 2 long on y.
            const Vector3 from{x, top, z};
            // For the corner at x 0.3, z 0.45 the rim point is (0.78, 2.18, 0.81). The span from
            // (0.3, 0.75, 0.45) is then about 1.55 long, which gives a y scale of about 0.78
            // around its midpoint.
            const Vector3 rim{x * 2.6f, CanopyCentre.y - 0.12f, z * 1.8f};
            const Vector3 span = rim - from;
            AddPart(parachute, Engine::PrimitiveType::Cylinder, "Line", from + span * 0.5f,
                    {0.02f, span.Magnitude() * 0.5f, 0.02f}, line,
                    Engine::Quaternion::FromToRotation(Vector3::Up(), span));
        }
    }
    return parachute;
}

SceneObject& BuildLootBox() {
    SceneObject& root = SceneObject::Create(std::string(LootBoxTemplateName));
    // On the enemies' layer and side: what the player's shots hit and may damage.
    root.SetLayer(Engine::LayerMask::NameToLayer("Enemy"));
    auto& body = root.AddComponent<Engine::Rigidbody>();
    // A kinematic body is not moved by forces, which leaves the steady fall to the movement
    // component below.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& collider = root.AddComponent<Engine::BoxCollider>();
    // The collider reaches from the root to the canopy's top, 2.3 + 0.3 = 2.6, hence a centre at
    // 1.3. Along x it is 1.9 * 0.6 = 1.14 wide, narrower than the canopy, while along z it keeps
    // the full 1.9.
    collider.SetCenter({0.0f, (CanopyCentre.y + CanopySize.y * 0.5f) * 0.5f, 0.0f});
    collider.SetSize({CanopySize.x * 0.6f, CanopyCentre.y + CanopySize.y * 0.5f, CanopySize.z});
    auto& damageable = root.AddComponent<::Rampart::Combat::Damage::DamageableLight>();
    damageable.SetTeam(::Rampart::Combat::Damage::Team::Enemy);
    damageable.SetMaxHp(BoxHp);

    auto& movement = root.AddComponent<::Rampart::Combat::Movement::DirectMovementBehaviour>();
    movement._direction = Vector3::Down();
    movement._lookAtDirection = false;
    movement._isActiveOnAwake = true;
    movement._speed = FallSpeed;
    auto& groundChecker = root.AddComponent<::Rampart::Combat::Props::GroundChecker>();

    BuildChest(root);
    SceneObject& parachute = BuildParachute(root);

    auto& view = root.AddComponent<LootBoxView>();
    view._movement = movement;
    view._damageable = damageable;
    view._groundChecker = groundChecker;
    Engine::Ref<SceneObject> canopy(parachute);
    Engine::Ref<Engine::BoxCollider> hitBox(collider);
    // Each part is looked up when the event runs, so one that is already gone is passed over.
    view._onDeath.AddPersistentListener([canopy, hitBox] {
        if (SceneObject* shown = canopy.Get()) {
            shown->SetActive(false);
        }
        if (Engine::BoxCollider* box = hitBox.Get()) {
            box->SetEnabled(false);
        }
    });
    return root;
}

} // namespace

void RegisterLootBoxTemplate() {
    Engine::TemplateRegistry& templates = Engine::TemplateRegistry::Get();
    if (!templates.Has(LootBoxTemplateName)) {
        // The same constant names the registry entry and the root object, so a rename keeps both
        // in step.
        templates.Register(std::string(LootBoxTemplateName), &BuildLootBox);
    }
}

} // namespace Corvane::Rampart::Core::LootBox
