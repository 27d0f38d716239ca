/*
 * Builds the pieces enemy templates are assembled from, with materials shared by name through the
 * resource registry. AddPart is the base step that AddRotor repeats for blades and hub, while
 * MakeEnemyBody adds the physics body and the hittable, then points the tint and the layer
 * switcher at that hittable as their source of side. The side tables at the top feed MakeEnemyBody
 * and are read by a common index.
 */
#include "combat/enemies/EnemyLooks.h"

#include "combat/damage/DamageUtils.h"
#include "combat/damage/DamageableLight.h"
#include "combat/damage/TeamData.h"
#include "combat/props/TeamTint.h"
#include "core/motion/Rotatable.h"
#include "core/visuals/TeamLayerSwitcher.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/resources/Resources.h"

#include <array>
#include <utility>

namespace Rampart::Combat::Enemies::Looks {
namespace {

// By side: Player, Enemy, Neitral; the side colours of the tower's enemies.
constexpr std::array<Engine::Color, 3> SideColors{Engine::Color{0.2f, 0.42f, 0.9f, 1.0f},
                                                  Engine::Color{0.78f, 0.16f, 0.12f, 1.0f},
                                                  Engine::Color{0.5f, 0.5f, 0.46f, 1.0f}};
// Runs in step with SideColors and SideNames: index 1 is the enemies' side in all three and in the
// tint's materials, so reorder them together.
constexpr std::array<Damage::Team, 3> Sides{Damage::Team::Player, Damage::Team::Enemy, Damage::Team::Neitral};
constexpr std::array<const char*, 3> SideNames{"Player", "Enemy", "Neitral"};

} // namespace

// The colour counts only when the name is new; a later call with the same name and another colour
// gets the first material back unchanged.
std::shared_ptr<Engine::Material> SharedMaterial(const std::string& name, Engine::Color color) {
    const std::string path = "Materials/Enemies/" + name;
    if (auto existing = Engine::Resources::Load<Engine::Material>(path)) {
        return existing;
    }
    auto made = std::make_shared<Engine::Material>(name, color);
    Engine::Resources::Register<Engine::Material>(path, made);
    return made;
}

// Position, rotation and scale are local to the parent, so a part follows it. The look is set as a
// shared material, so parts given the same one stay linked to it.
Engine::MeshRenderer& AddPart(Engine::SceneObject& parent, Engine::PrimitiveType shape, const char* name,
                              Engine::Vector3 position, Engine::Vector3 scale,
                              const std::shared_ptr<Engine::Material>& look, Engine::Quaternion rotation) {
    Engine::SceneObject& part = Engine::PrimitiveMeshes::CreatePrimitive(shape, &parent);
    part.SetName(name);
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalRotation(rotation);
    part.GetTransform().SetLocalScale(scale);
    auto& renderer = *part.GetComponent<Engine::MeshRenderer>();
    renderer.SetSharedMaterial(look);
    return renderer;
}

Body MakeEnemyBody(Engine::SceneObject& object, const std::string& kind,
                   std::vector<Engine::Ref<Engine::Renderer>> dyed,
                   std::vector<Engine::Ref<Engine::SceneObject>> layered) {
    auto& body = object.AddComponent<Engine::Rigidbody>();
    // Kinematic, so forces and collisions do not push the body about while scripts move it.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& damageable = object.AddComponent<Damage::DamageableLight>();
    damageable.SetTeam(Damage::Team::Enemy);

    auto& tint = object.AddComponent<Props::TeamTint>();
    tint._team = Engine::Ref<Engine::Component>(&damageable);
    tint._switchOnEnable = true;
    tint._renderers = std::move(dyed);
    for (std::size_t i = 0; i < Sides.size(); ++i) {
        // For kind "Helicopter", index 1 gives "Helicopter.Enemy", kept under
        // "Materials/Enemies/Helicopter.Enemy"; all enemies of one kind share these three
        // materials.
        tint._materials[i] = SharedMaterial(kind + "." + SideNames[i], SideColors[i]);
    }

    auto& layers = object.AddComponent<Core::Visuals::TeamLayerSwitcher>();
    layers._team = Engine::Ref<Engine::Component>(&damageable);
    layers._switchOnEnable = true;
    for (Damage::Team side : Sides) {
        if (const Damage::TeamData* team = Damage::DamageUtils::GetTeamData(side)) {
            // The list is copied for each side, not moved, because the next side needs it too. A
            // side without team data gets no entry.
            layers._layerSetup.push_back({side, team->Layer, layered});
        }
    }
    // The object itself takes the enemies' layer here, whether or not it is in the layered list.
    object.SetLayer(Damage::DamageUtils::GetTeamData(Damage::Team::Enemy)->Layer);
    return {&body, &damageable};
}

Engine::SceneObject& AddRotor(Engine::SceneObject& parent, Engine::Vector3 position, Engine::Vector3 axis,
                              float turnsPerSecond, int blades, float length,
                              const std::shared_ptr<Engine::Material>& look) {
    Engine::SceneObject& hub = Engine::SceneObject::Create("Rotor", &parent);
    hub.GetTransform().SetLocalPosition(position);
    // The blades lie across the axis: along x for an upright rotor, along y otherwise.
    const bool upright = axis.y != 0.0f;
    // An axis of (0, -1, 0) also counts as upright, so a rotor turning the other way keeps its
    // blades level.
    const Engine::Vector3 blade =
        upright ? Engine::Vector3{length, 0.04f, 0.2f} : Engine::Vector3{0.04f, length, 0.16f};
    for (int i = 0; i < blades; ++i) {
        // A blade reaches across the hub on both sides, so the blades share half a turn: two stand
        // at 0 and 90 degrees, three at 0, 60 and 120. Sharing a full turn would lay two blades on
        // top of each other.
        const float angle = 180.0f * static_cast<float>(i) / static_cast<float>(blades);
        AddPart(hub, Engine::PrimitiveType::Cube, "Blade", {}, blade, look,
                Engine::Quaternion::AngleAxis(angle, axis));
    }
    // The cylinder's long axis is y, so it is turned onto the rotor's axis.
    AddPart(hub, Engine::PrimitiveType::Cylinder, "Hub", {}, {0.2f, 0.08f, 0.2f}, look,
            Engine::Quaternion::FromToRotation(Engine::Vector3::Up(), axis));
    auto& spin = hub.AddComponent<Core::Motion::Rotatable>();
    spin._speed = turnsPerSecond;
    // One full turn in degrees, scaled by the speed in turns per second: 4 turns make 1440 degrees
    // a second. A negative axis reverses the spin.
    spin._direction = axis * 360.0f;
    return hub;
}

} // namespace Rampart::Combat::Enemies::Looks
