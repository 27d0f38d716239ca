// The actions that do one thing themselves.

#include "core/triggers/DebugAction.h"
#include "core/triggers/DestroySceneNodeAction.h"
#include "core/triggers/DestroySceneNodesAction.h"
#include "core/triggers/PlaySoundAction.h"
#include "core/triggers/QueueAnimationAction.h"
#include "core/triggers/RandomPositionAction.h"
#include "core/triggers/SendOrinEventAction.h"
#include "core/triggers/SetActiveAction.h"
#include "core/triggers/ShiftSplitterAction.h"
#include "core/triggers/SpawnBlueprintAction.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"
#include "engine/objects/Transform.h"
#include "engine/time/SeededRandom.h"
#include "tests/core/triggers/CountingAction.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;
using namespace Rampart::Core::Triggers;
using RampartTests::CountingAction;

// Gives each test a fresh scene object named "Actions" to carry the actions it fires. GoogleTest
// builds a new fixture for every test, so components added in one test are not seen by the next.
class SimpleActionsTest : public RampartTests::EngineFixture {
protected:
    SimpleActionsTest() : object(&SceneObject::Create("Actions")) {}

    SceneObject* object;
};

// The log line carries the name of the object the action sits on, so the expected text ends with
// the name the fixture gave it.
TEST_F(SimpleActionsTest, DebugActionNamesItsObject) {
    auto& action = object->AddComponent<DebugAction>();
    Engine::LogCapture log;
    action.Fire();
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].Message, "Action is firing on Actions");
}

TEST_F(SimpleActionsTest, ActionsOnAMissingObjectAreLoggedAndSkipped) {
    // Factories rather than ready-made actions, so that each action is created just before its own
    // log capture and the count of one entry belongs to that action alone. The first four are left
    // with their references unset.
    const std::vector<std::function<ActionBase&()>> makers = {
        [&]() -> ActionBase& { return object->AddComponent<DestroySceneNodeAction>(); },
        [&]() -> ActionBase& { return object->AddComponent<SetActiveAction>(); },
        [&]() -> ActionBase& { return object->AddComponent<QueueAnimationAction>(); },
        [&]() -> ActionBase& { return object->AddComponent<SpawnBlueprintAction>(); },
        [&]() -> ActionBase& {
            auto& spawn = object->AddComponent<SpawnBlueprintAction>();
            // The second way to have nothing to spawn: the template is set, but its name is not
            // registered in this test.
            spawn.Blueprint = Engine::Template{"NoSuchTemplate"};
            return spawn;
        },
    };
    for (const auto& make : makers) {
        ActionBase& action = make();
        // Opened after the action is made, so the entry counted below comes from firing and not
        // from adding the component.
        Engine::LogCapture log;
        action.Fire();
        ASSERT_EQ(log.Entries().size(), 1u) << action.TypeName();
        EXPECT_NE(log.Entries()[0].Message.find(action.TypeName()), std::string::npos);
    }
}

TEST_F(SimpleActionsTest, DestroyAndSetActiveReachTheirObjects) {
    SceneObject& one = SceneObject::Create("One");
    SceneObject& two = SceneObject::Create("Two");
    SceneObject& three = SceneObject::Create("Three");
    auto& destroyOne = object->AddComponent<DestroySceneNodeAction>();
    destroyOne.SceneNode = Ref<SceneObject>(one);
    auto& destroyMany = object->AddComponent<DestroySceneNodesAction>();
    // One live object, one that destroyOne has already asked to destroy in this same frame, and
    // one empty reference. The list must get past the repeat and the gap and still reach "Two".
    destroyMany.SceneNodes = {Ref<SceneObject>(two), Ref<SceneObject>(one), Ref<SceneObject>()};
    auto& hide = object->AddComponent<SetActiveAction>();
    hide.SceneNode = Ref<SceneObject>(three);
    // Taken before anything is fired, because the plain C++ references may not be used once the
    // objects are gone, while a Ref can still be asked whether its target lives.
    Ref<SceneObject> oneRef(one), twoRef(two);
    destroyOne.Fire();
    destroyMany.Fire();
    hide.Fire();
    EXPECT_FALSE(three.ActiveSelf());
    // Destruction completes with the frame, so the two objects are checked only after one has run.
    // Deactivation is immediate, which is why "Three" is checked before it.
    Frames(1);
    EXPECT_FALSE(oneRef.IsAlive());
    EXPECT_FALSE(twoRef.IsAlive());
}

