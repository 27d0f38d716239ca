// The finer ragdoll over a small figure: a pelvis, a head hung from it, a left foot whose
// BonePhysics sits on a child of its Bone, and two bones the handler must step over.

#include "combat/ragdoll/RagdollHandler.h"

#include "combat/ragdoll/Bone.h"
#include "combat/ragdoll/BonePhysics.h"
#include "combat/ragdoll/RagdollBodyParameters.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/resources/Resources.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace Rampart::Combat::Ragdoll {
namespace {

using Engine::CharacterJoint;
using Engine::Rigidbody;
using Engine::RigidbodyConstraints;
using Engine::SceneObject;
using Engine::Vector3;

// The key under which the fixture registers its surface, and which a bone's entry uses to name it.
constexpr const char* SkinPath = "PhysicsMaterials/Tests/Skin";

// The handler's list is filled in the order of the AddBoneMark calls: 0 pelvis, 1 head, 2 left
// foot, 3 middle spine, 4 empty. Tests use these indices, so a new bone belongs at the end.
class RagdollHandlerTest : public RampartTests::PhysicsFixture {
protected:
    RagdollHandlerTest() {
        // The handler comes first because marking a bone adds to its list and a bone's Setup looks
        // for it.
        handler = &figure.AddComponent<RagdollHandler>();
        pelvis = &AddBone(figure, "Pelvis", BoneType::Pelvis, {0.0f, 1.0f, 0.0f});
        head = &AddBone(figure, "Head", BoneType::Head, {0.0f, 1.6f, 0.0f});
        Hang(*head, *pelvis);
        SceneObject& foot = MakeObject("LeftFoot", {0.3f, 0.2f, 0.0f}, &figure);
        leftFoot = &AddBone(foot, "LeftFootPhysics", BoneType::LeftFoot, {0.3f, 0.2f, 0.0f});
        Hang(*leftFoot, *pelvis);
        // Marked after the BonePhysics was added below, so that the Bone's Setup can find it
        // there.
        AddBoneMark(foot);
        // A bone whose BonePhysics has no body, and a bone with no BonePhysics at all.
        SceneObject& spine =
            MakeBox("MiddleSpine", {0.0f, 1.3f, 0.0f}, {0.3f, 0.3f, 0.3f}, &figure).GetSceneObject();
        // This bone has a collider but no Rigidbody, so its Setup runs without a body to attach
        // and the handler has to step over it later.
        spine.AddComponent<BonePhysics>().ragdollType = BoneType::MiddleSpine;
        spine.GetComponent<BonePhysics>()->Setup();
        AddBoneMark(spine);
        AddBoneMark(MakeObject("Empty", Vector3::Zero(), &figure));
        skin->SetDynamicFriction(0.1f);
        // The same shared pointer is registered and kept, so tests can compare surfaces by
        // identity.
        Engine::Resources::Register<Engine::PhysicsMaterial>(SkinPath, skin);
    }

    // A kinematic box bone with its body, collider and BonePhysics under `parent`; its
    // Bone mark is added by the caller when the BonePhysics is not on the bone itself.
    BonePhysics& AddBone(SceneObject& parent, const std::string& name, BoneType type, Vector3 position) {
        SceneObject& bone = MakeBox(name, position, {0.3f, 0.3f, 0.3f}, &parent).GetSceneObject();
        // Bones start kinematic, so the figure keeps its pose until a test makes them physical.
        bone.AddComponent<Rigidbody>().SetIsKinematic(true);
        auto& physics = bone.AddComponent<BonePhysics>();
        physics.ragdollType = type;
        // A parent other than the figure is itself the bone. Marking the child here too would put
        // the same BonePhysics into the handler's list twice.
        if (&parent == &figure) {
            AddBoneMark(bone);
        }
        return physics;
    }

    void AddBoneMark(SceneObject& object) {
        // The bone's Setup runs before it joins the list, so the handler meets bones that already
        // know their physics.
        auto& bone = object.AddComponent<Bone>();
        bone.Setup();
        handler->bones.emplace_back(bone);
    }

