/*
 * Checks how a registered builder is turned into live objects by Instantiate and InstantiateAs.
 * The fixture registers a turret with a child barrel, and the tests place copies under a parent or
 * at a world position. Turret records what its Awake saw, which shows that fields and placement
 * are settled before any Awake runs. The failure tests count the scene's roots to show that no
 * partial copy remains.
 */
#include "engine/scenes/TemplateRegistry.h"

#include "engine/objects/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace RampartTests {
namespace {

using namespace Engine;

struct Turret : Behaviour {
    int Damage = 0;
    // Set to a value the builder never uses, so a skipped Awake (-1) differs from one that ran too
    // early (0).
    int DamageSeenInAwake = -1;
    Vector3 PositionSeenInAwake;
    void Awake() override {
        DamageSeenInAwake = Damage;
        PositionSeenInAwake = GetTransform().Position();
    }
};

class Templates : public EngineFixture {
protected:
    Templates() {
        runtime.Templates().Register("Turret", []() -> SceneObject& {
            SceneObject& root = SceneObject::Create("Turret");
            root.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
            root.AddComponent<Turret>().Damage = 7;
            SceneObject::Create("Barrel", &root).AddComponent<Probe>();
            return root;
        });
        turret.Name = "Turret";
    }
    Template turret;
};

TEST_F(Templates, InstantiateUnderAParentKeepsTheTemplatesLocalPlacement) {
    SceneObject& parent = SceneObject::Create("Tower");
    parent.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    Turret& made = InstantiateAs<Turret>(turret, &parent);
    EXPECT_EQ(made.GetSceneObject().Parent(), &parent);
    EXPECT_EQ(made.GetTransform().Position(), (Vector3{5.0f, 1.0f, 0.0f}));
    EXPECT_EQ(made.DamageSeenInAwake, 7) << "Awake runs after the builder set the fields";
    EXPECT_EQ(made.PositionSeenInAwake, (Vector3{5.0f, 1.0f, 0.0f})) << "and after the copy was placed";
    // Turret writes no journal, so the entries come from the barrel's Probe. No frame has run,
    // hence no Start.
    EXPECT_THAT(TakeJournal(), ::testing::ElementsAre("Barrel.Awake", "Barrel.OnEnable"));
}

TEST_F(Templates, InstantiateAtAWorldPlacement) {
    SceneObject& parent = SceneObject::Create("Tower");
    parent.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    const Quaternion halfTurn{0.0f, 1.0f, 0.0f, 0.0f};
    SceneObject& made = Instantiate(turret, Vector3{1.0f, 2.0f, 3.0f}, halfTurn, &parent);
    EXPECT_EQ(made.GetTransform().Position(), (Vector3{1.0f, 2.0f, 3.0f}));
    // The world position wins over the template's own offset of 1 on y: local x is 1 - 5 = -4, and
    // y stays 2.
    EXPECT_EQ(made.GetTransform().LocalPosition(), (Vector3{-4.0f, 2.0f, 3.0f}));
    EXPECT_EQ(made.GetTransform().Forward(), (Vector3{0.0f, 0.0f, -1.0f}));
    EXPECT_EQ(made.GetComponent<Turret>()->PositionSeenInAwake, (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(&made.GetScene(), scene);
}

TEST_F(Templates, FailuresThrowAndLeaveNothingBehind) {
    runtime.Templates().Register("Broken", []() -> SceneObject& {
        SceneObject::Create("Half").AddComponent<Probe>();
        throw std::runtime_error("no mesh");
    });
    // An unknown name is reported as invalid_argument, while an exception from a builder reaches
    // the caller with its own type.
    EXPECT_THROW(Instantiate(Template{"Missing"}), std::invalid_argument);
    EXPECT_THROW(Instantiate(Template{"Broken"}), std::runtime_error);
    EXPECT_EQ(scene->RootCount(), 0);
}

TEST_F(Templates, InstantiateAsAWrongTypeThrowsAndDestroysTheCopy) {
    // The barrel does carry a Probe, yet the call throws: the component has to be on the root of
    // the copy. A frame runs before the roots are counted, so the copy need not be gone at the
    // moment of the throw.
    EXPECT_THROW(InstantiateAs<Probe>(turret), std::invalid_argument);
    Frames(1);
    EXPECT_EQ(scene->RootCount(), 0);
}

} // namespace
} // namespace RampartTests
