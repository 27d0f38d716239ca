#include "app/input/SwipeInputProvider.h"

#include "engine/camera/Camera.h"
#include "engine/render/Screen.h"
#include "tests/app/input/InputTestSupport.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Rampart::App::Input::SwipeInputProvider;

// A camera at the origin looking down +z; the swipe starts at the screen's centre.
class SwipeInputProviderTest : public InputFixture {
protected:
    SwipeInputProviderTest() {
        StartTemplateGame();
        swipe._camera = &Engine::SceneObject::Create("Camera").AddComponent<Engine::Camera>();
        swipe.OnStateChanged.Subscribe([this] { ++stateChanges; });
    }

    static Engine::Vector2 Centre() {
        return {Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f};
    }

    SwipeInputProvider& swipe = Engine::SceneObject::Create("Swipe").AddComponent<SwipeInputProvider>();
    int stateChanges = 0;
};

TEST_F(SwipeInputProviderTest, FollowsTheHeightChangeOfEachFrame) {
    Press(Centre());
    EXPECT_TRUE(swipe.IsPointerDown);
    EXPECT_NEAR(swipe.Value, 0.0f, 1e-4f);

    Move(Centre() + Engine::Vector2(0, 40));
    float up = swipe.Value;
    EXPECT_GT(up, 1.0f);
    EXPECT_LT(up, 30.0f);
    // Only the height counts: the sample is taken at the screen's centre column.
    Move(Centre() + Engine::Vector2(300, 40));
    EXPECT_NEAR(swipe.Value, 0.0f, 1e-3f);
    Move(Centre());
    EXPECT_NEAR(swipe.Value, -up, 1e-2f);

    Release(Centre());
    EXPECT_FLOAT_EQ(swipe.Value, 0.0f);
    EXPECT_FALSE(swipe.IsPointerDown);
    EXPECT_EQ(stateChanges, 1);
}

struct ClampCase {
    float Sensetivity;
    float MaxValue;
    float Rise; // pixels the pointer moves up in one frame
    float Expected;
};

class SwipeClampTest : public SwipeInputProviderTest, public ::testing::WithParamInterface<ClampCase> {};

// A long swipe passes ±1 in height: that is clamped before scaling, the scaled value after.
TEST_P(SwipeClampTest, ClampsTheHeightThenTheScaledValue) {
    const ClampCase& c = GetParam();
    config.Sensetivity = c.Sensetivity;
    swipe._maxValue = c.MaxValue;
    Press(Centre());
    Move(Centre() + Engine::Vector2(0, c.Rise));
    EXPECT_NEAR(swipe.Value, c.Expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SwipeClampTest,
                         ::testing::Values(ClampCase{1.0f, 30.0f, 800.0f, 30.0f},
                                           ClampCase{1.0f, 30.0f, -800.0f, -30.0f},
                                           ClampCase{1.0f, 500.0f, 800.0f, 100.0f},
                                           ClampCase{0.2f, 30.0f, 800.0f, 20.0f},
                                           ClampCase{-0.2f, 30.0f, 800.0f, -20.0f}));

} // namespace
} // namespace RampartTests
