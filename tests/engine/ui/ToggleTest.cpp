/*
 * Drives a toggle through real taps and through direct calls, and checks its state, its check
 * image and the values sent to OnValueChanged. The fixture builds the toggle with the check as its
 * graphic and records each reported value in heard, which the tests compare at the end.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiInputFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace RampartTests {
namespace {

using namespace Engine;

class ToggleTest : public UiInputFixture {
protected:
    ToggleTest() {
        toggle.SetGraphic(&check);
        toggle.OnValueChanged.AddListener([this](bool on) { heard.push_back(on); });
    }

    RectTransform& body = Element("Toggle", Root(), {100, 100}, {80, 80});
    Toggle& toggle = body.GetSceneObject().AddComponent<Toggle>();
    // Element adds an Image to what it creates, so this lookup finds one. The corner is relative
    // to the toggle, which puts the check at 110 to 170 in canvas pixels.
    Image& check =
        *Element("Check", body.GetSceneObject(), {10, 10}, {60, 60}).GetSceneObject().GetComponent<Image>();
    std::vector<bool> heard;
};

TEST_F(ToggleTest, ATapFlipsTheStateAndTheCheckMarkFollowsIt) {
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(check.IsEnabled());
    Tap({140, 140});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.IsEnabled());
    // Lands on the toggle's margin, outside the check.
    Tap({105, 105});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(check.IsEnabled());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, TheEventComesOncePerChangeAndNotForAQuietSet) {
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check.IsEnabled());
    // Already off after the quiet set, so nothing is reported.
    toggle.SetIsOn(false);
    EXPECT_EQ(heard, (std::vector<bool>{true}));
}

TEST_F(ToggleTest, AToggleThatTakesNoInputIgnoresTapsButNotCode) {
    toggle.SetInteractable(false);
    Tap({140, 140});
    EXPECT_FALSE(toggle.IsOn());
    toggle.SetInteractable(true);
    body.GetSceneObject().AddComponent<CanvasGroup>().SetInteractable(false);
    Tap({140, 140});
    EXPECT_FALSE(toggle.IsOn());
    toggle.SetIsOn(true);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(heard, (std::vector<bool>{true}));
}

} // namespace
} // namespace RampartTests
