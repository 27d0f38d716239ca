#include "engine/platform/PointerRouter.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// A 1920 × 1080 window: the picture is 608 × 1080 from x = 656; x < 656 is the left bar.
constexpr Letterbox::Surface Wide{1920, 1080, 1920, 1080};
// Normalised finger positions of the same window.
constexpr Vector2 FingerInPicture{0.5f, 0.5f};
constexpr Vector2 FingerInBar{0.05f, 0.5f};

class PointerRouterTest : public ::testing::Test {
protected:
    PointerRouterTest() { router.SetSurface(Wide); }

    // Applies what the router injected, as the next frame would see it.
    void NextFrame() { input.BeginFrame(); }

    InputState input;
    PointerRouter router;
};

TEST_F(PointerRouterTest, PressInTheBarsTouchesNothing) {
    router.MouseButton(0, true, 100, 500, false, input);
    NextFrame();
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButtonDown(0));

    // Its release, wherever it happens, has nothing to end.
    router.MouseButton(0, false, 960, 500, false, input);
    NextFrame();
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.QueuedEventCount(), 0);
}

TEST_F(PointerRouterTest, DragIntoTheBarsStaysOnTheEdgeAndStillReleases) {
    router.MouseButton(0, true, 960, 540, false, input);
    NextFrame();
    ASSERT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(input.MousePosition().x, 304.5f);
    EXPECT_FLOAT_EQ(input.MousePosition().y, 539.5f);

    router.MouseMoved(100, 2000, false, input);
    NextFrame();
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FLOAT_EQ(input.MousePosition().x, 0.0f);
    EXPECT_FLOAT_EQ(input.MousePosition().y, 0.0f);

    router.MouseButton(0, false, 100, 2000, false, input);
    NextFrame();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
}

TEST_F(PointerRouterTest, ObservedEventsStartNothingButEndWhatTheGameSaw) {
    router.MouseButton(1, true, 960, 540, true, input);
    router.MouseMoved(900, 500, true, input);
    router.FingerDown(1, 7, FingerInPicture, true, input);
    NextFrame();
    EXPECT_FALSE(input.GetMouseButton(1));
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.QueuedEventCount(), 0);

    // A press the game saw, released while the console holds the mouse.
    router.MouseButton(0, true, 960, 540, false, input);
    NextFrame();
    router.MouseButton(0, false, 960, 540, true, input);
    NextFrame();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
}

TEST_F(PointerRouterTest, FirstFingerIsAlsoThePointer) {
    router.FingerDown(1, 7, FingerInPicture, false, input);
    NextFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(input.GetTouch(0).Position.x, 304.0f);
    EXPECT_FLOAT_EQ(input.GetTouch(0).Position.y, 540.0f);

    // A second finger is a touch only; the mouse cannot take button 0 meanwhile.
    router.FingerDown(1, 8, {0.4f, 0.5f}, false, input);
    router.MouseButton(0, true, 960, 540, false, input);
    NextFrame();
    EXPECT_EQ(input.TouchCount(), 2);
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButtonDown(0));

    // The first finger's drag moves the pointer, even out into the bars.
    router.FingerMoved(1, 7, FingerInBar, false, input);
    NextFrame();
    EXPECT_FLOAT_EQ(input.MousePosition().x, 0.0f);

    router.FingerUp(1, 7, FingerInBar, input);
    NextFrame();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    router.FingerUp(1, 8, {0.4f, 0.5f}, input);
    NextFrame();
    // The mouse press made while the finger held button 0 was dropped, so nothing
    // is left to release.
    router.MouseButton(0, false, 960, 540, false, input);
    NextFrame();
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButtonUp(0));
}

TEST_F(PointerRouterTest, FingerLandingInTheBarsIsNeverTracked) {
    router.FingerDown(1, 7, FingerInBar, false, input);
    router.FingerMoved(1, 7, FingerInPicture, false, input);
    router.FingerUp(1, 7, FingerInPicture, input);
    NextFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_EQ(input.QueuedEventCount(), 0);
}

TEST_F(PointerRouterTest, FingerWhileTheMouseHoldsButtonZeroIsATouchOnly) {
    router.MouseButton(0, true, 960, 540, false, input);
    router.FingerDown(2, 1, FingerInPicture, false, input);
    NextFrame();
    EXPECT_EQ(input.TouchCount(), 1);
    router.FingerUp(2, 1, FingerInPicture, input);
    NextFrame();
    // Lifting the finger must not release the mouse's press.
    EXPECT_TRUE(input.GetMouseButton(0));
    router.MouseButton(0, false, 960, 540, false, input);
    NextFrame();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
}

TEST_F(PointerRouterTest, HighDpiMousePointsAreScaledToPicturePixels) {
    router.SetSurface({960, 540, 1920, 1080});
    router.MouseMoved(480, 270, false, input);
    NextFrame();
    EXPECT_FLOAT_EQ(input.MousePosition().x, 305.0f);
    EXPECT_FLOAT_EQ(input.MousePosition().y, 539.0f);
}

} // namespace
} // namespace Engine
