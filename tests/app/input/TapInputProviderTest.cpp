/*
 * Checks the routine that a tap starts: it adds a fixed step to Value each frame for the tap
 * duration, then clears it and raises one state change. A release does not end it, a new press
 * restarts it, and StopTap ends it without clearing. The last test shows that a press counts only
 * while a template loop exists and has started.
 */
#include "app/input/TapInputProvider.h"

#include "tests/app/input/InputTestSupport.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Rampart::App::Input::TapInputProvider;

class TapInputProviderTest : public InputFixture {
protected:
    TapInputProviderTest() {
        StartTemplateGame();
        tap.OnStateChanged.Subscribe([this] { ++stateChanges; });
        config.Sensetivity = 2.0f;
        // Four frames at 2 each make 8 the highest value of a single tap.
        tap.SetTapDuration(4 * FrameDelta);
    }

    TapInputProvider& tap = Engine::SceneObject::Create("Tap").AddComponent<TapInputProvider>();
    int stateChanges = 0;
};

TEST_F(TapInputProviderTest, ATapGrowsTheValueEachFrameForItsDurationThenClearsIt) {
    Press();
    EXPECT_FLOAT_EQ(tap.Value, 2.0f);
    EXPECT_TRUE(tap.IsPointerDown);
    Release();
    EXPECT_FLOAT_EQ(tap.Value, 4.0f) << "the release does not stop the routine";
    Frames(2, FrameDelta);
    EXPECT_FLOAT_EQ(tap.Value, 8.0f);
    EXPECT_EQ(stateChanges, 0);

    // The state change is raised here, at the clearing, and not at the press or the release.
    Frames(1, FrameDelta);
    EXPECT_FLOAT_EQ(tap.Value, 0.0f);
    EXPECT_FALSE(tap.IsPointerDown);
    EXPECT_EQ(stateChanges, 1);
    EXPECT_FALSE(tap.IsIncreasing());
}

TEST_F(TapInputProviderTest, ASecondTapRestartsTheRoutineWithoutClearing) {
    // Halves the step from 2 to 1, so the value counts the frames.
    tap.SetTapMultiplier(0.5f);
    Press();
    Release();
    Frames(1, FrameDelta);
    EXPECT_FLOAT_EQ(tap.Value, 3.0f);
    // The first tap has used three of its frames. The press adds the fourth unit and begins a new
    // count of four, so the value climbs to 7 before it clears.
    Press();
    EXPECT_FLOAT_EQ(tap.Value, 4.0f);
    // The restarted routine runs its full duration from the second press.
    Release();
    Frames(2, FrameDelta);
    EXPECT_FLOAT_EQ(tap.Value, 7.0f);
    EXPECT_EQ(stateChanges, 0);
    Frames(1, FrameDelta);
    EXPECT_FLOAT_EQ(tap.Value, 0.0f);
    EXPECT_EQ(stateChanges, 1);
}

TEST_F(TapInputProviderTest, StopTapEndsTheRoutineAndKeepsTheValue) {
    Press();
    tap.StopTap();
    // Five frames outlast the duration, so a routine still running would have cleared the value by
    // now.
    Frames(5, FrameDelta);
    EXPECT_FLOAT_EQ(tap.Value, 2.0f);
    EXPECT_EQ(stateChanges, 0);
}

// The activity test reads the template loop; without it, or before its start, a press does nothing.
class TemplateGateTest : public InputFixture {};

TEST_F(TemplateGateTest, NoTapWithoutAStartedTemplateLoop) {
    auto& tap = Engine::SceneObject::Create("Tap").AddComponent<TapInputProvider>();
    Press();
    Release();
    EXPECT_FLOAT_EQ(tap.Value, 0.0f);
    EXPECT_FALSE(tap.IsPointerDown);

    auto& states = StartTemplateGame();
    states.IsStarted = false;
    Press();
    EXPECT_FALSE(tap.IsPointerDown);
    states.IsStarted = true;
    // The pointer is still down from the refused press, so it is let go first to make the next one
    // a new press.
    Release();
    Press();
    EXPECT_TRUE(tap.IsPointerDown);
}

} // namespace
} // namespace RampartTests
