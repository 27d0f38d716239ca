/*
 * Drives the unit and weapon animator wrappers on real engine objects, stepping frames by hand and
 * reading the outcome back from the animator's states and parameters. MakeUnit assembles the
 * object under test around a controller built in code, whose state and parameter names must match
 * those the wrappers ask for. Tests of waiting routines hand the routine to a RoutineHost on a
 * second object, so the wait can outlive the unit it watches. Most tests run a frame before
 * acting, because the wrapper subscribes to its event listener in Start.
 */
#include "core/animation/AnimatorController.h"

#include "core/animation/UnitAnimatorController.h"
#include "core/animation/WeaponAnimatorControl.h"
#include "engine/animation/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "tests/engine/animation/ControllerData.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

namespace Data = ControllerData;
using Rampart::Core::Animation::AnimatorController;
using Rampart::Core::Animation::UnitAnimatorController;
using Rampart::Core::Animation::WeaponAnimatorControl;
using Rampart::Misc::AnimatorEventListener;
using AnimType = UnitAnimatorController::AnimType;

Engine::AnimatorParameterData Parameter(std::string name, Engine::AnimatorParameterType type) {
    Engine::AnimatorParameterData parameter;
    parameter.Name = std::move(name);
    parameter.Type = type;
    return parameter;
}

// The state names are case sensitive: the unit tests expect "idle", while the weapon test expects
// "Idle" and "Fire", so both spellings are needed. A failed build is reported with its error text
// but does not stop the test, because EXPECT_TRUE carries on.
std::shared_ptr<const Engine::AnimatorController> UnitController() {
    Engine::AnimatorControllerData data;
    data.Name = "Unit";
    using Type = Engine::AnimatorParameterType;
    data.Parameters = {Parameter("MovementState", Type::Int), Parameter("FlyProgress", Type::Float),
                       Parameter("Attack", Type::Trigger),    Parameter("GetUp", Type::Trigger),
                       Parameter("Fly", Type::Trigger),       Parameter("ThrowMolotov", Type::Trigger),
                       Parameter("Multiplier", Type::Float)};
    Engine::AnimatorStateData attack = Data::State("Attack", 1.0f);
    // On a one second clip 0.5 means the same as seconds and as a fraction, which lets a test
    // compare the firing moment with NormalizedTime.
    attack.Events.push_back(Data::Event(0.5f, "", "FireAnimEvent"));
    // "Instant" has no length, so a wait on it shows the shortest time a wait can take. "Fire"
    // lasts half a second.
    data.Layers.push_back(Data::Layer({Data::State("idle", 1.0f, true), Data::State("run", 1.0f, true),
                                       attack, Data::State("Instant", 0.0f), Data::State("Fire", 0.5f),
                                       Data::State("Idle", 1.0f, true)}));
    std::shared_ptr<const Engine::AnimatorController> controller;
    std::string error;
    EXPECT_TRUE(Engine::AnimatorController::TryBuild(data, controller, error)) << error;
    return controller;
}

// Runs one routine to its end on a host of its own and tells when it ended.
class RoutineHost : public Engine::Behaviour {
public:
    bool Done = false;
    void Run(Engine::Routine routine) { StartCoroutine(Wrap(std::move(routine))); }

private:
    // The routine is taken by value so that this coroutine's own frame keeps it alive while
    // suspended. Done is set only once the awaited routine has finished, so a routine that hangs
    // leaves it false.
    Engine::Routine Wrap(Engine::Routine routine) {
        co_await std::move(routine);
        Done = true;
    }
};

class AnimatorHelpersTest : public EngineFixture {
protected:
    // The wrapper is added last, so the animator, its controller and the listener are already on
    // the object when it arrives.
    template <class T>
    T& MakeUnit(const std::string& name) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        Engine::Animator& animator = object.AddComponent<Engine::Animator>();
        animator.SetController(UnitController());
        object.AddComponent<AnimatorEventListener>();
        return object.AddComponent<T>();
    }
    // The host sits on its own object; destroying a unit therefore does not take down the
    // coroutine that waits on it.
    RoutineHost& MakeHost() { return Engine::SceneObject::Create("Host").AddComponent<RoutineHost>(); }
};