    // The joint goes on before Setup looks for it.
    static void Hang(BonePhysics& bone, BonePhysics& from) {
        auto& joint = bone.GetSceneObject().AddComponent<CharacterJoint>();
        // The joint pulls on the body of the bone it hangs from, so both bones need a Rigidbody by
        // now.
        joint.SetConnectedBody(&Body(from));
        joint.SetAxis(Vector3::Up());
        joint.SetSwingAxis(Vector3::Right());
        bone.Setup();
        // The pelvis hangs from nothing and gets its Setup here, once for each bone hung from it,
        // so Setup must bear being repeated.
        from.Setup();
    }

    // These helpers dereference what they find. Joint must not be called for the pelvis, which has
    // none.
    static Rigidbody& Body(BonePhysics& bone) { return *bone.GetSceneObject().GetComponent<Rigidbody>(); }
    static Engine::Collider& ColliderOf(BonePhysics& bone) {
        return *bone.GetSceneObject().GetComponent<Engine::Collider>();
    }
    static CharacterJoint& Joint(BonePhysics& bone) {
        return *bone.GetSceneObject().GetComponent<CharacterJoint>();
    }

    // The three bones that have a Rigidbody. The spine and the empty bone are left out, as Body
    // would have nothing to return for them.
    std::vector<BonePhysics*> Bodies() { return {pelvis, head, leftFoot}; }

