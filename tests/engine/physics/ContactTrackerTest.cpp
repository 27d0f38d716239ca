/*
 * Checks which contact callbacks are delivered, to whom, how often and in what order. Objects
 * carry a ContactListener that writes entries such as "Ball.OnCollisionEnter(Floor)" to a journal,
 * and Heard empties that journal, runs some physics steps and hands back what they added. On this
 * rest a table of collider kinds that do or do not report each other, a fixture that starts with a
 * ball at rest on a floor and then ends the contact in various ways, and tests of layer filtering.
 * Simulate only steps the physics, while StepFrames also finishes frames, and it is then that
 * destroyed objects go.
 */
#include "engine/log/Log.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::Collider;
using Engine::LayerMask;
using Engine::Physics;
using Engine::Rigidbody;
using Engine::SceneObject;
using Engine::Vector3;
using RampartTests::ContactListener;
using RampartTests::PhysicsFixture;

using Strings = std::vector<std::string>;
using ::testing::UnorderedElementsAre;

class ContactTrackerTest : public PhysicsFixture {
protected:
    // Runs `steps` steps and returns the callbacks they delivered.
    Strings Heard(int steps = 1) {
        // Throws away whatever setup or earlier steps left behind, so that the result holds these
        // steps alone.
        TakeJournal();
        Simulate(steps);
        return TakeJournal();
    }

    // A ball with a body, listening, its bottom 0.25 m above the floor.
    Rigidbody& DropBall() {
        Engine::SphereCollider& ball = MakeSphere("Ball", {0.0f, 0.75f, 0.0f}, 0.5f);
        ball.GetSceneObject().AddComponent<ContactListener>();
        return ball.GetSceneObject().AddComponent<Rigidbody>();
    }

    static int Count(const Strings& heard, const std::string& entry) {
        return static_cast<int>(std::count(heard.begin(), heard.end(), entry));
    }
};