TEST_F(AnimatorHelpersTest, EventAtHalfOfAOneSecondClipFiresOnceWhenTheFrameCrossesIt) {
    UnitAnimatorController& unit = MakeUnit<UnitAnimatorController>("Unit");
    // Keeps the automatic movement update out of this test, so only the attack clip is in play.
    unit.AutoUpdateMovementState = false;
    Frames(1, 0.1f);
    int fired = 0;
    unit.PlayAnimation(AnimType::Attack, {{AnimatorEventListener::AnimEvent::Attack, [&] {
                                               ++fired;
                                           }}});
    float before = 0.0f;
    // Counted from zero, steps of 0.15 pass 0.45 and then 0.60 without landing on 0.5, so the
    // event has to be found by crossing. Twenty steps make 3 seconds, well past the end of the
    // clip, which shows that it does not fire again.
    for (int frame = 0; frame < 20; ++frame) {
        Frames(1, 0.15f);
        const float after = unit.Animator()->GetCurrentAnimatorStateInfo(0).NormalizedTime;
        EXPECT_EQ(fired, after >= 0.5f ? 1 : 0) << "frame " << frame << " from " << before << " to " << after;
        before = after;
    }
    EXPECT_EQ(fired, 1);
}

TEST_F(AnimatorHelpersTest, EventInvokedRunsMatchingCallbacksInOrderSkippingEmptyOnes) {
    UnitAnimatorController& unit = MakeUnit<UnitAnimatorController>("Unit");
    unit.EventInvoked(AnimatorEventListener::AnimEvent::Attack); // nothing installed yet: no crash
    std::vector<std::string> calls;
    // The first callback installs others mid-walk: the list being walked must stay whole.
    unit.PlayAnimation(AnimType::Attack, {{AnimatorEventListener::AnimEvent::Attack,
                                           [&] {
                                               calls.push_back("first");
                                               unit.PlayAnimation(AnimType::Idle, {});
                                           }},
                                          {AnimatorEventListener::AnimEvent::Attack, nullptr},
                                          {AnimatorEventListener::AnimEvent::Attack, [&] {
                                               calls.push_back("second");
                                           }}});
    // Both callbacks must run although the first one replaced the installed list, and the empty
    // entry between them is stepped over.
    unit.EventInvoked(AnimatorEventListener::AnimEvent::Attack);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    // This call meets the empty list installed by the nested Idle play, so the count stays at two.
    unit.EventInvoked(AnimatorEventListener::AnimEvent::Attack);
    EXPECT_EQ(calls.size(), 2u) << "the callbacks installed by the last play replace the old ones";
}

TEST_F(AnimatorHelpersTest, ListenerEventsReachTheCallbacksUntilTheControllerIsDestroyed) {
    UnitAnimatorController& unit = MakeUnit<UnitAnimatorController>("Unit");
    Frames(1); // Start subscribes
    int fired = 0;
    // The idle states carry no event of their own, so fired counts just the direct calls on the
    // listener below.
    unit.PlayAnimation(AnimType::Idle, {{AnimatorEventListener::AnimEvent::Attack, [&] {
                                             ++fired;
                                         }}});
    // Fetched while the unit is alive. Only the unit component is destroyed below, so the listener
    // and its object remain and can still raise the event.
    AnimatorEventListener& listener = *unit.GetComponent<AnimatorEventListener>();
    listener.FireAnimEvent(AnimatorEventListener::AnimEvent::Attack);
    EXPECT_EQ(fired, 1);
    Engine::Object::Destroy(unit);
    // Gives the destruction a frame to complete before the listener raises the event again.
    Frames(1);
    listener.FireAnimEvent(AnimatorEventListener::AnimEvent::Attack);
    EXPECT_EQ(fired, 1);
}

TEST_F(AnimatorHelpersTest, PlayAndWaitEndsOnTheSecondFrameAtTheEarliest) {
    UnitAnimatorController& unit = MakeUnit<UnitAnimatorController>("Unit");
    Frames(1);
    RoutineHost& host = MakeHost();
    // The qualified call picks the base class's version, which takes a state hash; the other tests
    // pass an AnimType. Even for a state of no length the routine suspends once, so Done needs one
    // more frame.
    host.Run(unit.AnimatorController::PlayAndWait(Engine::Animator::StringToHash("Instant"), {}));
    EXPECT_FALSE(host.Done);
    Frames(1);
    EXPECT_TRUE(host.Done);
}

