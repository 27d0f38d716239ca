/*
 * Leans an on-screen stick away from a press point and checks that the provider turns the lean
 * into a direction of length 1, or zero when there is no lean. Pointer events reach the stick
 * first, and the provider reads its result, weighted per axis and by the configured sensitivity.
 * Without a started template loop the same events must leave the provider untouched.
 */
#include "app/input/JoystickInputProvider.h"

#include "engine/input/OnScreenJoystick.h"
#include "tests/app/input/InputTestSupport.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Engine::Vector2;
using Rampart::App::Input::JoystickInputProvider;

class JoystickInputProviderTest : public InputFixture {
protected:
    JoystickInputProviderTest() {
        Engine::SceneObject& object = Engine::SceneObject::Create("Joystick");
        stick = &object.AddComponent<Engine::OnScreenJoystick>();
        stick->Radius = 100.0f;
        provider = &object.AddComponent<JoystickInputProvider>();
        // Linked before any frame runs, so the provider's first update already has its stick.
        provider->_joystick = stick;
    }

    Engine::OnScreenJoystick* stick = nullptr;
    JoystickInputProvider* provider = nullptr;
};

struct DirectionCase {
    float Sensetivity;
    // A factor for each axis: {2, 0} turns a lean of (30, 40) into (60, 0), hence the direction
    // (1, 0).
    Vector2 Directions;
    Vector2 Lean; // pixels from the press point
    Vector2 Expected;
};

class JoystickDirectionTest : public JoystickInputProviderTest,
                              public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(JoystickDirectionTest, TheValueIsAUnitDirectionOrNone) {
    const DirectionCase& c = GetParam();
    StartTemplateGame();
    // The fixture's destructor puts the sensitivity back, so one case cannot affect the next.
    config.Sensetivity = c.Sensetivity;
    provider->_directions = c.Directions;
    Press({500, 500});
    Move(Vector2(500, 500) + c.Lean);
    // One more frame, so that the order in which the stick and the provider update does not matter.
    Frames(1, FrameDelta);
    EXPECT_NEAR(provider->Value.x, c.Expected.x, 1e-4f);
    EXPECT_NEAR(provider->Value.y, c.Expected.y, 1e-4f);
    // This reports the pointer at (0, 0), far from the press point, yet must give zero and not a
    // new direction.
    Release();
    EXPECT_EQ(provider->Value, Vector2::Zero());
    EXPECT_FALSE(provider->IsPointerDown);
}

// A lean of (30, 40) is 50 long and gives (0.6, 0.8). The size of the sensitivity does not matter,
// only its sign: 0.01 and 25 still give length 1, and -2 reverses the direction.
INSTANTIATE_TEST_SUITE_P(Cases, JoystickDirectionTest,
                         ::testing::Values(DirectionCase{1.0f, {1, 1}, {30, 40}, {0.6f, 0.8f}},
                                           DirectionCase{0.01f, {1, 1}, {3, 4}, {0.6f, 0.8f}},
                                           DirectionCase{25.0f, {1, 1}, {-300, 0}, {-1, 0}},
                                           DirectionCase{-2.0f, {1, 1}, {30, 40}, {-0.6f, -0.8f}},
                                           DirectionCase{1.0f, {2, 0}, {30, 40}, {1, 0}},
                                           DirectionCase{1.0f, {1, 1}, {0, 0}, {0, 0}}));

// The fixture leaves the template loop out, so this lean of 60 pixels has to be ignored.
TEST_F(JoystickInputProviderTest, DoesNothingUntilTheTemplateLoopHasStarted) {
    Press({500, 500});
    Move({560, 500});
    Frames(1, FrameDelta);
    EXPECT_FALSE(provider->IsPointerDown);
    EXPECT_EQ(provider->Value, Vector2::Zero());
}

} // namespace
} // namespace RampartTests