TEST_F(ContactTrackerTest, ACollisionEntersOnceStaysWhileTouchingAndExitsWhenApart) {
    Collider& floor = MakeFloor();
    auto& floorListener = floor.GetSceneObject().AddComponent<ContactListener>();
    Rigidbody& ball = DropBall();
    auto& ballListener = *ball.GetSceneObject().GetComponent<ContactListener>();

    Strings before;
    int steps = 0;
    // Stops at the first step that delivers anything, so the entries checked next are exactly
    // those of the landing. The limit of 30 keeps a ball that never lands from looping for ever.
    while (before.empty() && steps++ < 30) {
        before = Heard();
    }
    ASSERT_THAT(before, UnorderedElementsAre("Ball.OnCollisionEnter(Floor)", "Floor.OnCollisionEnter(Ball)"));
    // The ball hears the floor below it: the normal points up at it, the floor was still
    // and the ball fell, and the push it got was upward.
    EXPECT_EQ(ballListener.LastOther, &floor);
    ASSERT_FALSE(ballListener.LastContacts.empty());
    EXPECT_NEAR(ballListener.LastContacts[0].Normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(ballListener.LastContacts[0].Point.y, 0.0f, 0.02f);
    EXPECT_EQ(ballListener.LastContacts[0].OtherCollider, &floor);
    // The sign shows that the velocity is the other side's minus the ball's own: a still floor
    // seen from a falling ball moves up. At 9.81 m/s² a drop of 0.25 m ends at about 2.2 m/s.
    EXPECT_GT(ballListener.LastRelativeVelocity.y, 2.0f);
    EXPECT_GT(ballListener.LastImpulse.y, 0.0f);
    EXPECT_NEAR(floorListener.LastContacts[0].Normal.y, -1.0f, 1e-3f);
    EXPECT_LT(floorListener.LastImpulse.y, 0.0f);

    Strings resting = Heard(10);
    EXPECT_EQ(Count(resting, "Ball.OnCollisionStay(Floor)"), 10);
    EXPECT_EQ(Count(resting, "Floor.OnCollisionStay(Ball)"), 10);
    // Ten stays on each side and nothing else, so no enter is repeated and no exit slips in while
    // the ball rests.
    EXPECT_EQ(resting.size(), 20u);

    // Lifted clear, with gravity off and no speed left, the ball hangs there. The next step must
    // bring the exit, and after it there is nothing more to hear.
    ball.SetPosition({0.0f, 5.0f, 0.0f});
    ball.SetUseGravity(false);
    ball.SetVelocity(Vector3::Zero());
    EXPECT_THAT(Heard(), UnorderedElementsAre("Ball.OnCollisionExit(Floor)", "Floor.OnCollisionExit(Ball)"));
    EXPECT_TRUE(ballListener.LastContacts.empty());
    EXPECT_TRUE(Heard(3).empty());
}

TEST_F(ContactTrackerTest, ATriggerHearsWhatPassesThroughAndTheBodysObjectHearsForItsChild) {
    Collider& gate = MakeBox("Gate", {0.0f, 0.0f, 0.0f}, {1.0f, 4.0f, 4.0f});
    gate.SetIsTrigger(true);
    gate.GetSceneObject().AddComponent<ContactListener>();
    SceneObject& runner = MakeObject("Runner", {-3.0f, 0.0f, 0.0f});
    runner.AddComponent<ContactListener>();
    Rigidbody& body = runner.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    Collider& foot = MakeSphere("Foot", {-3.0f, 0.0f, 0.0f}, 0.25f, &runner);
    foot.GetSceneObject().AddComponent<ContactListener>();

    Strings heard;
    for (int i = 1; i <= 12; ++i) {
        // Half a metre a step from x = -3: the foot is at -0.5 on step 5 and enters, at 0 and 0.5
        // on steps 6 and 7 and stays, and at 1 on step 8 and exits.
        body.MovePosition({-3.0f + 0.5f * i, 0.0f, 0.0f});
        Strings step = Heard();
        heard.insert(heard.end(), step.begin(), step.end());
    }
    // The gate spans x in [-0.5, 0.5]; the foot, 0.25 round, is inside from x = -0.5 to
    // 0.5: three steps.
    EXPECT_EQ(Count(heard, "Gate.OnTriggerEnter(Foot)"), 1);
    EXPECT_EQ(Count(heard, "Foot.OnTriggerEnter(Gate)"), 1);
    // Runner has no collider of its own; it hears because it holds the body that Foot belongs to.
    EXPECT_EQ(Count(heard, "Runner.OnTriggerEnter(Gate)"), 1);
    EXPECT_EQ(Count(heard, "Gate.OnTriggerStay(Foot)"), 2);
    EXPECT_EQ(Count(heard, "Gate.OnTriggerExit(Foot)"), 1);
    EXPECT_EQ(Count(heard, "Runner.OnTriggerExit(Gate)"), 1);
    auto at = [&](const std::string& entry) {
        // Gives the position of the first such entry, or the length of the list when there is
        // none.
        return std::find(heard.begin(), heard.end(), entry) - heard.begin();
    };
    EXPECT_LT(at("Gate.OnTriggerEnter(Foot)"), at("Gate.OnTriggerStay(Foot)"));
    EXPECT_LT(at("Gate.OnTriggerStay(Foot)"), at("Gate.OnTriggerExit(Foot)"));
}

// Which pairs of overlapping colliders report, by what each one is.
enum class Kind { Static, StaticTrigger, Kinematic, KinematicTrigger, Dynamic };

struct PairCase {
    Kind A;
    Kind B;
    const char* Expected; // the callback A's object hears on the first step, or "" for none
};

class ContactRuleTest : public ContactTrackerTest, public ::testing::WithParamInterface<PairCase> {
protected:
    void Make(const std::string& name, Kind kind, Vector3 position) {
        Collider& collider = MakeBox(name, position);
        collider.GetSceneObject().AddComponent<ContactListener>();
        // Kind is split into two independent settings: whether the collider is a trigger, and
        // below, whether it has a body and of which sort. Gravity is off so that the pair stays in
        // place.
        collider.SetIsTrigger(kind == Kind::StaticTrigger || kind == Kind::KinematicTrigger);
        if (kind == Kind::Kinematic || kind == Kind::KinematicTrigger || kind == Kind::Dynamic) {
            Rigidbody& body = collider.GetSceneObject().AddComponent<Rigidbody>();
            body.SetIsKinematic(kind != Kind::Dynamic);
            body.SetUseGravity(false);
        }
    }
};

TEST_P(ContactRuleTest, ReportsAsThePhoneEngineDoes) {
    Make("A", GetParam().A, Vector3::Zero());
    // At 0.9 m apart the two boxes overlap from the start, so the very first step has to report
    // the pair if it is one that reports.
    Make("B", GetParam().B, {0.0f, 0.9f, 0.0f});
    Strings heard = Heard();
    std::string expected = GetParam().Expected;
    if (expected.empty()) {
        // Here the whole journal has to be empty, so a callback of the other sort would fail the
        // case as well.
        EXPECT_TRUE(heard.empty());
    } else {
        EXPECT_EQ(Count(heard, "A." + expected + "(B)"), 1);
        EXPECT_EQ(Count(heard, "B." + expected + "(A)"), 1);
    }
}

// The names are looked up by the enumerator's number, so this list must keep the order of Kind.
const char* KindName(Kind kind) {
    const char* names[] = {"Static", "StaticTrigger", "Kinematic", "KinematicTrigger", "Dynamic"};
    return names[static_cast<int>(kind)];
}

// The table amounts to two rules. Two solid colliders report only if at least one has a dynamic
// body. A pair with a trigger in it reports as soon as either side has a body, and a kinematic one
// is enough: StaticTrigger with Static is silent, KinematicTrigger with Static is not.
INSTANTIATE_TEST_SUITE_P(
    Physics, ContactRuleTest,
    ::testing::Values(PairCase{Kind::Static, Kind::Static, ""},
                      PairCase{Kind::StaticTrigger, Kind::Static, ""},
                      PairCase{Kind::StaticTrigger, Kind::StaticTrigger, ""},
                      PairCase{Kind::Kinematic, Kind::Static, ""},
                      PairCase{Kind::Kinematic, Kind::Kinematic, ""},
                      PairCase{Kind::Dynamic, Kind::Static, "OnCollisionEnter"},
                      PairCase{Kind::Dynamic, Kind::Kinematic, "OnCollisionEnter"},
                      PairCase{Kind::Dynamic, Kind::Dynamic, "OnCollisionEnter"},
                      PairCase{Kind::StaticTrigger, Kind::Kinematic, "OnTriggerEnter"},
                      PairCase{Kind::StaticTrigger, Kind::Dynamic, "OnTriggerEnter"},
                      PairCase{Kind::KinematicTrigger, Kind::Static, "OnTriggerEnter"},
                      PairCase{Kind::KinematicTrigger, Kind::StaticTrigger, "OnTriggerEnter"},
                      PairCase{Kind::KinematicTrigger, Kind::KinematicTrigger, "OnTriggerEnter"}),
    [](const ::testing::TestParamInfo<PairCase>& pair) {
        // Builds names such as "DynamicWithStatic". GoogleTest needs them to be unique within the
        // suite and made of letters, digits and underscores.
        return std::string(KindName(pair.param.A)) + "With" + KindName(pair.param.B);
    });

class ContactTrackerEndTest : public ContactTrackerTest {
protected:
    // A ball resting on a listening floor, past its enter.
    ContactTrackerEndTest() {
        floor = &MakeFloor();
        floor->GetSceneObject().AddComponent<ContactListener>();
        ball = &DropBall();
        Simulate(40);
    }

public:
    // Public because the switch functions in the test below reach these through a plain
    // ContactTrackerEndTest reference, which a derived test class may not do with protected
    // members.
    Collider* floor;
    Rigidbody* ball;
};

TEST_F(ContactTrackerEndTest, DisablingEndsThePairWithoutCallbacksAndEnablingStartsANewOne) {
    struct Case {
        const char* Name;
        std::function<void(ContactTrackerEndTest&, bool on)> Switch;
    };
    const Case cases[] = {
        {"object",
         [](ContactTrackerEndTest& t, bool on) {
             t.ball->GetSceneObject().SetActive(on);
         }},
        {"collider",
         [](ContactTrackerEndTest& t, bool on) {
             t.ball->GetSceneObject().GetComponent<Collider>()->SetEnabled(on);
         }},
        {"floor",
         [](ContactTrackerEndTest& t, bool on) {
             t.floor->SetEnabled(on);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Puts the ball back on the floor and lets it settle, as the case before may have left it
        // elsewhere. The stay that follows proves that a running pair is there to be ended.
        ball->SetPosition({0.0f, 0.5f, 0.0f});
        Simulate(5);
        ASSERT_EQ(Count(Heard(), "Ball.OnCollisionStay(Floor)"), 1);
        c.Switch(*this, false);
        // Neither side is sent an exit: the pair is dropped silently when one of its colliders
        // leaves the world.
        EXPECT_TRUE(Heard(3).empty());
        c.Switch(*this, true);
        // The ball may have dropped while the floor or its own collider was off, so it is set
        // touching again. The pair must then begin with an enter rather than carry on with a stay.
        ball->SetPosition({0.0f, 0.5f, 0.0f});
        Strings heard = Heard();
        EXPECT_EQ(Count(heard, "Ball.OnCollisionEnter(Floor)"), 1);
        EXPECT_EQ(Count(heard, "Floor.OnCollisionEnter(Ball)"), 1);
    }
}

TEST_F(ContactTrackerEndTest, ADestroyedObjectHearsNothingMoreAndIsNotMentioned) {
    // Destroyed from inside the floor's own callback: the ball's side of that same pair is
    // not told either, nor is anything after the object is gone.
    struct Destroyer : Engine::Behaviour {
        void OnCollisionStay(const Engine::Collision& collision) override {
            Engine::Object::Destroy(collision.Collider->GetSceneObject());
        }
    };
    // Added after the ContactListener, which still writes its own entry for the call in which the
    // ball is destroyed.
    floor->GetSceneObject().AddComponent<Destroyer>();
    Strings heard = Heard();
    // Compares the whole list. The floor's side is told first, and the ball's side, due in the
    // same step, must already be held back although the ball itself is removed only when the frame
    // ends.
    EXPECT_EQ(heard, (Strings{"Floor.OnCollisionStay(Ball)"}));
    TakeJournal();
    StepFrames(3);
    EXPECT_TRUE(TakeJournal().empty());
    Collider* found[2];
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0.0f, 0.5f, 0.0f}, 0.1f, found, 2), 0);
}