TEST_F(SimpleActionsTest, SpawnPlacesAttachesAndExpiresTheCopy) {
    Engine::TemplateRegistry::Get().Register("Spark",
                                             []() -> SceneObject& { return SceneObject::Create("Spark"); });
    // The spawned copy is expected at this position, so it is set away from the origin to tell
    // placement from a default.
    object->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    auto& spawn = object->AddComponent<SpawnBlueprintAction>();
    spawn.Blueprint = Engine::Template{"Spark"};
    spawn.AttachToSelf = true;
    spawn.IsTemporary = true;
    spawn.TemporaryLifespan = 1.0f;
    spawn.Fire();
    ASSERT_EQ(object->ChildCount(), 1);
    SceneObject& copy = object->Child(0);
    Ref<SceneObject> copyRef(copy);
    Vector3 position = copy.GetTransform().Position();
    EXPECT_FLOAT_EQ(position.x, 1.0f);
    EXPECT_FLOAT_EQ(position.z, 3.0f);
    // Two frames of 0.25 s make 0.5 s, inside the lifespan of 1 s. The four frames after that
    // bring the total to 1.5 s, past its end.
    Frames(2, 0.25f);
    EXPECT_TRUE(copyRef.IsAlive());
    Frames(4, 0.25f);
    EXPECT_FALSE(copyRef.IsAlive());
}

TEST_F(SimpleActionsTest, RandomPositionStaysInItsBoxAndDefaultsToItsOwnObject) {
    // A fixed seed makes the fifty positions the same on every run.
    Engine::SeededRandom random(3);
    Engine::Random::SetSource(&random);
    auto& action = object->AddComponent<RandomPositionAction>();
    // The z limits are equal, so z must come out as exactly 5. The y limits run from -1 down to
    // -3, and the check below expects values from -3 to -1 all the same.
    action.PositionMin = {2.0f, -1.0f, 5.0f};
    action.PositionMax = {4.0f, -3.0f, 5.0f}; // y given the wrong way round
    Frames(1);                                // Start takes its own object
    for (int i = 0; i < 50; ++i) {
        action.Fire();
        Vector3 p = object->GetTransform().LocalPosition();
        EXPECT_TRUE(p.x >= 2.0f && p.x <= 4.0f && p.y >= -3.0f && p.y <= -1.0f && p.z == 5.0f);
    }
    // The source is a local object held by address, so it must be unset before the test returns,
    // or later random calls would use a dead object.
    Engine::Random::SetSource(nullptr);
}

TEST_F(SimpleActionsTest, ShiftSplitterFollowsEitherShiftKey) {
    auto& shifted = object->AddComponent<CountingAction>();
    auto& standard = object->AddComponent<CountingAction>();
    auto& splitter = object->AddComponent<ShiftSplitterAction>();
    splitter.ShiftAction = Ref<ActionBase>(shifted);
    splitter.StandardAction = Ref<ActionBase>(standard);
    // Fired with no key down, which accounts for the single standard firing expected at the end.
    splitter.Fire();
    for (Engine::KeyCode key : {Engine::KeyCode::LeftShift, Engine::KeyCode::RightShift}) {
        runtime.Input().Inject(Engine::InputEvent::KeyPressed(key));
        // The frame lets the input state take in the injected event. The release below gets its
        // own frame too, so that the right key is tested without the left one still held.
        Frames(1);
        splitter.Fire();
        runtime.Input().Inject(Engine::InputEvent::KeyReleased(key));
        Frames(1);
    }
    EXPECT_EQ(standard.Fired, 1);
    EXPECT_EQ(shifted.Fired, 2);
}

TEST_F(SimpleActionsTest, SendEventAndSoundReachTheirTargets) {
    int heard = 0;
    auto& send = object->AddComponent<SendOrinEventAction>();
    send.OnFire.AddPersistentListener([&] { ++heard; });
    send.Fire();
    EXPECT_EQ(heard, 1);
    auto& sound = object->AddComponent<Utils::Triggers::Actions::PlaySoundAction>();
    sound.ClipName = "EnemyHit";
    // Opened only now, so that it covers the sound action and not the event action fired above.
    Engine::LogCapture log;
    sound.Fire(); // the facade plays nothing yet and reports nothing
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace
