/*
 * Drives an OnScreenJoystick through injected pointer events, one per frame, and checks its lean:
 * the offset from the press point divided by Radius, with its length capped at 1.
 */
#include "engine/input/OnScreenJoystick.h"

#include "engine/input/InputState.h"
#include "tests/support/EngineFixture.h"

namespace Engine {
namespace {

class OnScreenJoystickTest : public RampartTests::EngineFixture {
protected:
    OnScreenJoystick& stick = SceneObject::Create("Stick").AddComponent<OnScreenJoystick>();

    void Frame(InputEvent event) {
        runtime.Input().Inject(event);
        Frames(1, 0.02f);
    }
};

TEST_F(OnScreenJoystickTest, LeansFromThePressPointAndIsCappedAtFullLean) {
    stick.Radius = 100.0f;
    Frame(InputEvent::PointerPressed(0, {500, 500}));
    EXPECT_TRUE(stick.IsHeld());
    EXPECT_EQ(stick.Direction(), Vector2::Zero());

    // 50 units right of the press point over a Radius of 100 gives 0.5.
    Frame(InputEvent::PointerMoved({550, 500}));
    EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-5f);
    EXPECT_NEAR(stick.Vertical(), 0.0f, 1e-5f);

    // 300 units down would be a lean of -3, so the cap brings it to -1.
    Frame(InputEvent::PointerMoved({500, 200}));
    EXPECT_NEAR(stick.Vertical(), -1.0f, 1e-5f);
    EXPECT_NEAR(stick.Direction().Magnitude(), 1.0f, 1e-5f);

    Frame(InputEvent::PointerReleased(0, {500, 200}));
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_EQ(stick.Direction(), Vector2::Zero());
}

TEST_F(OnScreenJoystickTest, APressItDidNotSeeDoesNotMoveIt) {
    // The press passes while the stick is disabled, so the later move has no press point to lean
    // from.
    stick.SetEnabled(false);
    Frame(InputEvent::PointerPressed(0, {500, 500}));
    stick.SetEnabled(true);
    Frame(InputEvent::PointerMoved({600, 500}));
    EXPECT_EQ(stick.Direction(), Vector2::Zero());
}

} // namespace
} // namespace Engine