    // Set by an initializer, which runs before the constructor's body, so the bones can be hung
    // under it there.
    SceneObject& figure = MakeObject("Figure", Vector3::Zero());
    RagdollHandler* handler = nullptr;
    BonePhysics* pelvis = nullptr;
    BonePhysics* head = nullptr;
    BonePhysics* leftFoot = nullptr;
    std::shared_ptr<Engine::PhysicsMaterial> skin = std::make_shared<Engine::PhysicsMaterial>("Skin");
};

TEST_F(RagdollHandlerTest, SetupFindsTheHandlerTheBodyTheJointTheColliderAndThePhysicsBelowABone) {
    EXPECT_EQ(head->mainHandler.Get(), handler);
    EXPECT_EQ(head->attachedRigidbody.Get(), &Body(*head));
    EXPECT_EQ(head->attachedJoint.Get(), &Joint(*head));
    EXPECT_EQ(head->_collider.Get(), &ColliderOf(*head));
    EXPECT_EQ(pelvis->attachedJoint.Get(), nullptr);
    // The Bone sits on the foot object and its BonePhysics on the child, so the search has to go
    // below the bone. Index 4 is the bone without physics, which stays null.
    EXPECT_EQ(handler->bones[2]->Physics.Get(), leftFoot) << "found on a child of its Bone";
    EXPECT_EQ(handler->bones[4]->Physics.Get(), nullptr);
}

TEST_F(RagdollHandlerTest, ParametersGiveEachBoneTheFirstEntryOfItsTypeAndLeaveBonesWithoutOne) {
    auto parameters = std::make_shared<RagdollBodyParameters>();
    // A reference into the vector. The push_back below may move the entries, so it must not be
    // used after that; the copy for the later entry is taken before.
    RagdollBoneParameters& headEntry = parameters->data.back();
    ASSERT_EQ(headEntry.type, BoneType::Head);
    headEntry.mass = 1.5f;
    headEntry.drag = 0.2f;
    headEntry.angularDrag = 0.7f;
    headEntry.useGravity = false;
    headEntry.physicsMaterial = SkinPath;
    // The three numbers are limit, bounciness and contact distance, in that order, as the checks
    // below read them back.
    headEntry.swing1 = {20.0f, 0.1f, 1.0f};
    headEntry.swing2 = {15.0f, 0.0f, 2.0f};
    headEntry.lowTwist = {-25.0f, 0.3f, 0.0f};
    headEntry.highTwist = {35.0f, 0.0f, 0.5f};
    RagdollBoneParameters later = headEntry;
    later.mass = 9.0f;
    // A second Head entry of mass 9. If the last entry won, the head would weigh 9 instead of 1.5.
    parameters->data.push_back(later);

    // What the bones were before: the pelvis wears a surface that its entry's none
    // takes away; the foot has no entry and keeps everything.
    ColliderOf(*pelvis).SetSharedMaterial(skin);
    // The values differ from the defaults of a new entry, such as 0.7 against a mass of 3.125, so
    // defaults applied to the foot by mistake would show.
    Body(*leftFoot).SetMass(0.7f);
    Body(*leftFoot).SetDrag(0.4f);
    ColliderOf(*leftFoot).SetSharedMaterial(skin);
    Joint(*leftFoot).SetSwing1Limit(Engine::SoftJointLimit{50.0f, 0.5f, 4.0f});
    Joint(*leftFoot).SetTwistLimits(-12.0f, 12.0f);

    handler->SetParameters(parameters);
    EXPECT_EQ(handler->_parameters, parameters);

    Rigidbody& headBody = Body(*head);
    EXPECT_FLOAT_EQ(headBody.Mass(), 1.5f) << "the first Head entry, not the later one";
    EXPECT_FLOAT_EQ(headBody.Drag(), 0.2f);
    EXPECT_FLOAT_EQ(headBody.AngularDrag(), 0.7f);
    EXPECT_FALSE(headBody.UseGravity());
    EXPECT_EQ(ColliderOf(*head).SharedMaterial(), skin);
    const CharacterJoint& headJoint = Joint(*head);
    EXPECT_FLOAT_EQ(headJoint.Swing1().Limit, 20.0f);
    EXPECT_FLOAT_EQ(headJoint.Swing1().Bounciness, 0.1f);
    EXPECT_FLOAT_EQ(headJoint.Swing1().ContactDistance, 1.0f);
    EXPECT_FLOAT_EQ(headJoint.Swing2().Limit, 15.0f);
    EXPECT_FLOAT_EQ(headJoint.LowTwist().Limit, -25.0f);
    EXPECT_FLOAT_EQ(headJoint.LowTwist().Bounciness, 0.3f);
    EXPECT_FLOAT_EQ(headJoint.HighTwist().Limit, 35.0f);
    EXPECT_FLOAT_EQ(headJoint.HighTwist().ContactDistance, 0.5f);

    // The pelvis entry was left as it was made, so the defaults are written to the body. An empty
    // surface name is applied too and clears the collider's material.
    EXPECT_FLOAT_EQ(Body(*pelvis).Mass(), 3.125f);
    EXPECT_FLOAT_EQ(Body(*pelvis).AngularDrag(), 0.05f);
    EXPECT_EQ(ColliderOf(*pelvis).SharedMaterial(), nullptr) << "no surface named: the default one";

    EXPECT_FLOAT_EQ(Body(*leftFoot).Mass(), 0.7f);
    EXPECT_FLOAT_EQ(Body(*leftFoot).Drag(), 0.4f);
    EXPECT_EQ(ColliderOf(*leftFoot).SharedMaterial(), skin);
    EXPECT_FLOAT_EQ(Joint(*leftFoot).Swing1().Limit, 50.0f);
    EXPECT_FLOAT_EQ(Joint(*leftFoot).Swing1().Bounciness, 0.5f);
    EXPECT_FLOAT_EQ(Joint(*leftFoot).LowTwistLimit(), -12.0f);
}

TEST_F(RagdollHandlerTest, ASurfaceThatIsNotRegisteredLeavesTheCollidersOwn) {
    auto parameters = std::make_shared<RagdollBodyParameters>();
    // The last entry of a new asset is Head. A name that cannot be found keeps the collider's
    // surface, whereas an empty name clears it, as the test above shows.
    parameters->data.back().physicsMaterial = "PhysicsMaterials/Tests/Nothing";
    ColliderOf(*head).SetSharedMaterial(skin);
    handler->SetParameters(parameters);
    EXPECT_EQ(ColliderOf(*head).SharedMaterial(), skin);
    EXPECT_FLOAT_EQ(Body(*head).Mass(), 3.125f) << "the rest of the entry still applies";
}

TEST_F(RagdollHandlerTest, ANullAssetIsKeptAndChangesNothing) {
    handler->SetParameters(std::make_shared<RagdollBodyParameters>());
    // The first call set the mass to 3.125. Changing it to 2 by hand shows whether the null call
    // writes anything, including the old asset's values once more.
    Body(*head).SetMass(2.0f);
    handler->SetParameters(nullptr);
    EXPECT_EQ(handler->_parameters, nullptr);
    EXPECT_FLOAT_EQ(Body(*head).Mass(), 2.0f);
}

// The cases run in turn on the same bones, so a call also has to make kinematic again what the one
// before it released. RightFoot has no bone here and MiddleSpine has no body, so naming them has
// no effect, and an empty list makes the three bodies kinematic.
TEST_F(RagdollHandlerTest, ActivateAnyMakesTheNamedBonesPhysicalAndTheRestKinematic) {
    struct Case {
        std::vector<BoneType> Elements;
        std::set<BoneType> Physical;
    };
    const std::vector<Case> cases = {
        {{BoneType::Head}, {BoneType::Head}},
        {{BoneType::Pelvis, BoneType::LeftFoot, BoneType::RightFoot}, {BoneType::Pelvis, BoneType::LeftFoot}},
        {{}, {}},
        {{BoneType::MiddleSpine, BoneType::Head, BoneType::Pelvis, BoneType::LeftFoot},
         {BoneType::Head, BoneType::Pelvis, BoneType::LeftFoot}},
    };
    Body(*head).SetConstraints(RigidbodyConstraints::FreezePositionZ);
    // The first frame stores the body's constraints as the bone's own, so the value just set is
    // the one a restore would give back.
    StepFrames();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "case " << i);
        handler->ActivateAny(cases[i].Elements);
        for (BonePhysics* bone : Bodies()) {
            // A bone is expected to be kinematic exactly when its type is missing from the case's
            // physical set.
            EXPECT_EQ(Body(*bone).IsKinematic(), cases[i].Physical.count(bone->ragdollType) == 0)
                << bone->Name();
        }
        EXPECT_EQ(Body(*head).Constraints(), RigidbodyConstraints::FreezePositionZ)
            << "constraints untouched";
    }
}