TEST_F(AnimatorHelpersTest, PlayAndWaitLastsTheStateAndInstallsCallbacksOnItsFirstStep) {
    UnitAnimatorController& unit = MakeUnit<UnitAnimatorController>("Unit");
    Frames(1);
    RoutineHost& host = MakeHost();
    // Creating the routine runs none of its body. The list holds one entry with an empty callback,
    // enough to tell an installed list from none.
    Engine::Routine routine =
        unit.PlayAndWait(AnimType::Attack, {{AnimatorEventListener::AnimEvent::Attack, {}}});
    EXPECT_EQ(unit.EventCallbacks, nullptr) << "nothing happens before the routine runs";
    // Run steps the routine to its first suspension at once, so the callbacks and the state can be
    // checked without a frame.
    host.Run(std::move(routine));
    ASSERT_NE(unit.EventCallbacks, nullptr);
    EXPECT_TRUE(unit.Animator()->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    // Three frames cover 0.75 of the one second clip, so the wait must still be going. Three more
    // reach 1.5 seconds, which leaves room for the frames spent starting and ending the wait.
    Frames(3, 0.25f);
    EXPECT_FALSE(host.Done);
    Frames(3, 0.25f);
    EXPECT_TRUE(host.Done);
}

TEST_F(AnimatorHelpersTest, PlayAndWaitEndsInsteadOfHangingWhenNothingCanReachTheEnd) {
    struct Case {
        const char* What;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*Break)(UnitAnimatorController&);
    };
    const Case cases[] = {
        {"controller destroyed",
         [](UnitAnimatorController& unit) {
             Engine::Object::Destroy(unit);
         }},
        {"object destroyed",
         [](UnitAnimatorController& unit) {
             Engine::Object::Destroy(unit.GetSceneObject());
         }},
        {"animator without controller",
         [](UnitAnimatorController& unit) {
             unit.Animator()->SetController(nullptr);
         }},
    };
    for (const Case& test : cases) {
        UnitAnimatorController& unit = MakeUnit<UnitAnimatorController>("Unit");
        Frames(1);
        RoutineHost& host = MakeHost();
        host.Run(unit.PlayAndWait(AnimType::Attack, {}));
        // The routine has already taken its first step, so each case breaks a wait in progress.
        // The unit must not be touched after this, since two of the cases destroy it.
        test.Break(unit);
        Frames(2);
        EXPECT_TRUE(host.Done) << test.What;
    }
}