TEST_F(ContactTrackerEndTest, ADestroyedFloorLeavesTheBallFallingWithoutAnExit) {
    Engine::Object::Destroy(floor->GetSceneObject());
    // Until the end of the frame the floor still stands, but its pairs are over.
    EXPECT_TRUE(Heard().empty());
    StepFrames(1);
    // Covers only the steps after the floor is gone. The ball drops below its resting height of
    // 0.5, and its listener is told of no exit.
    Strings heard = Heard(10);
    EXPECT_TRUE(heard.empty());
    EXPECT_LT(ball->GetTransform().Position().y, 0.3f);
}

TEST_F(ContactTrackerEndTest, AnExceptionInOneCallbackEndsOnlyThatCall) {
    struct Thrower : Engine::Behaviour {
        void OnCollisionStay(const Engine::Collision&) override {
            throw std::runtime_error("broken listener");
        }
    };
    floor->GetSceneObject().AddComponent<Thrower>();
    Engine::LogCapture log;
    Strings heard = Heard();
    EXPECT_EQ(Count(heard, "Floor.OnCollisionStay(Ball)"), 1);
    // The throwing behaviour sits on the floor, and the ball's side of the same pair is still
    // told: the exception is caught around the single call and logged as an error.
    EXPECT_EQ(Count(heard, "Ball.OnCollisionStay(Floor)"), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "broken listener"));
}

