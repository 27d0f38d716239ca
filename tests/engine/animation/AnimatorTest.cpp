/*
 * Drives an Animator through whole frames and compares the state, the normalized time and the
 * events it reports with exact values. A test builds a controller description, hands it over
 * through Use, sets parameters or calls Play, runs Frames, and then reads the result with At or
 * from the recorder. Frames without a second argument steps 0.25 s, so a one second state moves by
 * 0.25 a frame. Steps and lengths are mostly sums of powers of two, which floats hold exactly, so
 * times can be compared as text. The animator, its recorder and their scene object are shared
 * through the AnimatorPlayback fixture.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/IAnimationEventListener.h"
#include "engine/log/Contract.h"
#include "engine/time/Time.h"
#include "tests/engine/animation/ControllerData.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Engine;
using namespace ControllerData;

// Hears the animator's events as "Function:String@frame".
class Recorder : public Behaviour, public IAnimationEventListener {
public:
    // Entries pile up over a whole test, so a test that checks a later stretch clears the list
    // first.
    std::vector<std::string> Heard;
    // Optional hook that lets a test act from inside the event call, for example play another
    // state or throw.
    std::function<void(const AnimationEvent&)> OnEvent;

    void OnAnimationEvent(const AnimationEvent& event) override {
        // The entry is written before the hook runs, so an event whose hook throws or switches the
        // state is still on record. The frame number shows in which update it fired:
        // "Hit:middle@2" was heard in the second frame.
        Heard.push_back(std::string(event.FunctionName) + ":" + std::string(event.StringParameter) + "@" +
                        std::to_string(Time::FrameCount()));
        if (OnEvent) {
            OnEvent(event);
        }
    }
};

// Turns a description into the shared immutable controller. A refused description fails the test
// with TryBuild's own message, but EXPECT does not stop the test, so the steps after it still run
// with whatever pointer TryBuild left.
std::shared_ptr<const AnimatorController> Build(const AnimatorControllerData& data) {
    std::shared_ptr<const AnimatorController> controller;
    std::string error;
    EXPECT_TRUE(AnimatorController::TryBuild(data, controller, error)) << error;
    return controller;
}

// A soldier: idle and run loop, attack plays once and goes back to idle at its end.
AnimatorControllerData Soldier() {
    AnimatorControllerData data;
    data.Name = "Soldier";
    data.Parameters = {{"Run", AnimatorParameterType::Bool},
                       {"Attack", AnimatorParameterType::Trigger},
                       {"Multiplier", AnimatorParameterType::Float, 1.0f}};
    AnimatorLayerData layer;
    AnimatorStateData idle = State("idle", 1.0f, true);
    // Idle and run lead to each other on opposite tests of the same Bool, so the value of Run
    // alone decides which of the two lasts.
    idle.Transitions.push_back(When("run", {{"Run", AnimatorConditionMode::If}}));
    // At half a second long, run gains 0.5 of normalized time in a 0.25 s frame, twice as much as
    // idle.
    AnimatorStateData run = State("run", 0.5f, true);
    run.Transitions.push_back(When("idle", {{"Run", AnimatorConditionMode::IfNot}}));
    AnimatorStateData attack = State("Attack", 1.0f);
    // The parameter's default of 1.0 leaves the speed of the attack alone until a test changes it.
    attack.SpeedParameter = "Multiplier";
    // Listed out of time order on purpose: the tests expect start, middle, end. Event times are
    // fractions of the state's length, not seconds.
    attack.Events = {Event(1.0f, "end"), Event(0.0f, "start"), Event(0.5f, "middle")};
    attack.Transitions.push_back(AtExit("idle"));
    layer.States = {idle, run, attack};
    // Belongs to the layer and not to one state, so the trigger starts an attack from idle as well
    // as from run.
    layer.AnyStateTransitions.push_back(When("Attack", {{"Attack", AnimatorConditionMode::If}}));
    data.Layers.push_back(layer);
    return data;
}

// Gives each test a fresh unit with an animator and a recorder on the same scene object, which is
// how the recorder gets to hear the events. No controller is set yet; a test calls Use first
// unless it is about having none.
class AnimatorPlayback : public EngineFixture {
protected:
    AnimatorPlayback()
        : object(SceneObject::Create("Unit")), animator(object.AddComponent<Animator>()),
          recorder(object.AddComponent<Recorder>()) {}

    void Use(const AnimatorControllerData& data) { animator.SetController(Build(data)); }

    // "state@time" of a layer, for compact expectations.
    std::string At(int layer = 0) const {
        const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(layer);
        // The state info is asked by name, so the known names are tried in turn. A test that adds
        // a state with a new name must add it here too, or At answers "?", the same as for no
        // state.
        for (const char* name : {"idle", "run", "Attack", "A", "B", "Loop", "Fast", "Other"}) {
            if (info.IsName(name)) {
                // The cut to five characters drops digits and does not round: 0.9375 prints as
                // "0.937500" and becomes "0.937".
                return std::string(name) + "@" + std::to_string(info.NormalizedTime).substr(0, 5);
            }
        }
        return "?";
    }

    // The order of these members matters: they are initialized as declared, and the animator and
    // recorder are both added to the object.
    SceneObject& object;
    Animator& animator;
    Recorder& recorder;
};

TEST_F(AnimatorPlayback, StartsInTheDefaultStateAndFollowsBoolParameters) {
    Use(Soldier());
    EXPECT_EQ(At(), "idle@0.000");
    Frames(1);
    EXPECT_EQ(At(), "idle@0.250");
    animator.SetBool("Run", true);
    Frames(1);
    EXPECT_EQ(At(), "run@0.500") << "the transition fires at the frame's start, run takes the whole frame";
    // The setters take a name or its hash; this call takes the other way in to the same parameter.
    animator.SetBool(Animator::StringToHash("Run"), false);
    Frames(1);
    EXPECT_EQ(At(), "idle@0.250");
}

// One transition from A to B on one condition, for the table of condition modes.
struct ConditionCase {
    const char* Name;
    AnimatorParameterType Type;
    AnimatorConditionMode Mode;
    float Threshold;
    // Holds the value for all parameter types: nonzero means true for a Bool and set for a
    // Trigger, and an Int takes it cast to int.
    float Value;
    bool Moves;
};

// Takes the playback fixture as it is and adds only the case, so the condition tests run the same
// animator setup as the others.
class AnimatorConditions : public AnimatorPlayback, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditions, TestTheirParameterAsTheModeSays) {
    const ConditionCase& c = GetParam();
    AnimatorControllerData data;
    data.Parameters = {{"P", c.Type}};
    AnimatorStateData a = State("A", 1.0f, true);
    a.Transitions.push_back(When("B", {{"P", c.Mode, c.Threshold}}));
    // A is listed first and so is the default state. Both states loop and the transition has no
    // exit time, so the condition alone decides whether B is reached.
    data.Layers.push_back(Layer({a, State("B", 1.0f, true)}));
    Use(data);
    switch (c.Type) {
    case AnimatorParameterType::Bool:
        animator.SetBool("P", c.Value != 0.0f);
        break;
    case AnimatorParameterType::Int:
        animator.SetInteger("P", static_cast<int>(c.Value));
        break;
    case AnimatorParameterType::Float:
        animator.SetFloat("P", c.Value);
        break;
    case AnimatorParameterType::Trigger:
        // An unset trigger is left untouched, which tests the state it has from the start.
        if (c.Value != 0.0f) {
            animator.SetTrigger("P");
        }
        break;
    }
    Frames(1);
    // One frame is enough, because a transition whose condition holds fires at the start of the
    // frame.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).IsName("B"), c.Moves);
}

// The last argument names each case after its Name field. GoogleTest needs these names to be
// unique and made of letters, digits and underscores, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimatorConditions,
    ::testing::Values(
        ConditionCase{"BoolIfTrue", AnimatorParameterType::Bool, AnimatorConditionMode::If, 0, 1, true},
        ConditionCase{"BoolIfFalse", AnimatorParameterType::Bool, AnimatorConditionMode::If, 0, 0, false},
        ConditionCase{"BoolIfNotFalse", AnimatorParameterType::Bool, AnimatorConditionMode::IfNot, 0, 0,
                      true},
        ConditionCase{"TriggerSet", AnimatorParameterType::Trigger, AnimatorConditionMode::If, 0, 1, true},
        ConditionCase{"TriggerUnset", AnimatorParameterType::Trigger, AnimatorConditionMode::If, 0, 0, false},
        ConditionCase{"IntGreaterAbove", AnimatorParameterType::Int, AnimatorConditionMode::Greater, 1, 2,
                      true},
        ConditionCase{"IntGreaterAtIsStrict", AnimatorParameterType::Int, AnimatorConditionMode::Greater, 1,
                      1, false},
        ConditionCase{"IntLessBelow", AnimatorParameterType::Int, AnimatorConditionMode::Less, 1, 0, true},
        ConditionCase{"IntEquals", AnimatorParameterType::Int, AnimatorConditionMode::Equals, 2, 2, true},
        ConditionCase{"IntEqualsOther", AnimatorParameterType::Int, AnimatorConditionMode::Equals, 2, 3,
                      false},
        ConditionCase{"IntNotEqual", AnimatorParameterType::Int, AnimatorConditionMode::NotEqual, 2, 3, true},
        ConditionCase{"FloatGreater", AnimatorParameterType::Float, AnimatorConditionMode::Greater, 0.5f,
                      0.75f, true},
        ConditionCase{"FloatGreaterAtIsStrict", AnimatorParameterType::Float, AnimatorConditionMode::Greater,
                      0.5f, 0.5f, false},
        ConditionCase{"FloatLess", AnimatorParameterType::Float, AnimatorConditionMode::Less, 0.5f, 0.25f,
                      true}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(AnimatorPlayback, ExitTimeIsFollowedAtItsMomentAndTheRestOfTheFrameGoesOn) {
    Use(Soldier());
    animator.Play("Attack", 0, 0.0f);
    // Three steps of 0.3125 s come to 0.9375, just short of the exit time at 1.0.
    Frames(3, 0.3125f);
    EXPECT_EQ(At(), "Attack@0.937");
    Frames(1, 0.3125f); // reaches 1.0 after 0.0625 s; 0.25 s are left for idle
    EXPECT_EQ(At(), "idle@0.250");
}

TEST_F(AnimatorPlayback, OnALoopingStateAnExitTimeBelowOneComesRoundEveryLoop) {
    AnimatorControllerData data;
    data.Parameters = {{"Go", AnimatorParameterType::Bool}};
    AnimatorStateData loop = State("Loop", 1.0f, true);
    // The exit time and the condition must both hold. With Go still false, the first pass over 0.5
    // leads nowhere.
    loop.Transitions.push_back(AtExit("B", 0.5f, {{"Go", AnimatorConditionMode::If}}));
    data.Layers.push_back(Layer({loop, State("B", 1.0f, true)}));
    Use(data);
    Frames(3); // 0.75: the exit time of this loop has gone by
    animator.SetBool("Go", true);
    Frames(2);
    EXPECT_EQ(At(), "Loop@1.250") << "waits for the exit time of the next loop";
    // The loop goes from 1.25 to 1.5, which is the 0.5 mark of its second round. The exit falls on
    // the very end of the frame, so no time is left over and B stands at 0.
    Frames(1);
    EXPECT_EQ(At(), "B@0.000");
    Frames(1);
    EXPECT_EQ(At(), "B@0.250");
}

TEST_F(AnimatorPlayback, ATriggerIsConsumedByTheTransitionItFires) {
    Use(Soldier());
    animator.SetTrigger("Attack");
    // A trigger that is set but not yet used reads as true through GetBool.
    EXPECT_TRUE(animator.GetBool("Attack"));
    Frames(1);
    EXPECT_EQ(At(), "Attack@0.250");
    EXPECT_FALSE(animator.GetBool("Attack"));
    // Three frames bring the attack from 0.25 to 1.0, where it leaves for idle with no time left;
    // the fourth moves idle to 0.25. A trigger still set would have started the attack again here.
    Frames(4);
    EXPECT_EQ(At(), "idle@0.250") << "back to idle once, and not again into Attack";
    animator.SetTrigger("Attack");
    // Taking the trigger back before the next frame cancels it, so idle simply goes on from 0.25
    // to 0.5.
    animator.ResetTrigger("Attack");
    Frames(1);
    EXPECT_EQ(At(), "idle@0.500");
}

TEST_F(AnimatorPlayback, EventsFireOnceEachInTimeOrder) {
    Use(Soldier());
    animator.Play("Attack", 0, 0.0f);
    Frames(5);
    // An event fires in the frame whose step reaches it: 0.5 s is reached at the end of frame 2
    // and 1.0 s at the end of frame 4. The next frame starts from that same time and does not
    // repeat it.
    EXPECT_THAT(recorder.Heard, ElementsAre("Hit:start@1", "Hit:middle@2", "Hit:end@4"));
}

TEST_F(AnimatorPlayback, EveryEventOfEveryLoopPassedInOneLongFrameFiresInOrder) {
    AnimatorControllerData data;
    // 0.25 s over a length of 0.0625 s makes four loops a frame.
    AnimatorStateData fast = State("Fast", 0.0625f, true);
    fast.Events = {Event(0.5f, "b"), Event(0.0f, "a")};
    data.Layers.push_back(Layer({fast}));
    Use(data);
    Frames(1); // four loops: a b a b a b a b, then a as the fifth loop begins at 4.0
    EXPECT_THAT(recorder.Heard, ElementsAre("Hit:a@1", "Hit:b@1", "Hit:a@1", "Hit:b@1", "Hit:a@1", "Hit:b@1",
                                            "Hit:a@1", "Hit:b@1", "Hit:a@1"));
    recorder.Heard.clear();
    // This frame runs from 4.0 to 8.0: b at 4.5, a at 5.0 and so on up to a at 8.0, eight events
    // in all.
    Frames(1);
    EXPECT_EQ(recorder.Heard.size(), 8u) << "the event at 4.0 is not fired again";
    EXPECT_EQ(recorder.Heard.front(), "Hit:b@2");
}

TEST_F(AnimatorPlayback, PlayByNameOrHashStartsAtTheGivenTime) {
    Use(Soldier());
    // Play takes effect at once, so the state can be read without running a frame in between.
    animator.Play(Animator::StringToHash("Attack"), 0, 0.5f);
    EXPECT_EQ(At(), "Attack@0.500");
    // A state also answers to its full path, the layer name and the state name joined by a dot.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Attack"));
    Frames(1);
    EXPECT_THAT(recorder.Heard, ElementsAre("Hit:middle@1"))
        << "an event at the start time fires, earlier ones do not";
    // The frame before moved the attack from 0.5 to 0.75, and a Play without a time must not throw
    // that away.
    animator.Play("Attack");
    EXPECT_EQ(At(), "Attack@0.750") << "the default time goes on with the state already playing";
    animator.Play("run");
    EXPECT_EQ(At(), "run@0.000") << "and starts another state from its beginning";
    // A layer of -1 means search the layers, and it works with the hash of a full path as well.
    animator.Play(Animator::StringToHash("Base Layer.idle"), -1, 0.25f);
    EXPECT_EQ(At(), "idle@0.250");
}

TEST_F(AnimatorPlayback, PlayingWhatTheControllerDoesNotHaveChangesNothing) {
    Use(Soldier());
    // Starts away from the default state and from time 0, so that a reset by one of the bad calls
    // would show in the last check.
    animator.Play("run", 0, 0.5f);
    LogCapture log;
    // An unknown state is only a warning. The bad arguments below are errors, one for each call.
    animator.Play("Jump");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state 'Jump'"));
    {
        // The scope lets the broken contracts for a missing layer, a negative time and a NaN time
        // be logged, with the test running on to count them.
        ContractAbortSuspension suspension;
        animator.Play("idle", 3, 0.0f);
        animator.Play("idle", 0, -0.5f);
        animator.Play("idle", 0, std::nanf(""));
        EXPECT_EQ(log.Count(LogLevel::Error), 3);
    }
    EXPECT_EQ(At(), "run@0.500");
}

TEST_F(AnimatorPlayback, LayerMinusOneFindsTheFirstLayerWithTheState) {
    AnimatorControllerData data = Soldier();
    data.Layers.push_back(Layer({State("Other", 1.0f, true), State("B")}, "Upper"));
    Use(data);
    ASSERT_EQ(animator.LayerCount(), 2);
    // Only the second layer has a B. The first layer must stay in its own state, since layers play
    // side by side.
    animator.Play("B");
    EXPECT_EQ(At(0), "idle@0.000");
    EXPECT_EQ(At(1), "B@0.000");
    animator.Play("Upper.Other", 1, 0.5f);
    EXPECT_EQ(At(1), "Other@0.500");
}

TEST_F(AnimatorPlayback, DisabledItDoesNothingAndComesBackInItsDefaultState) {
    Use(Soldier());
    animator.Play("Attack", 0, 0.0f);
    // Set so that the reset can be seen: if Run outlived the disabling, the unit would go into run
    // on the first frame after it is enabled again.
    animator.SetBool("Run", true);
    animator.SetEnabled(false);
    Frames(3);
    // The recorder itself stays enabled, so silence here means that the animator sent nothing, not
    // even the start event waiting at time 0.
    EXPECT_THAT(recorder.Heard, IsEmpty());
    EXPECT_EQ(At(), "idle@0.000");
    EXPECT_FALSE(animator.GetBool("Run")) << "parameters go back to their defaults";
    animator.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(At(), "idle@0.250");
}

TEST_F(AnimatorPlayback, KeepStateOnDisableHoldsStateAndParametersWhileOff) {
    Use(Soldier());
    animator.KeepStateOnDisable = true;
    animator.Play("Attack", 0, 0.25f);
    animator.SetFloat("Multiplier", 0.5f);
    // Switches the whole object off instead of the component; with KeepStateOnDisable set, this
    // must not reset the animator either.
    object.SetActive(false);
    Frames(2);
    EXPECT_EQ(At(), "Attack@0.250");
    object.SetActive(true);
    Frames(1);
    // The frame adds 0.25 s at the kept speed of 0.5, which is 0.125. A Multiplier back at its
    // default of 1 would give 0.500 instead.
    EXPECT_EQ(At(), "Attack@0.375");
}

TEST_F(AnimatorPlayback, AListenerThatPlaysAnotherStateDropsTheRestOfTheOldOnesFrame) {
    Use(Soldier());
    // Run leaves for idle as soon as its Bool is false, so without this the last check would find
    // idle.
    animator.SetBool("Run", true); // so that run, once played, stays
    animator.Play("Attack", 0, 0.0f);
    recorder.OnEvent = [this](const AnimationEvent& event) {
        if (event.StringParameter == "start") {
            // During the call the animator stands at the time of the event, not at the end of the
            // frame's step.
            EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.0f);
            animator.Play("run", 0, 0.0f);
        }
    };
    Frames(1, 0.3125f); // would have passed start and middle
    EXPECT_THAT(recorder.Heard, ElementsAre("Hit:start@1"));
    // The time left in the frame is not handed on to the newly played state, which begins with the
    // next frame.
    EXPECT_EQ(At(), "run@0.000");
    Frames(1);
    EXPECT_EQ(At(), "run@0.500");
}

TEST_F(AnimatorPlayback, AThrowingListenerIsLoggedAndTheOthersStillHear) {
    Use(Soldier());
    recorder.OnEvent = [](const AnimationEvent&) {
        throw std::runtime_error("broken handler");
    };
    // A second listener on the same object shows that the exception stays with the one that threw
    // it. Hearing the event of frame 2 shows that playback goes on as well.
    Recorder& second = object.AddComponent<Recorder>();
    animator.Play("Attack", 0, 0.0f);
    LogCapture log;
    Frames(2);
    EXPECT_THAT(second.Heard, ElementsAre("Hit:start@1", "Hit:middle@2"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken handler"));
}

TEST_F(AnimatorPlayback, SpeedAndSpeedParametersScalePlaybackAndTheUpdateModePicksTheClock) {
    Use(Soldier());
    animator.Play("Attack", 0, 0.0f);
    animator.SetSpeed(2.0f);
    animator.SetFloat("Multiplier", 0.25f);
    // The speeds multiply: 0.25 s times 2 times 0.25 moves the attack by 0.125.
    Frames(1);
    EXPECT_EQ(At(), "Attack@0.125");
    // The state info gives the speed of the state alone, here from its parameter, without the
    // animator's own factor of 2.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).Speed, 0.25f);
    animator.SetSpeed(1.0f);
    Time::SetTimeScale(0.0f);
    Frames(1);
    EXPECT_EQ(At(), "Attack@0.125") << "normal mode stands still at time scale 0";
    animator.UpdateMode = AnimatorUpdateMode::UnscaledTime;
    Frames(1);
    // The unscaled clock still runs at time scale 0: 0.25 s times 0.25 adds 0.0625, and 0.1875 is
    // cut to "0.187".
    EXPECT_EQ(At(), "Attack@0.187");
}

TEST_F(AnimatorPlayback, ACrossFadeRunsBothStatesUntilItsDurationHasPassed) {
    AnimatorControllerData data = Soldier();
    // Reaches into the description by position: state 0 is idle and its transition 0 leads to run.
    // Reordering Soldier would change what this test edits.
    data.Layers[0].States[0].Transitions[0].Duration = 0.5f;
    data.Layers[0].States[1].Events = {Event(0.25f, "step")};
    Use(data);
    animator.SetBool("Run", true);
    Frames(1);
    EXPECT_TRUE(animator.IsInTransition(0));
    // While the fade lasts, the state being left is still the current one and the target is
    // reported as the next one. Both move on in the same frame, each by its own length.
    EXPECT_EQ(At(), "idle@0.250");
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("run"));
    EXPECT_EQ(animator.GetNextAnimatorStateInfo(0).NormalizedTime, 0.5f);
    EXPECT_THAT(recorder.Heard, ElementsAre("Hit:step@1")) << "the state faded into fires its events";
    Frames(1);
    EXPECT_FALSE(animator.IsInTransition(0));
    // The second frame ends the fade and makes run the current state, with its time kept from the
    // fade: 0.5 and 0.5 more.
    EXPECT_EQ(At(), "run@1.000");
    EXPECT_EQ(animator.GetNextAnimatorStateInfo(0).ShortNameHash, 0);
}

TEST_F(AnimatorPlayback, AMissingParameterIsWarnedAboutOnceAndChangesNothing) {
    Use(Soldier());
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        animator.SetBool("IsBlur", true);
    }
    animator.SetInteger("Run", 1);
    // The three calls with the unknown name share one warning, and the call with the wrong type
    // adds the second.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no parameter 'IsBlur'"));
    EXPECT_FALSE(animator.GetBool("Run")) << "a parameter of another type is not touched";
}

TEST_F(AnimatorPlayback, WithoutAControllerItPlaysNothingAndReportsNoState) {
    LogCapture log;
    Frames(1);
    animator.Play("idle");
    // A name hash of 0 stands for no state, here as for the next state outside a fade.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).ShortNameHash, 0);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(AnimatorPlayback, AStateWithoutLengthPassesInOneUpdateWithItsEvents) {
    AnimatorControllerData data;
    AnimatorStateData a = State("A", 0.0f);
    a.Events = {Event(0.0f, "begin"), Event(1.0f, "end")};
    AnimatorStateData loop = State("Loop", 0.0f, true);
    loop.Events = {Event(0.5f, "pass")};
    data.Layers.push_back(Layer({a, loop}));
    Use(data);
    animator.Play("A", 0, 0.0f);
    EXPECT_EQ(At(), "A@0.000") << "a routine waiting for the end sees it on the next frame at the earliest";
    // The first frame passes the whole state and fires both events; the other two show that a
    // finished state stays at 1.0 and repeats nothing.
    Frames(3);
    EXPECT_EQ(At(), "A@1.000");
    EXPECT_THAT(recorder.Heard, ElementsAre("Hit:begin@1", "Hit:end@1"));
    recorder.Heard.clear();
    animator.Play("Loop", 0, 0.0f);
    // Frame numbers go on from the three frames above, so these two are 4 and 5.
    Frames(2);
    EXPECT_THAT(recorder.Heard, ElementsAre("Hit:pass@4", "Hit:pass@5"))
        << "one loop per update, not endless";
}

TEST_F(AnimatorPlayback, StatesWithoutLengthThatLeadIntoEachOtherDoNotHangTheFrame) {
    AnimatorControllerData data;
    AnimatorStateData a = State("A", 0.0f);
    a.Events = {Event(1.0f, "a")};
    a.Transitions.push_back(AtExit("B"));
    AnimatorStateData b = State("B", 0.0f);
    b.Transitions.push_back(AtExit("A"));
    data.Layers.push_back(Layer({a, b}));
    Use(data);
    // With no length to use up, the time of a frame would never run out, so the number of
    // transitions in it has to be capped. At 16 a frame, A is left 8 times and is current again at
    // the end; two frames give 16 events.
    Frames(2);
    EXPECT_EQ(recorder.Heard.size(), 16u) << "16 transitions a frame, every other one out of A";
}

} // namespace
} // namespace RampartTests