TEST_F(RagdollHandlerTest, ActivateAnyRotateFreezesTheTurningOfAllButTheNamedAndTheOthersGiveItBack) {
    // The pelvis gets a constraint of its own, to show that the freeze is added to it and that
    // lifting the freeze leaves it standing.
    Body(*pelvis).SetConstraints(RigidbodyConstraints::FreezePositionY);
    StepFrames();

    // Unlike ActivateAny, this makes the bones that are not named physical too; they just cannot
    // turn. The head is named and keeps its own constraints, which are none.
    handler->ActivateAnyRotate({BoneType::Head});
    for (BonePhysics* bone : Bodies()) {
        EXPECT_FALSE(Body(*bone).IsKinematic()) << bone->Name();
    }
    EXPECT_EQ(Body(*head).Constraints(), RigidbodyConstraints::None);
    EXPECT_EQ(Body(*pelvis).Constraints(),
              RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(Body(*leftFoot).Constraints(), RigidbodyConstraints::FreezeRotation);

    for (bool kinematic : {false, true}) {
        SCOPED_TRACE(kinematic ? "DeactivateAll" : "ActivateAll");
        // An empty list freezes the turning of the three bodies again, so each release is tested
        // from the frozen state and not from what the previous pass left.
        handler->ActivateAnyRotate({});
        if (kinematic) {
            handler->DeactivateAll();
        } else {
            handler->ActivateAll();
        }
        for (BonePhysics* bone : Bodies()) {
            EXPECT_EQ(Body(*bone).IsKinematic(), kinematic) << bone->Name();
        }
        EXPECT_EQ(Body(*pelvis).Constraints(), RigidbodyConstraints::FreezePositionY);
        EXPECT_EQ(Body(*head).Constraints(), RigidbodyConstraints::None);
        EXPECT_EQ(Body(*leftFoot).Constraints(), RigidbodyConstraints::None);
    }
}

// The constraints field holds what a release gives back to the body. It starts with the editor's
// value and is overwritten from the body in the first frame.
TEST_F(RagdollHandlerTest, TheFirstFrameTakesTheBodysConstraintsOverTheEditorValue) {
    head->constraints = RigidbodyConstraints::FreezeAll;
    Body(*head).SetConstraints(RigidbodyConstraints::FreezePositionX);
    EXPECT_EQ(head->constraints, RigidbodyConstraints::FreezeAll) << "the editor value stands until then";
    StepFrames();
    EXPECT_EQ(head->constraints, RigidbodyConstraints::FreezePositionX);
    // Taken once: a later change of the body's is not the bone's own.
    Body(*head).SetConstraints(RigidbodyConstraints::FreezeRotationY);
    StepFrames();
    // ActivateAll writes the stored FreezePositionX back over the FreezeRotationY set on the body
    // since, which proves that the second frame did not store it anew.
    handler->ActivateAll();
    EXPECT_EQ(Body(*head).Constraints(), RigidbodyConstraints::FreezePositionX);
}

TEST_F(RagdollHandlerTest, AFreezeBeforeTheFirstFrameIsNotSavedAsTheBonesOwnConstraints) {
    Body(*head).SetConstraints(RigidbodyConstraints::FreezePositionX);
    // Freezes the bones before their first frame has stored anything. Were the frozen state taken
    // as the bone's own in that frame, FreezeRotation would stay on after ActivateAll.
    handler->ActivateAnyRotate({});
    ASSERT_EQ(Body(*head).Constraints(),
              RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
    StepFrames();
    handler->ActivateAll();
    EXPECT_EQ(Body(*head).Constraints(), RigidbodyConstraints::FreezePositionX);
    // The foot had no constraints before the freeze, so it must come back with none.
    EXPECT_EQ(Body(*leftFoot).Constraints(), RigidbodyConstraints::None);
}

TEST_F(RagdollHandlerTest, BonesThatAreGoneAreSkipped) {
    // Two ways of being gone: the head's Bone is destroyed along with its physics, leaving an
    // empty entry in the list, while the foot's Bone stays and loses just the BonePhysics below
    // it.
    Engine::Object::Destroy(head->GetSceneObject());
    Engine::Object::Destroy(handler->bones[2]->Physics->GetSceneObject());
    // The destroyed objects disappear when frames run, so the handler is called after that.
    StepFrames();
    handler->ActivateAll();
    handler->ActivateAnyRotate({BoneType::Pelvis});
    handler->SetParameters(std::make_shared<RagdollBodyParameters>());
    EXPECT_FALSE(Body(*pelvis).IsKinematic());
    // The mass comes from the asset, so the handler got past the dead entries and still served the
    // pelvis.
    EXPECT_FLOAT_EQ(Body(*pelvis).Mass(), 3.125f);
}

// The soldier's parameters are content: they must read, name every bone of a new asset
// once and in its order, and be taken by the engine's bodies and joints as they are.
TEST_F(RagdollHandlerTest, TheSoldiersParametersReadInFullAndFitTheBones) {
    // Reads the real content, so a value out of range there or a missing file fails this test.
    std::shared_ptr<const RagdollBodyParameters> soldier =
        RagdollBodyParameters::Load("Ragdolls/SoldierBodyParameters");
    ASSERT_NE(soldier, nullptr);
    const RagdollBodyParameters fresh;
    // The size is asserted first because the loop indexes both lists together.
    ASSERT_EQ(soldier->data.size(), fresh.data.size());
    for (size_t i = 0; i < fresh.data.size(); ++i) {
        EXPECT_EQ(soldier->data[i].type, fresh.data[i].type) << "entry " << i;
    }
    handler->SetParameters(soldier);
    const RagdollBoneParameters& headEntry = *soldier->Find(BoneType::Head);
    // Compared with the entry and not with fixed numbers, so the content can be tuned without
    // touching this test. The limits are read back from the joint, which shows that it took them
    // unchanged.
    EXPECT_FLOAT_EQ(Body(*head).Mass(), headEntry.mass);
    EXPECT_FLOAT_EQ(Joint(*head).Swing1Limit(), headEntry.swing1.limit);
    EXPECT_FLOAT_EQ(Joint(*head).LowTwistLimit(), headEntry.lowTwist.limit);
    EXPECT_FLOAT_EQ(Joint(*head).HighTwistLimit(), headEntry.highTwist.limit);
    EXPECT_EQ(soldier->Find(BoneType::LeftFoot), nullptr);
}

} // namespace
} // namespace Rampart::Combat::Ragdoll
