/*
 * Instantiates the soldier templates of both teams and checks how they are built, how they are
 * coloured and how they behave as ragdolls. The fixture registers the templates before each test,
 * and MakeSoldier then looks one up by its team's name. For the fall, each joint's anchor is noted
 * in the torso's space while the soldier is whole, and its drift from the bone is measured after
 * every physics step.
 */
#include "combat/ragdoll/SoldierTemplate.h"

#include "combat/ragdoll/Ragdoll.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scenes/TemplateRegistry.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Rampart::Combat::Ragdoll {
namespace {

using Engine::CharacterJoint;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;

class SoldierTemplateTest : public RampartTests::PhysicsFixture {
protected:
    SoldierTemplateTest() { RegisterSoldierTemplates(); }

    // Expects the ragdoll on the root object of the template, since the component is dereferenced
    // without a check.
    Ragdoll& MakeSoldier(Damage::Team team, Vector3 position) {
        SceneObject& soldier = Engine::TemplateRegistry::Get().Instantiate(
            SoldierTemplateName(team), position, Quaternion::Identity(), nullptr);
        return *soldier.GetComponent<Ragdoll>();
    }

    // Each joint's anchor as its own bone and as the torso carry it: one point while the
    // joint holds.
    struct Seam {
        const CharacterJoint* Joint;
        Vector3 OnTorso;
    };
    // Call this while the bones are still in place: the anchor's present position is what later
    // counts as closed. The seams hold plain pointers to the joints, so they are valid only as
    // long as the soldier is.
    std::vector<Seam> Seams(const Ragdoll& ragdoll) {
        std::vector<Seam> seams;
        std::vector<CharacterJoint*> joints;
        ragdoll.GetSceneObject().GetComponentsInChildren(joints);
        for (const CharacterJoint* joint : joints) {
            Vector3 anchor = joint->GetTransform().TransformPoint(joint->Anchor());
            // Stored in the torso's local space, so the point moves and turns with the torso, and
            // transforming it back later tells where the bone ought to be.
            seams.push_back({joint, joint->ConnectedBody()->GetTransform().InverseTransformPoint(anchor)});
        }
        return seams;
    }
};

TEST_F(SoldierTemplateTest, IsASoldierOfBonesWearingItsSidesColour) {
    // The fixture has registered them already, so this also checks that a second registration does
    // no harm.
    RegisterSoldierTemplates();
    Ragdoll& player = MakeSoldier(Damage::Team::Player, Vector3::Zero());
    Ragdoll& enemy = MakeSoldier(Damage::Team::Enemy, {3.0f, 0.0f, 0.0f});
    EXPECT_EQ(player._rbs.size(), 6u);
    EXPECT_EQ(player._colliders.size(), 6u);
    ASSERT_NE(player.CenterBody(), nullptr);
    EXPECT_EQ(player.CenterBody()->Name(), "Torso");
    EXPECT_EQ(Seams(player).size(), 5u) << "head, two arms and two legs hang from the torso";
    for (const char* part : {"Head", "LeftArm", "RightArm", "LeftLeg", "RightLeg"}) {
        EXPECT_NE(player.GetSceneObject().FindChild(part), nullptr) << part;
    }
    auto uniform = [](const Ragdoll& soldier) {
        return soldier.GetSceneObject()
            .FindChild("Torso")
            ->FindChild("Mesh")
            ->GetComponent<Engine::MeshRenderer>()
            ->SharedMaterial()
            ->Color();
    };
    EXPECT_NE(uniform(player), uniform(enemy));
    // Only the order of the channels is compared, so the shades can change as long as the player
    // stays more blue than red and the enemy more red than blue.
    EXPECT_GT(uniform(player).b, uniform(player).r);
    EXPECT_GT(uniform(enemy).r, uniform(enemy).b);
    // Standing, it is moved as a whole and has no colliders in the way.
    Simulate(10);
    EXPECT_TRUE(player.CenterBody()->IsKinematic());
    EXPECT_NEAR(player.CenterBody()->Position().y, 1.2f, 1e-5f);
}

TEST_F(SoldierTemplateTest, ItsRagdollFallsComesToRestOnTheGroundAndStaysTogether) {
    MakeFloor();
    Ragdoll& soldier = MakeSoldier(Damage::Team::Enemy, {0.0f, 0.5f, 0.0f});
    Simulate();
    std::vector<Seam> seams = Seams(soldier);
    soldier.ActivateRagdoll();
    // A push, so that it falls over rather than folds straight down.
    soldier.CenterBody()->SetVelocity({0.0f, 0.0f, 1.5f});
    float startHeight = soldier.CenterBody()->Position().y;
    // The maximum over all steps and joints, so a joint that opens for a moment and closes again
    // still fails the test.
    float widestSeam = 0.0f;
    for (int i = 0; i < 150; ++i) {
        Simulate();
        for (const Seam& seam : seams) {
            Vector3 onBone = seam.Joint->GetTransform().TransformPoint(seam.Joint->Anchor());
            Vector3 onTorso = seam.Joint->ConnectedBody()->GetTransform().TransformPoint(seam.OnTorso);
            widestSeam = std::max(widestSeam, Vector3::Distance(onBone, onTorso));
        }
    }
    Engine::Rigidbody& torso = *soldier.CenterBody();
    EXPECT_LT(torso.Position().y, startHeight - 0.5f) << "fell";
    EXPECT_GT(torso.Position().y, 0.0f) << "held by the ground";
    EXPECT_LT(torso.Speed(), 0.1f) << "at rest";
    for (const auto& body : soldier._rbs) {
        EXPECT_GT(body->Position().y, 0.0f) << body->Name();
    }
    EXPECT_LT(widestSeam, 0.1f) << "every bone within its joint's reach of the torso";

    soldier.Reload();
    // The torso stands 1.2 above the soldier's origin, which was placed at 0.5. The transform is
    // read rather than the body, as no physics step has run since Reload.
    EXPECT_NEAR(torso.GetTransform().Position().y, 1.7f, 1e-4f);
}

} // namespace
} // namespace Rampart::Combat::Ragdoll
