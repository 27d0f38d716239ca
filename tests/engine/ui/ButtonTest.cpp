/*
 * Presses a button in several states and counts how often its click event is raised. Each
 * parameter carries a function that puts the button into a state, and the single test body builds
 * the button under a parent, applies that function and calls Press once. The expected count is
 * therefore 1 when input is taken and 0 when it is not.
 */
#include "engine/ui/Button.h"

#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace RampartTests {
namespace {

using namespace Engine;

struct PressCase {
    const char* Name;
    std::function<void(Button&)> Arrange;
    int Clicks;
};

// Failures name the case, not its bytes.
void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.Name;
}

class ButtonPress : public EngineFixture, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ButtonPress, RaisesOnClickOnlyWhenTheButtonTakesInput) {
    // The parent exists for the case that deactivates it: the button's own object stays switched
    // on, yet the press must not count.
    SceneObject& parent = SceneObject::Create("Parent");
    Button& button = RectTransform::Create("Button", &parent).GetSceneObject().AddComponent<Button>();
    int clicks = 0;
    button.OnClick.AddPersistentListener([&] { ++clicks; });
    GetParam().Arrange(button);

    button.Press();

    EXPECT_EQ(clicks, GetParam().Clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Button, ButtonPress,
    ::testing::Values(PressCase{"Ready", [](Button&) {}, 1},
                      PressCase{"NotInteractable", [](Button& b) { b.SetInteractable(false); }, 0},
                      PressCase{"Disabled", [](Button& b) { b.SetEnabled(false); }, 0},
                      PressCase{"ParentInactive",
                                [](Button& b) { b.GetSceneObject().Parent()->SetActive(false); }, 0},
                      PressCase{"InteractableAgain",
                                [](Button& b) {
                                    // Off and on again, to show that switching input off leaves
                                    // nothing behind that blocks a later press.
                                    b.SetInteractable(false);
                                    b.SetInteractable(true);
                                },
                                1}),
    [](const ::testing::TestParamInfo<PressCase>& testInfo) { return std::string(testInfo.param.Name); });

} // namespace
} // namespace RampartTests