TEST_F(ContactTrackerEndTest, DisabledBehavioursHearContactsAsThePhoneEngineHasIt) {
    auto* listener = floor->GetSceneObject().GetComponent<ContactListener>();
    listener->SetEnabled(false);
    // Disabling the listening behaviour does not silence it. That differs from disabling a
    // collider, which ends the pair itself.
    EXPECT_EQ(Count(Heard(), "Floor.OnCollisionStay(Ball)"), 1);
}

TEST_F(ContactTrackerTest, TheCollisionMatrixLetsIgnoredLayersPassThrough) {
    Collider& floor = MakeFloor();
    floor.GetSceneObject().SetLayer(LayerMask::NameToLayer("Floor"));
    floor.GetSceneObject().AddComponent<ContactListener>();
    Rigidbody& ball = DropBall();
    ball.GetSceneObject().SetLayer(LayerMask::NameToLayer("Enemy"));
    // A trigger below the floor and on the same layer, spanning y from -2.5 to -1.5. The falling
    // ball has to cross it, so the silent run covers trigger callbacks as well as collisions.
    Collider& gate = MakeBox("Gate", {0.0f, -2.0f, 0.0f}, {4.0f, 1.0f, 4.0f});
    gate.SetIsTrigger(true);
    gate.GetSceneObject().SetLayer(LayerMask::NameToLayer("Floor"));

    Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Floor"), LayerMask::NameToLayer("Enemy"));
    // Asked with the layers the other way round from how they were set: the matrix does not care
    // about their order.
    EXPECT_TRUE(
        Physics::GetIgnoreLayerCollision(LayerMask::NameToLayer("Enemy"), LayerMask::NameToLayer("Floor")));
    EXPECT_TRUE(Heard(60).empty());
    EXPECT_LT(ball.GetTransform().Position().y, -3.0f);
    // Queries do not follow the matrix: they take a mask of their own.
    Engine::RaycastHit hit;
    // By now the ball is below the floor, so a ray from above meets the floor first.
    ASSERT_TRUE(Physics::Raycast({0.0f, 5.0f, 0.0f}, Vector3::Down(), hit));
    EXPECT_EQ(hit.Collider, &floor);

    // The final false lifts the rule again. The ball, put back at its starting height, must then
    // land as usual.
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Floor"), LayerMask::NameToLayer("Enemy"), false);
    ball.SetPosition({0.0f, 0.75f, 0.0f});
    ball.SetVelocity(Vector3::Zero());
    Strings heard = Heard(20);
    EXPECT_EQ(Count(heard, "Ball.OnCollisionEnter(Floor)"), 1);
}

