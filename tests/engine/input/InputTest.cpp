/*
 * Checks that the static Input reads answer from whichever InputState is installed by pointer.
 * Events injected into a state show up in those reads once BeginFrame has run. The installed
 * pointer outlives a single test, so the fixture saves it first and puts it back afterwards. With
 * nothing installed, reads give neutral values and log one error per uninstalled stretch.
 */
#include "engine/input/Input.h"

#include "engine/input/InputState.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { _previous = Input::Installed(); }
    // States local to the test body are already destroyed here, so this only has to bring back the
    // earlier pointer.
    void TearDown() override { Input::Install(_previous); }

private:
    InputState* _previous = nullptr;
};

TEST_F(InputTest, ReadsTheInstalledState) {
    InputState state;
    state.Inject(InputEvent::PointerPressed(0, {12, 34}));
    state.Inject(InputEvent::KeyPressed(KeyCode::BackQuote));
    state.Inject(InputEvent::TouchBegan(3, {5, 6}));
    state.Inject(InputEvent::Wheel({0, -2}));
    // The presses and the wheel go into one frame and the releases into the next. After the second
    // BeginFrame button 0 reads as up but neither held nor newly down, and the wheel delta of -2
    // is back to zero. Finger 3 was never lifted, so it still counts as a touch.
    state.BeginFrame();
    state.Inject(InputEvent::PointerReleased(0, {12, 34}));
    state.Inject(InputEvent::KeyReleased(KeyCode::BackQuote));
    state.BeginFrame();

    Input::Install(&state);
    ASSERT_EQ(Input::Installed(), &state);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(12, 34));
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2::Zero());
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::BackQuote));
    EXPECT_FALSE(Input::GetKey(KeyCode::BackQuote));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::BackQuote));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).FingerId, 3);

    EXPECT_TRUE(Input::MultiTouchEnabled());
    Input::SetMultiTouchEnabled(false);
    EXPECT_FALSE(state.MultiTouchEnabled());

    InputState other;
    Input::Install(&other);
    EXPECT_EQ(Input::MousePosition(), Vector2::Zero());
    EXPECT_TRUE(Input::MultiTouchEnabled()) << "the switch belongs to the state, so a fresh state starts on";
}

TEST_F(InputTest, DestroyedStateUninstallsItself) {
    InputState kept;
    Input::Install(&kept);
    {
        InputState temporary;
        Input::Install(&temporary);
    }
    // Null, not &kept: the state that was installed before is not brought back.
    EXPECT_EQ(Input::Installed(), nullptr);

    // Destroying a state that is not installed leaves the installed one alone.
    Input::Install(&kept);
    { InputState unrelated; }
    EXPECT_EQ(Input::Installed(), &kept);
}

TEST_F(InputTest, ReadingWithNothingInstalledIsRefused) {
    Input::Install(nullptr);
    ContractAbortSuspension refuseOnly;
    LogCapture log;
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::TouchCount(), 0);
    // A FingerId of -1 marks the empty touch.
    EXPECT_EQ(Input::GetTouch(0).FingerId, -1);
    EXPECT_EQ(Input::MousePosition(), Vector2::Zero());
    Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(Input::Installed(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "polled every frame, so said once";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "read with no InputState installed"));

    // Each Install starts a new stretch, so forgetting again is reported again.
    InputState state;
    Input::Install(&state);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Input::Install(nullptr);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << "a new uninstalled stretch is reported again";
}

} // namespace
} // namespace Engine
