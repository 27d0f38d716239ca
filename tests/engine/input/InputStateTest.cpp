/*
 * Tests the frame-by-frame input state. Inject only queues events; BeginFrame applies them in
 * order and stops at one that would hide a change already made in this frame, leaving it and what
 * follows for the next frame. So a quick tap is still seen as down in one frame and up in the
 * next. Most tests therefore inject, begin a frame and read, with tables of scripts for buttons,
 * keys and touches. The rest cover dropped events, finger limits, single-touch mode and refused
 * reads.
 */
#include "engine/input/InputState.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Engine {
namespace {

// ---------------------------------------------------------------------------
// Buttons and keys: one table of press/release scripts, run for several controls.

struct Reading {
    // True only in the frame where the press is applied; Held is true in that frame as well.
    bool Down = false;
    bool Held = false;
    // True for the one frame after the hold ends, when Held is already false.
    bool Up = false;
};

// "D", "H" and "U" for down this frame, held and up this frame; "" when idle.
std::string Describe(Reading reading) {
    return std::string(reading.Down ? "D" : "") + (reading.Held ? "H" : "") + (reading.Up ? "U" : "");
}

// Lets keys and mouse buttons run through the same scripts: the two events drive the control and
// the two readers look at it and at a neighbour.
struct Control {
    // Also becomes the suffix of the test name, so it must be unique in the table and made of
    // letters, digits or underscores.
    std::string Name;
    InputEvent Press;
    InputEvent Release;
    std::function<Reading(const InputState&)> Read;
    // A control of the same kind that no script touches: it must stay idle.
    std::function<Reading(const InputState&)> ReadNeighbour;
};

// Captures the key by value, since the returned function is stored in a test parameter and runs
// long after this call has ended.
std::function<Reading(const InputState&)> ReadKey(KeyCode key) {
    return [key](const InputState& s) {
        return Reading{s.GetKeyDown(key), s.GetKey(key), s.GetKeyUp(key)};
    };
}

std::function<Reading(const InputState&)> ReadButton(int button) {
    return [button](const InputState& s) {
        return Reading{s.GetMouseButtonDown(button), s.GetMouseButton(button), s.GetMouseButtonUp(button)};
    };
}

// The neighbour is never pressed; it is there to catch a change that spills over to another key.
Control KeyControl(KeyCode key, KeyCode neighbour, std::string name) {
    return {std::move(name), InputEvent::KeyPressed(key), InputEvent::KeyReleased(key), ReadKey(key),
            ReadKey(neighbour)};
}

// Press and release happen at the same arbitrary point, as the scripts look only at the button.
Control ButtonControl(int button, int neighbour, std::string name) {
    return {std::move(name), InputEvent::PointerPressed(button, {4, 5}),
            InputEvent::PointerReleased(button, {4, 5}), ReadButton(button), ReadButton(neighbour)};
}

struct Script {
    const char* Name;
    // One string per frame: the events injected before that frame, P press and R release.
    std::vector<std::string> Frames;
    // What Describe must return after each frame's BeginFrame, so this list needs an entry for
    // each one in Frames.
    std::vector<std::string> Expected;
};

// Traced for "PRP": the press applies and shows "DH", the release waits. Frame 1 applies the
// release, "U", and the second press waits in turn. Frame 2 applies it, "DH". A press while held
// and a release with nothing held change nothing and use up no extra frame.
const std::vector<Script> Scripts = {
    {"press, hold, release", {"P", "", "", "R", ""}, {"DH", "H", "H", "U", ""}},
    {"press and release in one frame", {"PR", "", ""}, {"DH", "U", ""}},
    {"press, release, press in one frame", {"PRP", "", ""}, {"DH", "U", "DH"}},
    {"two taps in one frame", {"PRPR", "", "", "", ""}, {"DH", "U", "DH", "U", ""}},
    {"release and press again in one frame", {"P", "RP", "", ""}, {"DH", "U", "DH", "H"}},
    {"second press while held", {"P", "P", ""}, {"DH", "H", "H"}},
    {"release with nothing held", {"R", "", "P"}, {"", "", "DH"}},
};

// GoogleTest finds this by its name and the argument's namespace and uses it to print the
// parameter; without it a failure would show the raw bytes of the struct.
void PrintTo(const Control& control, std::ostream* out) {
    *out << control.Name;
}

class ButtonAndKeyTest : public ::testing::TestWithParam<Control> {};

TEST_P(ButtonAndKeyTest, FollowsScriptsFrameByFrame) {
    const Control& control = GetParam();
    for (const Script& script : Scripts) {
        SCOPED_TRACE(script.Name);
        // A new state for each script, so no held control or waiting event carries over from the
        // last one.
        InputState state;
        for (std::size_t frame = 0; frame < script.Frames.size(); ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            // Read before injecting and again after, to prove that Inject alone changes nothing
            // the game can see.
            std::string before = Describe(control.Read(state));
            for (char step : script.Frames[frame]) {
                state.Inject(step == 'P' ? control.Press : control.Release);
            }
            EXPECT_EQ(Describe(control.Read(state)), before) << "events must wait for BeginFrame";
            state.BeginFrame();
            EXPECT_EQ(Describe(control.Read(state)), script.Expected[frame]);
            // The neighbour must be idle in each frame, also while the control itself is down.
            EXPECT_EQ(Describe(control.ReadNeighbour(state)), "");
        }
    }
}

// Covers both kinds of control, with the first mouse button serving once as the control and once
// as the neighbour. The lambda turns the control's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Controls, ButtonAndKeyTest,
    ::testing::Values(KeyControl(KeyCode::Space, KeyCode::Return, "Space"),
                      KeyControl(KeyCode::A, KeyCode::B, "A"),
                      KeyControl(KeyCode::RightCommand, KeyCode::RightAlt, "RightCommand"),
                      ButtonControl(0, 1, "LeftButton"), ButtonControl(2, 0, "MiddleButton")),
    [](const ::testing::TestParamInfo<Control>& control) { return control.param.Name; });

