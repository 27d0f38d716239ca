#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// A button bound to two keys and a mouse button, read through the facade.
class VirtualButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        _previous = Input::Installed();
        state.SetVirtualButtons({VirtualButton{"Submit", {KeyCode::Return, KeyCode::Space}, {1}}});
        Input::Install(&state);
    }
    void TearDown() override { Input::Install(_previous); }

    // Applies the events as one frame and reports (held, down, up).
    std::tuple<bool, bool, bool> Frame(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) {
            state.Inject(event);
        }
        state.BeginFrame();
        return {Input::GetButton("Submit"), Input::GetButtonDown("Submit"), Input::GetButtonUp("Submit")};
    }

    InputState state;

private:
    InputState* _previous = nullptr;
};

using Reads = std::tuple<bool, bool, bool>;

TEST_F(VirtualButtonTest, AnyControlPressesItAndOnlyTheFirstAndLastChangeCount) {
    EXPECT_EQ(Frame({InputEvent::KeyPressed(KeyCode::Return)}), Reads(true, true, false));
    EXPECT_EQ(Frame({}), Reads(true, false, false));
    // A second control while held is no new press; letting go of one of two is no release.
    EXPECT_EQ(Frame({InputEvent::PointerPressed(1, {})}), Reads(true, false, false));
    EXPECT_EQ(Frame({InputEvent::KeyReleased(KeyCode::Return)}), Reads(true, false, false));
    EXPECT_EQ(Frame({InputEvent::PointerReleased(1, {})}), Reads(false, false, true));
    EXPECT_EQ(Frame({}), Reads(false, false, false));
    // Controls it is not bound to do nothing.
    EXPECT_EQ(Frame({InputEvent::KeyPressed(KeyCode::A), InputEvent::PointerPressed(0, {})}),
              Reads(false, false, false));
}

TEST_F(VirtualButtonTest, ReleaseOfOneControlAndPressOfAnotherInOneFrameKeepsItHeld) {
    Frame({InputEvent::KeyPressed(KeyCode::Space)});
    EXPECT_EQ(Frame({InputEvent::KeyReleased(KeyCode::Space), InputEvent::KeyPressed(KeyCode::Return)}),
              Reads(true, false, false));
}

TEST_F(VirtualButtonTest, AnUnknownNameIsARefusedContract) {
    ContractAbortSuspension suspension;
    LogCapture log;
    state.Inject(InputEvent::KeyPressed(KeyCode::Return));
    state.BeginFrame();
    EXPECT_FALSE(Input::GetButton("Sumbit"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sumbit"));
}

TEST(VirtualButtonFileTest, AStateWithNoButtonsReadsTheProjectFileOnFirstUse) {
    InputState* previous = Input::Installed();
    InputState state;
    Input::Install(&state);
    state.Inject(InputEvent::KeyPressed(KeyCode::Escape));
    state.BeginFrame();
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    EXPECT_TRUE(state.HasVirtualButtons());
    Input::Install(previous);
}

} // namespace
} // namespace Engine