TEST_F(ContactTrackerTest, ABodysCollidersAreFilteredOneByOneByLayer) {
    Collider& floor = MakeFloor();
    floor.GetSceneObject().SetLayer(LayerMask::NameToLayer("Floor"));
    floor.GetSceneObject().AddComponent<ContactListener>();
    SceneObject& cart = MakeObject("Cart", {0.0f, 0.6f, 0.0f});
    cart.AddComponent<Rigidbody>();
    MakeBox("Solid", {-1.0f, 0.6f, 0.0f}, Vector3::One(), &cart);
    Collider& ghost = MakeBox("Ghost", {1.0f, 0.6f, 0.0f}, Vector3::One(), &cart);
    // The layer is set on the child that holds this collider and not on the cart with the body.
    // The filter therefore has to look at each collider's own object, and Solid still stands on
    // the floor.
    ghost.GetSceneObject().SetLayer(LayerMask::NameToLayer("Enemy"));
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Floor"), LayerMask::NameToLayer("Enemy"));
    Strings heard = Heard(30);
    // At least one rather than exactly one, because the tipping cart may lift its solid side off
    // the floor and set it down again.
    EXPECT_GE(Count(heard, "Floor.OnCollisionEnter(Solid)"), 1);
    EXPECT_EQ(Count(heard, "Floor.OnCollisionEnter(Ghost)"), 0);
    // With its ghost side unsupported the cart tips over that side.
    EXPECT_LT(ghost.GetTransform().Position().y, 0.0f);
}

} // namespace
