/*
 * Builds soldiers from tables of bone and joint sizes and registers one builder per side with the
 * template registry. BuildSoldier makes the root and its Ragdoll first, then the torso, then the
 * head and limbs, because Bone adds to the Ragdoll's lists and Hang needs the torso's body to
 * connect to. Decorations such as the helmet and rifle are meshes under a bone, so they follow it
 * without a body or collider of their own. Bone positions are measured from the root, joint
 * anchors from the bone's own centre.
 */
#include "combat/ragdoll/SoldierTemplate.h"

#include "combat/ragdoll/Ragdoll.h"
#include "engine/math/Color.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scenes/TemplateRegistry.h"

#include <memory>

namespace Rampart::Combat::Ragdoll {
namespace {

using Engine::Vector3;

constexpr Engine::Color PlayerUniform{0.20f, 0.40f, 0.85f, 1.0f};
constexpr Engine::Color EnemyUniform{0.80f, 0.20f, 0.15f, 1.0f};
constexpr Engine::Color NeutralUniform{0.55f, 0.55f, 0.50f, 1.0f};
constexpr Engine::Color HelmetColor{0.25f, 0.30f, 0.18f, 1.0f};
constexpr Engine::Color SkinColor{0.93f, 0.76f, 0.62f, 1.0f};
constexpr Engine::Color RifleColor{0.12f, 0.12f, 0.12f, 1.0f};

// A value outside the three sides gets the neutral colour too, by the return after the switch.
Engine::Color UniformOf(Damage::Team team) {
    switch (team) {
    case Damage::Team::Player:
        return PlayerUniform;
    case Damage::Team::Enemy:
        return EnemyUniform;
    case Damage::Team::Neitral:
        break;
    }
    return NeutralUniform;
}

// The materials of one soldier: each build makes its own set, and pieces with the same look share
// one, so a change to the uniform shows on torso, arms and legs together.
struct Looks {
    std::shared_ptr<Engine::Material> Uniform;
    std::shared_ptr<Engine::Material> Helmet;
    std::shared_ptr<Engine::Material> Skin;
    std::shared_ptr<Engine::Material> Rifle;
};

// A mesh of the shape, placed and sized in its parent's space, without a collider.
Engine::SceneObject& Piece(Engine::PrimitiveType shape, const char* name, Engine::SceneObject& parent,
                           Vector3 position, Vector3 scale, const std::shared_ptr<Engine::Material>& look) {
    Engine::SceneObject& piece = Engine::PrimitiveMeshes::CreatePrimitive(shape, &parent);
    piece.SetName(name);
    piece.GetTransform().SetLocalPosition(position);
    piece.GetTransform().SetLocalScale(scale);
    piece.GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(look);
    return piece;
}

struct BoneSpec {
    const char* Name;
    // Of the bone's centre, from the soldier's feet.
    Vector3 Position;
    // Full size, not half: the box collider and the mesh take it as it stands, while a round
    // bone's radius is half of x, so 0.3 gives 0.15.
    Vector3 Size;
    float Mass;
    bool Round;
};

// A bone object with its body and collider; its mesh is a child, so the bone itself
// keeps a unit scale and its joint's anchor is in metres.
Engine::Rigidbody& Bone(const BoneSpec& spec, Engine::SceneObject& parent,
                        const std::shared_ptr<Engine::Material>& look, Ragdoll& ragdoll) {
    Engine::SceneObject& bone = Engine::SceneObject::Create(spec.Name, &parent);
    bone.GetTransform().SetLocalPosition(spec.Position);
    Engine::Collider* collider = nullptr;
    if (spec.Round) {
        auto& sphere = bone.AddComponent<Engine::SphereCollider>();
        sphere.SetRadius(spec.Size.x * 0.5f);
        collider = &sphere;
    } else {
        auto& box = bone.AddComponent<Engine::BoxCollider>();
        box.SetSize(spec.Size);
        collider = &box;
    }
    auto& body = bone.AddComponent<Engine::Rigidbody>();
    body.SetMass(spec.Mass);
    Piece(spec.Round ? Engine::PrimitiveType::Sphere : Engine::PrimitiveType::Cube, "Mesh", bone,
          Vector3::Zero(), spec.Size, look);
    // Both lists grow by one per bone, so a bone's body and its collider sit at the same index.
    ragdoll._rbs.emplace_back(body);
    ragdoll._colliders.emplace_back(*collider);
    return body;
}

struct JointSpec {
    // In the bone's space: where it hangs from the torso.
    Vector3 Anchor;
    // Applied to both sides of the rest pose: 30 allows twisting from -30 to 30.
    float Twist;
    float Swing1;
    float Swing2;
};

// The joint sits on the hung bone and points at the torso, so the torso carries no joint itself.
// The twist axis is the bone's up, which makes an arm or leg twist about its own length and swing
// about the other two axes.
void Hang(Engine::Rigidbody& bone, Engine::Rigidbody& torso, const JointSpec& spec) {
    auto& joint = bone.GetSceneObject().AddComponent<Engine::CharacterJoint>();
    joint.SetConnectedBody(&torso);
    joint.SetAnchor(spec.Anchor);
    joint.SetAxis(Vector3::Up());
    joint.SetSwingAxis(Vector3::Right());
    joint.SetTwistLimits(-spec.Twist, spec.Twist);
    joint.SetSwing1Limit(spec.Swing1);
    joint.SetSwing2Limit(spec.Swing2);
}

// Sizes in metres, a soldier 1.83 m tall. Bones keep a few centimetres apart, so that
// only the jointed pairs (which never collide) could touch.
constexpr BoneSpec Torso{"Torso", {0.0f, 1.2f, 0.0f}, {0.5f, 0.6f, 0.3f}, 4.0f, false};
// The head reaches from 1.53 to 1.83, which leaves 3 cm above the torso's top at 1.2 + 0.3 = 1.5.
constexpr BoneSpec Head{"Head", {0.0f, 1.68f, 0.0f}, {0.3f, 0.3f, 0.3f}, 1.0f, true};
// An arm's inner side is at 0.34 - 0.07 = 0.27 from the middle and the torso's side at 0.25, a gap
// of 2 cm.
constexpr BoneSpec LeftArm{"LeftArm", {-0.34f, 1.2f, 0.0f}, {0.14f, 0.6f, 0.14f}, 0.8f, false};
constexpr BoneSpec RightArm{"RightArm", {0.34f, 1.2f, 0.0f}, {0.14f, 0.6f, 0.14f}, 0.8f, false};
// A leg reaches from 0.02 to 0.87, 3 cm under the torso's bottom at 0.9; the two legs' inner sides
// are 8 cm apart.
constexpr BoneSpec LeftLeg{"LeftLeg", {-0.13f, 0.445f, 0.0f}, {0.18f, 0.85f, 0.18f}, 1.5f, false};
constexpr BoneSpec RightLeg{"RightLeg", {0.13f, 0.445f, 0.0f}, {0.18f, 0.85f, 0.18f}, 1.5f, false};
constexpr JointSpec Neck{{0.0f, -0.165f, 0.0f}, 30.0f, 30.0f, 30.0f};
// At 1.2 + 0.3 = 1.5, level with the tops of both arm and torso.
constexpr JointSpec Shoulder{{0.0f, 0.3f, 0.0f}, 40.0f, 80.0f, 80.0f};
// At 0.445 + 0.44 = 0.885, the middle of the gap between leg and torso.
constexpr JointSpec Hip{{0.0f, 0.44f, 0.0f}, 15.0f, 60.0f, 25.0f};

Engine::SceneObject& BuildSoldier(Damage::Team team) {
    Looks looks{std::make_shared<Engine::Material>(SoldierTemplateName(team), UniformOf(team)),
                std::make_shared<Engine::Material>("Soldier.Helmet", HelmetColor),
                std::make_shared<Engine::Material>("Soldier.Skin", SkinColor),
                std::make_shared<Engine::Material>("Soldier.Rifle", RifleColor)};
    Engine::SceneObject& root = Engine::SceneObject::Create(SoldierTemplateName(team));
    auto& ragdoll = root.AddComponent<Ragdoll>();

    Engine::Rigidbody& torso = Bone(Torso, root, looks.Uniform, ragdoll);
    // The torso is set as the centre body as well as being the first entry in the lists.
    ragdoll._centerBody = torso;
    Engine::Rigidbody& head = Bone(Head, root, looks.Skin, ragdoll);
    Hang(head, torso, Neck);
    Piece(Engine::PrimitiveType::Sphere, "Helmet", head.GetSceneObject(), {0.0f, 0.06f, 0.0f},
          {0.34f, 0.22f, 0.34f}, looks.Helmet);
    for (const BoneSpec* arm : {&LeftArm, &RightArm}) {
        Hang(Bone(*arm, root, looks.Uniform, ragdoll), torso, Shoulder);
    }
    for (const BoneSpec* leg : {&LeftLeg, &RightLeg}) {
        Hang(Bone(*leg, root, looks.Uniform, ragdoll), torso, Hip);
    }
    // The rifle held across the chest, in the right hand's reach.
    Piece(Engine::PrimitiveType::Cube, "Rifle", torso.GetSceneObject(), {0.05f, 0.0f, 0.22f},
          {0.08f, 0.1f, 0.75f}, looks.Rifle);
    return root;
}

} // namespace

// The name serves as registry key, root name and uniform material name, so scenes or code that ask
// for a template depend on its exact spelling.
std::string SoldierTemplateName(Damage::Team team) {
    switch (team) {
    case Damage::Team::Player:
        return "Soldier.Player";
    case Damage::Team::Enemy:
        return "Soldier.Enemy";
    case Damage::Team::Neitral:
        break;
    }
    return "Soldier.Neitral";
}

void RegisterSoldierTemplates() {
    Engine::TemplateRegistry& templates = Engine::TemplateRegistry::Get();
    for (Damage::Team team : {Damage::Team::Player, Damage::Team::Enemy, Damage::Team::Neitral}) {
        std::string name = SoldierTemplateName(team);
        // A name that is already registered keeps its builder, which is what makes a repeated call
        // harmless.
        if (!templates.Has(name)) {
            // The side is captured by value, since the builder runs after this loop's variable is
            // gone.
            templates.Register(name, [team]() -> Engine::SceneObject& { return BuildSoldier(team); });
        }
    }
}

} // namespace Rampart::Combat::Ragdoll