TEST(InputStateTest, KeyRepeatIsNotANewPress) {
    InputState state;
    state.Inject(InputEvent::KeyPressed(KeyCode::LeftArrow));
    // The `true` marks an automatic repeat from a key that is kept down.
    state.Inject(InputEvent::KeyPressed(KeyCode::LeftArrow, true));
    state.BeginFrame();
    state.Inject(InputEvent::KeyPressed(KeyCode::LeftArrow, true));
    state.BeginFrame();
    // The second frame had only a repeat, so the key counts as held but not as newly pressed.
    EXPECT_FALSE(state.GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(state.GetKey(KeyCode::LeftArrow));

    // A repeat arriving after the release (focus changes can reorder them) does not press again.
    state.Inject(InputEvent::KeyReleased(KeyCode::LeftArrow));
    state.BeginFrame();
    state.Inject(InputEvent::KeyPressed(KeyCode::LeftArrow, true));
    state.BeginFrame();
    EXPECT_FALSE(state.GetKey(KeyCode::LeftArrow));
}

// Shows that a waiting event blocks those behind it, even ones for other controls, so the game
// never sees input out of order.
TEST(InputStateTest, HeldBackEventKeepsLaterEventsInOrder) {
    InputState state;
    state.Inject(InputEvent::PointerPressed(0, {1, 1}));
    state.Inject(InputEvent::PointerMoved({5, 5}));
    state.Inject(InputEvent::KeyPressed(KeyCode::A));
    state.Inject(InputEvent::PointerReleased(0, {9, 9}));
    state.Inject(InputEvent::KeyPressed(KeyCode::B));

    state.BeginFrame();
    EXPECT_TRUE(state.GetMouseButtonDown(0));
    // The release at (9, 9) is still waiting, so the pointer is at (5, 5), the last position
    // applied.
    EXPECT_EQ(state.MousePosition(), Vector2(5, 5));
    EXPECT_TRUE(state.GetKeyDown(KeyCode::A));
    EXPECT_FALSE(state.GetKey(KeyCode::B)) << "B was pressed after the held-back release";
    // The release and the press of B are left in the queue.
    EXPECT_EQ(state.QueuedEventCount(), 2);

    state.BeginFrame();
    EXPECT_TRUE(state.GetMouseButtonUp(0));
    EXPECT_EQ(state.MousePosition(), Vector2(9, 9));
    EXPECT_TRUE(state.GetKeyDown(KeyCode::B));
    // A was never released, so it stays held across the frame in which the waiting events arrive.
    EXPECT_TRUE(state.GetKey(KeyCode::A));
    EXPECT_EQ(state.QueuedEventCount(), 0);
}

TEST(InputStateTest, PointerPositionAndWheel) {
    InputState state;
    // Two moves in one frame do not hold each other back: the last position wins. The wheel steps
    // add up instead, (0, 1) + (-1, 2) = (-1, 3).
    state.Inject(InputEvent::PointerMoved({10, 20}));
    state.Inject(InputEvent::PointerMoved({30, 40}));
    state.Inject(InputEvent::Wheel({0, 1}));
    state.Inject(InputEvent::Wheel({-1, 2}));
    state.BeginFrame();
    EXPECT_EQ(state.MousePosition(), Vector2(30, 40));
    EXPECT_EQ(state.MouseScrollDelta(), Vector2(-1, 3));

    state.BeginFrame();
    EXPECT_EQ(state.MousePosition(), Vector2(30, 40)) << "the pointer stays where it was last seen";
    EXPECT_EQ(state.MouseScrollDelta(), Vector2::Zero()) << "the wheel counts one frame only";

    // A press carries its own position, so the pointer moves there without a separate move event.
    state.Inject(InputEvent::PointerPressed(1, {7, 8}));
    state.BeginFrame();
    EXPECT_EQ(state.MousePosition(), Vector2(7, 8));
}

TEST(InputStateTest, InputTheGameDoesNotUseIsDroppedOnInjection) {
    // No key at all, key values outside the enumeration, a repeat of a key that is not held, and
    // mouse buttons outside the valid range.
    const std::vector<InputEvent> dropped = {
        InputEvent::KeyPressed(KeyCode::None),
        InputEvent::KeyReleased(KeyCode::None),
        InputEvent::KeyPressed(static_cast<KeyCode>(KeyCodeCount)),
        InputEvent::KeyPressed(static_cast<KeyCode>(-1)),
        InputEvent::KeyPressed(KeyCode::Space, true),
        InputEvent::PointerPressed(3, {1, 1}),
        InputEvent::PointerPressed(-1, {1, 1}),
        InputEvent::PointerReleased(InputState::MouseButtonCount, {1, 1}),
    };
    InputState state;
    for (const InputEvent& event : dropped) {
        state.Inject(event);
    }
    // Asked before BeginFrame, so it proves that the events were turned away by Inject and not
    // thrown out later.
    EXPECT_EQ(state.QueuedEventCount(), 0);
    state.BeginFrame();
    // The presses on missing buttons carried the position (1, 1), and that must be ignored along
    // with the button.
    EXPECT_EQ(state.MousePosition(), Vector2::Zero());
    EXPECT_FALSE(state.GetKey(KeyCode::Space));
}

TEST(InputStateTest, MouseAndTouchesAreSeparate) {
    InputState state;
    state.Inject(InputEvent::PointerPressed(0, {3, 4}));
    state.BeginFrame();
    EXPECT_EQ(state.TouchCount(), 0);

    state.Inject(InputEvent::PointerReleased(0, {3, 4}));
    // Lands in the same frame as the mouse release at (3, 4). The pointer must stay at (3, 4) and
    // not jump to the finger at (50, 60).
    state.Inject(InputEvent::TouchBegan(0, {50, 60}));
    state.BeginFrame();
    EXPECT_EQ(state.TouchCount(), 1);
    EXPECT_FALSE(state.GetMouseButton(0));
    EXPECT_EQ(state.MousePosition(), Vector2(3, 4));
}

// ---------------------------------------------------------------------------
// Touches

struct TouchReading {
    // How many touches are expected; at 0 the remaining fields are not compared.
    int Count = 0;
    TouchPhase Phase = TouchPhase::Canceled; // of touch 0, when Count > 0
    Vector2 Position;
    // Movement since the previous frame, not since the last event.
    Vector2 Delta;
};

// One inner list of events per frame, and one expected reading for each of those frames.
struct TouchScript {
    const char* Name;
    std::vector<std::vector<InputEvent>> Frames;
    std::vector<TouchReading> Expected;
};

// One finger (id 7) through its life.
InputEvent Land(Vector2 p) {
    return InputEvent::TouchBegan(7, p);
}
// The finger id matches Land and Lift, so the three helpers describe one and the same touch.
InputEvent Drag(Vector2 p) {
    return InputEvent::TouchMoved(7, p);
}
InputEvent Lift(Vector2 p) {
    return InputEvent::TouchEnded(7, p);
}

TEST(InputStateTest, TouchPhasesAcrossFrames) {
    using enum TouchPhase;
    const Vector2 zero = Vector2::Zero();
    const TouchReading none{};
    // Traced for "moved and lifted in one frame": the finger rests at (0, 0), drags to (2, 0) and
    // lifts at (5, 0). Ended hides no other change, so it applies at once, with position (5, 0)
    // and the whole frame's delta (5, 0). A lift in the landing frame would hide Began, so it
    // waits. Ended and Canceled touches are still listed for one frame and then vanish, and a
    // Began touch reports no delta even if it moved.
    const std::vector<TouchScript> scripts = {
        {"touch, hold, move, hold, lift",
         {{Land({10, 10})}, {}, {Drag({15, 12})}, {}, {Lift({15, 12})}, {}},
         {{1, Began, {10, 10}, zero},
          {1, Stationary, {10, 10}, zero},
          {1, Moved, {15, 12}, {5, 2}},
          {1, Stationary, {15, 12}, zero},
          {1, Ended, {15, 12}, zero},
          none}},
        {"moves in the frame it lands stay Began",
         {{Land({0, 0}), Drag({4, 4})}, {}},
         {{1, Began, {4, 4}, zero}, {1, Stationary, {4, 4}, zero}}},
        {"moves within one frame add up",
         {{Land({0, 0})}, {Drag({1, 0}), Drag({3, 2})}},
         {{1, Began, {0, 0}, zero}, {1, Moved, {3, 2}, {3, 2}}}},
        {"lifted in the frame it lands",
         {{Land({2, 2}), Lift({2, 2})}, {}, {}},
         {{1, Began, {2, 2}, zero}, {1, Ended, {2, 2}, zero}, none}},
        {"moved and lifted in one frame",
         {{Land({0, 0})}, {Drag({2, 0}), Lift({5, 0})}, {}},
         {{1, Began, {0, 0}, zero}, {1, Ended, {5, 0}, {5, 0}}, none}},
        {"same finger lifts and lands again in one frame",
         {{Land({0, 0})}, {Lift({0, 0}), Land({8, 8})}, {}},
         {{1, Began, {0, 0}, zero}, {1, Ended, {0, 0}, zero}, {1, Began, {8, 8}, zero}}},
        {"canceled by the system",
         {{Land({1, 1})}, {InputEvent::TouchCanceled(7, {1, 1})}, {}},
         {{1, Began, {1, 1}, zero}, {1, Canceled, {1, 1}, zero}, none}},
        {"events of a finger that never landed", {{Drag({1, 1}), Lift({1, 1})}, {}}, {none, none}},
    };
    for (const TouchScript& script : scripts) {
        SCOPED_TRACE(script.Name);
        InputState state;
        for (std::size_t frame = 0; frame < script.Frames.size(); ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            for (const InputEvent& event : script.Frames[frame]) {
                state.Inject(event);
            }
            state.BeginFrame();
            const TouchReading& expected = script.Expected[frame];
            // Must stop the test on a mismatch, because GetTouch below is valid only for an index
            // under the count.
            ASSERT_EQ(state.TouchCount(), expected.Count);
            if (expected.Count == 0) {
                continue;
            }
            Touch touch = state.GetTouch(0);
            EXPECT_EQ(touch.FingerId, 7);
            EXPECT_EQ(touch.Phase, expected.Phase);
            EXPECT_EQ(touch.Position, expected.Position);
            EXPECT_EQ(touch.DeltaPosition, expected.Delta);
        }
    }
}

// Lists the ids in index order, so one comparison checks which fingers are down and how they are
// ordered.
std::vector<int> FingerIds(const InputState& state) {
    std::vector<int> ids;
    for (int i = 0; i < state.TouchCount(); ++i) {
        ids.push_back(state.GetTouch(i).FingerId);
    }
    return ids;
}

// The ids 5, 2 and 8 are deliberately unsorted: the order must follow the landing, not the number.
TEST(InputStateTest, SeveralFingersInLandingOrder) {
    InputState state;
    state.Inject(InputEvent::TouchBegan(5, {0, 0}));
    state.Inject(InputEvent::TouchBegan(2, {9, 9}));
    state.BeginFrame();
    state.Inject(InputEvent::TouchBegan(8, {4, 4}));
    state.Inject(InputEvent::TouchMoved(2, {9, 7}));
    state.BeginFrame();
    ASSERT_EQ(FingerIds(state), (std::vector<int>{5, 2, 8}));
    EXPECT_EQ(state.GetTouch(0).Phase, TouchPhase::Stationary);
    EXPECT_EQ(state.GetTouch(1).Phase, TouchPhase::Moved);
    EXPECT_EQ(state.GetTouch(2).Phase, TouchPhase::Began);

    state.Inject(InputEvent::TouchEnded(5, {0, 0}));
    state.BeginFrame();
    // The first frame still lists finger 5 as Ended; the second removes it, and the others move up
    // without changing their order.
    state.BeginFrame();
    EXPECT_EQ(FingerIds(state), (std::vector<int>{2, 8}));
}

TEST(InputStateTest, FingersPastTheTableAreIgnored) {
    InputState state;
    // The loop runs up to and including MaxTouches, so it lands exactly one finger more than the
    // table holds.
    for (int finger = 0; finger <= InputState::MaxTouches; ++finger) {
        state.Inject(InputEvent::TouchBegan(finger, {0, 0}));
    }
    state.BeginFrame();
    ASSERT_EQ(state.TouchCount(), InputState::MaxTouches);
    // Ids were given from 0 upwards, so the last index holding id MaxTouches - 1 shows that the
    // extra finger was the one left out.
    EXPECT_EQ(state.GetTouch(InputState::MaxTouches - 1).FingerId, InputState::MaxTouches - 1);

    // A finger landing as another lifts takes the freed slot one frame later.
    state.Inject(InputEvent::TouchEnded(0, {0, 0}));
    state.Inject(InputEvent::TouchBegan(42, {0, 0}));
    state.BeginFrame();
    // In the first frame finger 0 still fills its slot as Ended and 42 has to wait. The second
    // frame drops finger 0 and lets 42 land at the end of the list.
    state.BeginFrame();
    ASSERT_EQ(state.TouchCount(), InputState::MaxTouches);
    EXPECT_EQ(state.GetTouch(InputState::MaxTouches - 1).FingerId, 42);
}

TEST(InputStateTest, MultiTouchOffTracksOnlyTheFirstFinger) {
    InputState state;
    state.SetMultiTouchEnabled(false);
    state.Inject(InputEvent::TouchBegan(1, {0, 0}));
    // Lands while finger 1 is down, so it is ignored for good and not put off until later.
    state.Inject(InputEvent::TouchBegan(2, {5, 5}));
    state.BeginFrame();
    EXPECT_EQ(FingerIds(state), std::vector<int>{1});

    // A move of the ignored finger must neither create a touch nor disturb finger 1.
    state.Inject(InputEvent::TouchMoved(2, {6, 6}));
    state.Inject(InputEvent::TouchEnded(1, {0, 0}));
    state.BeginFrame();
    ASSERT_EQ(FingerIds(state), std::vector<int>{1});
    EXPECT_EQ(state.GetTouch(0).Phase, TouchPhase::Ended);

    // Finger 2 is still down, but it landed while finger 1 was: it never shows up.
    state.Inject(InputEvent::TouchMoved(2, {7, 7}));
    state.BeginFrame();
    EXPECT_EQ(state.TouchCount(), 0);

    state.Inject(InputEvent::TouchEnded(2, {7, 7}));
    // Finger 1 is gone by now, so a new landing is accepted, right behind the lift of the ignored
    // finger.
    state.Inject(InputEvent::TouchBegan(3, {1, 2}));
    state.BeginFrame();
    ASSERT_EQ(FingerIds(state), std::vector<int>{3});
    EXPECT_EQ(state.GetTouch(0).Phase, TouchPhase::Began);
}

// Here the second finger lands after the first has lifted, though in the same frame. It is
// therefore held back and not dropped: the first frame shows finger 1 ending, the next shows
// finger 2 beginning.
TEST(InputStateTest, MultiTouchOffWaitsForTheLiftBeforeTheNextFinger) {
    InputState state;
    state.SetMultiTouchEnabled(false);
    state.Inject(InputEvent::TouchBegan(1, {0, 0}));
    state.BeginFrame();
    state.Inject(InputEvent::TouchEnded(1, {0, 0}));
    state.Inject(InputEvent::TouchBegan(2, {3, 3}));
    state.BeginFrame();
    EXPECT_EQ(FingerIds(state), std::vector<int>{1});
    state.BeginFrame();
    ASSERT_EQ(FingerIds(state), std::vector<int>{2}) << "a quick second tap must not be lost";
    EXPECT_EQ(state.GetTouch(0).Phase, TouchPhase::Began);
}

TEST(InputStateTest, SwitchingMultiTouchOffKeepsTheOldestFinger) {
    InputState state;
    EXPECT_TRUE(state.MultiTouchEnabled());
    state.Inject(InputEvent::TouchBegan(4, {0, 0}));
    state.Inject(InputEvent::TouchBegan(9, {1, 1}));
    state.BeginFrame();
    // Takes effect at once: finger 9 is gone from the list before another frame begins.
    state.SetMultiTouchEnabled(false);
    EXPECT_EQ(FingerIds(state), std::vector<int>{4});

    state.Inject(InputEvent::TouchMoved(9, {2, 2}));
    // Finger 9 is no longer followed, so its move is lost and finger 4 stays Stationary.
    state.BeginFrame();
    EXPECT_EQ(state.GetTouch(0).Phase, TouchPhase::Stationary);
}

// ---------------------------------------------------------------------------
// Broken contracts: each such read is refused with one error and answers "nothing".

TEST(InputStateTest, OutOfRangeReadsAreRefused) {
    InputState state;
    // One touch and one mouse button are down, so the reads below go wrong through their index and
    // not because the state is empty.
    state.Inject(InputEvent::TouchBegan(1, {0, 0}));
    state.Inject(InputEvent::PointerPressed(0, {0, 0}));
    state.BeginFrame();
    struct Read {
        const char* Name;
        // True if the read returned something real. For touches the empty answer is a FingerId of
        // -1; for buttons and keys it is false.
        std::function<bool()> AnswersSomething;
        const char* Message;
    };
    // Indices just outside both ends: with one touch down only index 0 is valid, so -1 and 1 are
    // refused.
    const std::vector<Read> reads = {
        {"touch -1", [&] { return state.GetTouch(-1).FingerId != -1; },
         "touch -1 requested while 1 touches are down"},
        {"touch past the count", [&] { return state.GetTouch(1).FingerId != -1; },
         "touch 1 requested while 1 touches are down"},
        {"mouse button 3", [&] { return state.GetMouseButton(3); }, "mouse button 3 does not exist"},
        {"mouse button -1", [&] { return state.GetMouseButtonDown(-1); }, "mouse button -1 does not exist"},
        {"key outside the enumeration", [&] { return state.GetKeyUp(static_cast<KeyCode>(KeyCodeCount)); },
         "is not a KeyCode"},
    };
    // Must be in force before the loop, so that a refused read logs its error and returns the
    // empty answer instead of aborting.
    ContractAbortSuspension refuseOnly;
    for (const Read& read : reads) {
        SCOPED_TRACE(read.Name);
        // A fresh capture per read, so the count of 1 belongs to this read alone.
        LogCapture log;
        EXPECT_FALSE(read.AnswersSomething());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, read.Message));
    }
    LogCapture quiet;
    EXPECT_FALSE(state.GetKey(KeyCode::None));
    EXPECT_EQ(quiet.Count(LogLevel::Error), 0) << "None is no key, not a broken contract";
    // The refused reads must leave the state as it was, with the touch and the button still down.
    EXPECT_EQ(state.TouchCount(), 1);
    EXPECT_TRUE(state.GetMouseButton(0));
}

} // namespace
} // namespace Engine
