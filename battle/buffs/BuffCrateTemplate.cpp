/*
 * Builds the buff crate, its burst and its flying icon out of primitive shapes and components.
 * RegisterBuffCrateTemplates hands the three builders to the template registry under their names,
 * and the crate refers to its burst by that same name. The builders share AddPart, which makes one
 * coloured shape under a parent, and SharedMaterial, which keeps one material for each name.
 * Positions are local to the parent, and the crate's root lies at the bottom of the box.
 */
#include "battle/buffs/BuffCrateTemplate.h"

#include "battle/buffs/BuffView.h"
#include "battle/buffs/BuffWidget.h"
#include "combat/damage/DamageUtils.h"
#include "combat/damage/DamageableLight.h"
#include "combat/damage/TeamData.h"
#include "combat/movement/DirectMovementBehaviour.h"
#include "combat/props/GroundChecker.h"
#include "core/motion/AutoDestroy.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/TemplateRegistry.h"

#include <memory>
#include <string>

namespace Rampart::Battle::Buffs {
namespace {

using Engine::Vector3;

constexpr Engine::Color Wood{0.62f, 0.42f, 0.22f, 1.0f};
constexpr Engine::Color DarkWood{0.40f, 0.25f, 0.12f, 1.0f};
// The colour of the tower's boosts: the canopy and the cross tell a crate from an enemy.
constexpr Engine::Color BuffGreen{0.35f, 0.95f, 0.30f, 1.0f};
constexpr Engine::Color Line{0.2f, 0.2f, 0.2f, 1.0f};

// Metres, from the root at the bottom of the box up to the canopy.
constexpr float BoxSize = 1.0f;
// Half of BoxSize above the root, so the box's underside is at the root's height. Change the two
// together.
constexpr Vector3 BoxCentre{0.0f, 0.5f, 0.0f};
constexpr Vector3 CanopyCentre{0.0f, 2.5f, 0.0f};
constexpr Vector3 CanopySize{1.8f, 0.55f, 1.8f};
// A few hits of the first guns bring a crate down; it falls for several seconds from
// its drop height.
constexpr int CrateHealth = 30;
constexpr float FallSpeed = 1.5f;
// Seconds the burst's planks fly before they go, and how fast.
constexpr float BurstSeconds = 0.6f;
constexpr float BurstSpeed = 4.0f;

// Looks the material up by path first and makes it only when there is none, so the crate, the
// burst and later builds use the same object. The colour counts only on that first call: asking
// again for a known name with another colour returns the material as it was made.
std::shared_ptr<Engine::Material> SharedMaterial(const std::string& name, Engine::Color color) {
    const std::string path = "Materials/Buffs/" + name;
    if (auto existing = Engine::Resources::Load<Engine::Material>(path)) {
        return existing;
    }
    auto made = std::make_shared<Engine::Material>(name, color);
    Engine::Resources::Register<Engine::Material>(path, made);
    return made;
}

// Position, rotation and scale are relative to `parent`, so a part of a scaled parent is scaled
// with it. The shape must come with a MeshRenderer, as the result of GetComponent is used
// unchecked.
Engine::SceneObject& AddPart(Engine::SceneObject& parent, Engine::PrimitiveType shape, const char* name,
                             Vector3 position, Vector3 scale, const std::shared_ptr<Engine::Material>& look,
                             Engine::Quaternion rotation = Engine::Quaternion::Identity()) {
    Engine::SceneObject& part = Engine::PrimitiveMeshes::CreatePrimitive(shape, &parent);
    part.SetName(name);
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalRotation(rotation);
    part.GetTransform().SetLocalScale(scale);
    // The shared material is set, not a copy for this part, so a later change to it shows on every
    // part that uses it.
    part.GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(look);
    return part;
}

// The box: a wooden cube with dark planks round its edges and a green cross on each
// side face.
Engine::SceneObject& AddBox(Engine::SceneObject& root) {
    Engine::SceneObject& box = AddPart(root, Engine::PrimitiveType::Cube, "Box", BoxCentre,
                                       Vector3::One() * BoxSize, SharedMaterial("Crate.Wood", Wood));
    const auto dark = SharedMaterial("Crate.DarkWood", DarkWood);
    const auto green = SharedMaterial("Crate.Buff", BuffGreen);
    for (float y : {-0.45f, 0.45f}) {
        // At 0.45 with a height of 0.1, a plank covers 0.40 to 0.50 from the centre and ends level
        // with the box's top or bottom. The width of 1.04 makes it stand out 0.02 on each side.
        AddPart(box, Engine::PrimitiveType::Cube, "Plank", {0.0f, y, 0.0f}, {1.04f, 0.1f, 1.04f}, dark);
    }
    for (float x : {-0.45f, 0.45f}) {
        for (float z : {-0.45f, 0.45f}) {
            // The height of 1.02 carries each post 0.01 past the box's top and bottom.
            AddPart(box, Engine::PrimitiveType::Cube, "Post", {x, 0.0f, z}, {0.1f, 1.02f, 0.1f}, dark);
        }
    }
    // The cross stands a little proud of each side face.
    for (const Vector3 face : {Vector3{0.0f, 0.0f, 1.0f}, Vector3{0.0f, 0.0f, -1.0f},
                               Vector3{1.0f, 0.0f, 0.0f}, Vector3{-1.0f, 0.0f, 0.0f}}) {
        // Turns the part's z axis along the face's normal, so the 0.02 on z is the bar's
        // thickness. Centred at 0.52, a bar covers 0.51 to 0.53 and clears both the face at 0.50
        // and the planks at 0.52.
        const Engine::Quaternion facing = Engine::Quaternion::LookRotation(face);
        AddPart(box, Engine::PrimitiveType::Cube, "Cross", face * 0.52f, {0.16f, 0.55f, 0.02f}, green,
                facing);
        // The same bar with width and height swapped; the two together make the cross.
        AddPart(box, Engine::PrimitiveType::Cube, "Cross", face * 0.52f, {0.55f, 0.16f, 0.02f}, green,
                facing);
    }
    return box;
}

// The parts hang from the root and not from the box, so their heights are measured from the bottom
// of the crate.
void AddParachute(Engine::SceneObject& root) {
    AddPart(root, Engine::PrimitiveType::Sphere, "Canopy", CanopyCentre, CanopySize,
            SharedMaterial("Crate.Canopy", BuffGreen));
    AddPart(root, Engine::PrimitiveType::Sphere, "Crown", CanopyCentre + Vector3{0.0f, 0.25f, 0.0f},
            {0.5f, 0.13f, 0.5f}, SharedMaterial("Crate.Crown", Engine::Color{0.95f, 0.95f, 0.95f, 1.0f}));
    const auto line = SharedMaterial("Crate.Line", Line);
    for (float x : {-0.45f, 0.45f}) {
        for (float z : {-0.45f, 0.45f}) {
            // From a top corner of the box up to the canopy's rim: a unit cylinder is 2
            // long on y.
            const Vector3 corner{x, BoxSize, z};
            // For the corner (0.45, 1, 0.45) the rim point is (0.72, 2.4, 0.72): each line leans
            // outwards and ends 0.1 below the canopy's centre.
            const Vector3 rim{x * 1.6f, CanopyCentre.y - 0.1f, z * 1.6f};
            const Vector3 span = rim - corner;
            // The cylinder is placed by its middle and scaled by half the span. Here the span
            // (0.27, 1.4, 0.27) is about 1.45 long, so the y scale is about 0.73 and the middle is
            // at (0.585, 1.7, 0.585).
            AddPart(root, Engine::PrimitiveType::Cylinder, "Line", (corner + rim) * 0.5f,
                    {0.02f, span.Magnitude() * 0.5f, 0.02f}, line,
                    Engine::Quaternion::FromToRotation(Vector3::Up(), span));
        }
    }
}

Engine::SceneObject& BuildBuffCrate() {
    Engine::SceneObject& root = Engine::SceneObject::Create(std::string(BuffCrateTemplateName));
    Engine::SceneObject& box = AddBox(root);
    AddParachute(root);

    auto& body = root.AddComponent<Engine::Rigidbody>();
    // Kinematic and without gravity, so the physics does not pull the crate down; its descent
    // comes from the movement component at a steady speed.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& collider = root.AddComponent<Engine::BoxCollider>();
    collider.SetCenter(BoxCentre);
    // A little larger than the box: 1.2 against 1, which leaves 0.1 on each side and covers
    // heights from -0.1 to 1.1.
    collider.SetSize(Vector3::One() * (BoxSize * 1.2f));
    auto& damageable = root.AddComponent<Combat::Damage::DamageableLight>();
    damageable.SetTeam(Combat::Damage::Team::Enemy);
    damageable.SetMaxHp(CrateHealth);
    // Follows SetMaxHp so that the reset works from the crate's own maximum.
    damageable.ResetHP();
    // The box's transform is at its middle, while the root's is at its bottom edge.
    damageable.SetCenterBody(&box.GetTransform());
    // Without data for the enemy team the crate keeps the layer it was created with.
    if (const Combat::Damage::TeamData* enemies =
            Combat::Damage::DamageUtils::GetTeamData(Combat::Damage::Team::Enemy)) {
        root.SetLayer(enemies->Layer);
    }

    auto& fall = root.AddComponent<Combat::Movement::DirectMovementBehaviour>();
    fall._direction = Vector3::Down();
    fall._lookAtDirection = false;
    fall.SetSpeed(FallSpeed);

    // The view gets its partners here, all of them components of the same root, so it is added
    // after the movement and the damageable.
    auto& view = root.AddComponent<BuffView>();
    view._movement = fall;
    view._damageable = damageable;
    view._groundChecker = root.AddComponent<Combat::Props::GroundChecker>();
    view._destroyEffect = Engine::Template{std::string(BuffCrateBurstTemplateName)};
    return root;
}

Engine::SceneObject& BuildBuffCrateBurst() {
    Engine::SceneObject& root = Engine::SceneObject::Create(std::string(BuffCrateBurstTemplateName));
    const auto wood = SharedMaterial("Crate.Wood", Wood);
    // Four planks go outwards and up, one straight up. Each starts 0.3 of its direction from the
    // box's centre: the first at (0.3, 0.68, 0), the last at (0, 0.8, 0).
    for (const Vector3 way :
         {Vector3{1.0f, 0.6f, 0.0f}, Vector3{-1.0f, 0.6f, 0.0f}, Vector3{0.0f, 0.6f, 1.0f},
          Vector3{0.0f, 0.6f, -1.0f}, Vector3{0.0f, 1.0f, 0.0f}}) {
        Engine::SceneObject& plank =
            AddPart(root, Engine::PrimitiveType::Cube, "Plank", way * 0.3f + BoxCentre, {0.5f, 0.1f, 0.2f},
                    wood, Engine::Quaternion::LookRotation(way));
        auto& flight = plank.AddComponent<Combat::Movement::DirectMovementBehaviour>();
        flight._direction = way;
        flight._lookAtDirection = false;
        flight.SetSpeed(BurstSpeed);
    }
    // Sits on the root, so one timer removes all the planks, which are its children.
    root.AddComponent<Core::Motion::AutoDestroy>()._delay = BurstSeconds;
    return root;
}

Engine::SceneObject& BuildBuffIcon() {
    Engine::SceneObject& root = Engine::SceneObject::Create(std::string(BuffIconTemplateName));
    AddPart(root, Engine::PrimitiveType::Sphere, "Orb", {}, Vector3::One() * 0.6f,
            SharedMaterial("Icon.Orb", BuffGreen));
    // The right side of an assignment is evaluated first, so the SpriteRenderer exists before the
    // BuffWidget that refers to it is added.
    root.AddComponent<BuffWidget>()._spriteRenderer = root.AddComponent<Engine::SpriteRenderer>();
    return root;
}

} // namespace

// Passes the builders' addresses; no crate, burst or icon is built by this function itself.
void RegisterBuffCrateTemplates() {
    Engine::TemplateRegistry::Get().RegisterIfMissing(BuffCrateTemplateName, &BuildBuffCrate);
    Engine::TemplateRegistry::Get().RegisterIfMissing(BuffCrateBurstTemplateName, &BuildBuffCrateBurst);
    Engine::TemplateRegistry::Get().RegisterIfMissing(BuffIconTemplateName, &BuildBuffIcon);
}

} // namespace Rampart::Battle::Buffs