TEST_F(AnimatorHelpersTest, UnknownAnimTypePlaysIdle) {
    UnitAnimatorController& unit = MakeUnit<UnitAnimatorController>("Unit");
    // Moves away from idle first, so the check below cannot pass merely because the animator never
    // left its starting state.
    unit.PlayAnimation(AnimType::Run);
    unit.PlayAnimation(static_cast<AnimType>(42));
    EXPECT_TRUE(unit.Animator()->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    // Values below the range fall back to idle just as those above it do.
    EXPECT_EQ(unit.GetAnimHash(static_cast<AnimType>(-1)), Engine::Animator::StringToHash("idle"));
}

TEST_F(AnimatorHelpersTest, TriggerCallsSetTheirTriggers) {
    struct Case {
        const char* Trigger;
        void (UnitAnimatorController::*Call)();
    };
    const Case cases[] = {{"Attack", &UnitAnimatorController::PlayAttack},
                          {"GetUp", &UnitAnimatorController::PlayGetUp},
                          {"Fly", &UnitAnimatorController::PlayFly},
                          {"ThrowMolotov", &UnitAnimatorController::ThrowMolotov}};
    UnitAnimatorController& unit = MakeUnit<UnitAnimatorController>("Unit");
    for (const Case& test : cases) {
        // Checked before each call to show that none of the earlier calls set this trigger as
        // well. No frame runs in the loop, so no animator update can consume a trigger between the
        // call and the check.
        EXPECT_FALSE(unit.Animator()->GetBool(test.Trigger));
        (unit.*test.Call)();
        EXPECT_TRUE(unit.Animator()->GetBool(test.Trigger)) << test.Trigger;
    }
    unit.UpdateFlyingProgress(0.75f);
    EXPECT_FLOAT_EQ(unit.Animator()->GetFloat("FlyProgress"), 0.75f);
}

TEST_F(AnimatorHelpersTest, MovementStateFollowsTheDistanceOverOneFrame) {
    // Frames of 0.05 s are longer than the check time, so every frame checks and the
    // measure is the frame's distance over 0.05.
    struct Case {
        float Step;
        int Expected;
    };
    // Divided by 0.05 the steps give 0, 0.1, 0.3, 1.8 and 4. The expected states therefore place
    // the first threshold between 0.1 and 0.3 and the second between 1.8 and 4.
    const Case cases[] = {{0.0f, 0}, {0.005f, 0}, {0.015f, 1}, {0.09f, 1}, {0.2f, 2}};
    UnitAnimatorController& unit = MakeUnit<UnitAnimatorController>("Unit");
    // Lets the controller start and measure once at the origin, so the first case begins at rest.
    Frames(1, 0.05f);
    Engine::Vector3 position{};
    for (const Case& test : cases) {
        // Steps add up in the position because each check measures from where the previous one
        // left the unit.
        position.x += test.Step;
        unit.GetTransform().SetPosition(position);
        Frames(1, 0.05f);
        EXPECT_EQ(unit.Animator()->GetInteger("MovementState"), test.Expected) << "step " << test.Step;
    }
}

TEST_F(AnimatorHelpersTest, FirstSpeedCheckMeasuresFromTheOrigin) {
    UnitAnimatorController& unit = MakeUnit<UnitAnimatorController>("Unit");
    // Placed before any frame has run, so the jump of 10 from the origin counts as movement and
    // gives state 2.
    unit.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    // Frames this short are added up until the check time has passed; together with the next one
    // they make 0.05 seconds.
    Frames(2, 1.0f / 60.0f);
    Frames(1, 1.0f / 60.0f);
    EXPECT_EQ(unit.Animator()->GetInteger("MovementState"), 2);
    Frames(4, 1.0f / 60.0f);
    EXPECT_EQ(unit.Animator()->GetInteger("MovementState"), 0) << "standing still after that";
}

TEST_F(AnimatorHelpersTest, WeaponMultiplierIsTheInverseOfTheBoostAndRefusesNoFiniteInverse) {
    struct Case {
        float Boost;
        bool Set;
        float Multiplier;
    };
    // A boost of 2 gives 1 / 2 = 0.5 and a boost of 4 gives 0.25. Zero and NaN have no finite
    // inverse, so the call returns false, logs one warning and leaves the earlier 0.5 in place.
    const Case cases[] = {{2.0f, true, 0.5f},
                          {0.0f, false, 0.5f},
                          {std::numeric_limits<float>::quiet_NaN(), false, 0.5f},
                          {4.0f, true, 0.25f}};
    WeaponAnimatorControl& weapon = MakeUnit<WeaponAnimatorControl>("Gun");
    for (const Case& test : cases) {
        // A fresh capture for each case keeps the warning count to that case alone.
        Engine::LogCapture log;
        EXPECT_EQ(weapon.SetAnimationMult(test.Boost), test.Set) << test.Boost;
        EXPECT_FLOAT_EQ(weapon.Animator()->GetFloat("Multiplier"), test.Multiplier) << test.Boost;
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), test.Set ? 0 : 1) << test.Boost;
    }
}

TEST_F(AnimatorHelpersTest, WeaponShootsThenGoesIdle) {
    WeaponAnimatorControl& weapon = MakeUnit<WeaponAnimatorControl>("Gun");
    Frames(1);
    RoutineHost& host = MakeHost();
    host.Run(weapon.PlayShootingAnim({}));
    EXPECT_TRUE(weapon.Animator()->GetCurrentAnimatorStateInfo(0).IsName("Fire"));
    // One second in all, twice the length of "Fire", so the wait has ended with frames to spare.
    Frames(4, 0.25f);
    EXPECT_TRUE(host.Done);
    weapon.PlayIdle();
    EXPECT_TRUE(weapon.Animator()->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

} // namespace
} // namespace RampartTests
