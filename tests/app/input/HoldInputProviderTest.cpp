/*
 * Steps a HoldInputProvider through whole frames and compares Value with sums worked out by hand.
 * A press starts a tap that adds every frame. Releasing before the tap duration restarts that tap,
 * while a press that reaches the duration moves to the larger hold step and clears at release.
 */
#include "app/input/HoldInputProvider.h"

#include "tests/app/input/InputTestSupport.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Rampart::App::Input::HoldInputProvider;

// Tap duration 4 frames, sensitivity 1; taps add 1 a frame, a hold 3 a frame.
class HoldInputProviderTest : public InputFixture {
protected:
    HoldInputProviderTest() {
        StartTemplateGame();
        hold.OnStateChanged.Subscribe([this] { ++stateChanges; });
        hold.SetTapDuration(4 * FrameDelta);
        // The sensitivity is not set here, so the sums below hold only while the configured value
        // is 1.
        hold.SetHoldMultiplier(3.0f);
    }

    HoldInputProvider& hold = Engine::SceneObject::Create("Hold").AddComponent<HoldInputProvider>();
    int stateChanges = 0;
};

TEST_F(HoldInputProviderTest, AShortPressNeverHoldsAndTapsAgainAtRelease) {
    Press();
    EXPECT_FLOAT_EQ(hold.Value, 1.0f);
    Frames(1, FrameDelta);
    EXPECT_FALSE(hold.IsHeld());
    Release();
    EXPECT_FALSE(hold.IsHeld());
    EXPECT_FLOAT_EQ(hold.Value, 3.0f) << "the release restarts the tap without clearing";
    EXPECT_TRUE(hold.IsIncreasing());
    // The release frame was the first of the new tap's four, so three more bring 4, 5 and 6. The
    // frame after them clears the value and raises the one state change.
    Frames(3, FrameDelta);
    EXPECT_FLOAT_EQ(hold.Value, 6.0f);
    Frames(1, FrameDelta);
    EXPECT_FLOAT_EQ(hold.Value, 0.0f);
    EXPECT_EQ(stateChanges, 1);
}

TEST_F(HoldInputProviderTest, AHoldAddsEveryFrameFromTheTapDurationAndTheReleaseClears) {
    Press();
    Frames(2, FrameDelta);
    EXPECT_FALSE(hold.IsHeld());
    EXPECT_FLOAT_EQ(hold.Value, 3.0f);

    // The fourth frame of the press reaches the duration: held, the tap stops, the hold adds.
    Frames(1, FrameDelta);
    EXPECT_TRUE(hold.IsHeld());
    EXPECT_FALSE(hold.IsIncreasing());
    EXPECT_FLOAT_EQ(hold.Value, 6.0f);
    Frames(2, FrameDelta);
    EXPECT_FLOAT_EQ(hold.Value, 12.0f);
    EXPECT_EQ(stateChanges, 0);

    Release();
    EXPECT_FLOAT_EQ(hold.Value, 0.0f);
    EXPECT_FALSE(hold.IsHeld());
    EXPECT_FALSE(hold.IsPointerDown);
    EXPECT_EQ(stateChanges, 1);
    // Unlike a short press, a release that ends a hold starts no new tap, so nothing is added
    // afterwards.
    Frames(3, FrameDelta);
    EXPECT_FLOAT_EQ(hold.Value, 0.0f);
}

} // namespace
} // namespace RampartTests
