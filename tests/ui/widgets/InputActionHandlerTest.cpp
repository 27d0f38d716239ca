/*
 * Sends presses, moves and releases to a slot and counts which of the two events the handler
 * raises, a click or a drag start. The counters are fed by listeners added in the fixture, so a
 * gesture that raises both or neither shows up as a wrong number.
 */
#include "ui/widgets/InputActionHandler.h"

#include "tests/engine/ui/UiInputFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Rampart::UI::Widgets::InputActionHandler;

// A loot slot at (100, 100), 200 × 200, that may become a hold after 0.05 s of dragging
// (frames are 0.02 s).
class InputActionHandlerTest : public UiInputFixture {
protected:
    InputActionHandlerTest() {
        handler._holdTimeThreshold = 0.05f;
        handler.Clicked.AddListener([this] { ++clicks; });
        handler.DragStarted.AddListener([this] { ++drags; });
    }

    Engine::RectTransform& slot = Element("Slot", Root(), {100, 100}, {200, 200});
    InputActionHandler& handler = slot.GetSceneObject().AddComponent<InputActionHandler>();
    int clicks = 0;
    int drags = 0;
};

TEST_F(InputActionHandlerTest, APressHeldStillForLongIsStillATap) {
    Press({150, 150});
    // Twenty frames of 0.02 s are 0.4 s, eight times the threshold, so time alone must not turn a
    // press into a drag.
    Frames(20, FrameSeconds);
    Release({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(drags, 0);
}

TEST_F(InputActionHandlerTest, APressDraggedPastTheThresholdStartsOneDragAndNoTap) {
    Press({150, 150});
    // Eight steps of 15 carry the pointer from x = 150 to 270, still inside the slot, which ends
    // at 300.
    for (int i = 1; i <= 8; ++i) {
        Move({150.0f + 15.0f * static_cast<float>(i), 150});
    }
    Release({270, 150});
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputActionHandlerTest, AShortDragIsATap) {
    Press({150, 150});
    Move({170, 150});
    Move({180, 150});
    Release({180, 150});
    EXPECT_EQ(drags, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputActionHandlerTest, SwitchedOffItRaisesNothingAndTapsNeedCanClicked) {
    handler.Active = false;
    Tap({150, 150});
    // Direct calls are refused as well, not just pointer input.
    handler.OnClicked();
    handler.OnBeginDrag();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(drags, 0);
    handler.Active = true;
    // This flag stops clicks only; the drag below still counts.
    handler._canClicked = false;
    Tap({150, 150});
    handler.OnBeginDrag();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(drags, 1);
}

} // namespace
} // namespace RampartTests
