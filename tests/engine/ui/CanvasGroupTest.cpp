/*
 * Checks how nested canvas groups combine for an object below them, by changing the two groups and
 * asking for the result at the icon, at a group or at the button. Alpha is a product over the
 * groups on the way up, while interactivity and raycast blocking are switches that one group can
 * turn off for everything under it. The walk goes upwards only, skips disabled groups and ends
 * after a group that ignores its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace RampartTests {
namespace {

using namespace Engine;

// Popup (group) → Panel (group) → Icon (image and button).
class CanvasGroupNesting : public EngineFixture {
protected:
    CanvasGroupNesting()
        : popup(RectTransform::Create("Popup").GetSceneObject()),
          panel(RectTransform::Create("Panel", &popup).GetSceneObject()),
          icon(RectTransform::Create("Icon", &panel).GetSceneObject()),
          popupGroup(popup.AddComponent<CanvasGroup>()), panelGroup(panel.AddComponent<CanvasGroup>()),
          image(icon.AddComponent<Image>()), button(icon.AddComponent<Button>()) {}

    // Members are initialised in the order declared here, and each object is created under the one
    // before it, so parents must stay above their children.
    SceneObject& popup;
    SceneObject& panel;
    SceneObject& icon;
    CanvasGroup& popupGroup;
    CanvasGroup& panelGroup;
    Image& image;
    Button& button;
};

TEST_F(CanvasGroupNesting, AlphaMultipliesThroughEveryGroupAbove) {
    popupGroup.SetAlpha(0.5f);
    panelGroup.SetAlpha(0.4f);
    image.SetColor({1, 1, 1, 0.5f});

    // The two groups give 0.5 × 0.4 = 0.2; the image's own 0.5 then makes 0.1 for drawing.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaFor(icon), 0.2f);
    EXPECT_FLOAT_EQ(panelGroup.EffectiveAlpha(), 0.2f);
    EXPECT_FLOAT_EQ(popupGroup.EffectiveAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(image.DrawColor().a, 0.1f) << "the graphic's own alpha counts too";
    EXPECT_FLOAT_EQ(image.Color().a, 0.5f) << "its colour itself is left alone";
}

TEST_F(CanvasGroupNesting, AGroupThatIgnoresItsParentsEndsTheWalk) {
    popupGroup.SetAlpha(0.0f);
    popupGroup.SetInteractable(false);
    popupGroup.SetBlocksRaycasts(false);
    panelGroup.SetAlpha(0.8f);
    // The panel's own values still count, so the result is its 0.8; with the popup included it
    // would be 0.
    panelGroup.SetIgnoreParentGroups(true);

    EXPECT_FLOAT_EQ(CanvasGroup::AlphaFor(icon), 0.8f);
    EXPECT_FLOAT_EQ(panelGroup.EffectiveAlpha(), 0.8f);
    EXPECT_TRUE(CanvasGroup::InteractableFor(icon));
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsFor(icon));
}

TEST_F(CanvasGroupNesting, ADisabledGroupDoesNotCount) {
    popupGroup.SetAlpha(0.5f);
    panelGroup.SetAlpha(0.0f);
    panelGroup.SetInteractable(false);
    // A disabled group is passed over rather than ending the walk: the panel's 0 is ignored, but
    // the popup's 0.5 above it still applies.
    panelGroup.SetEnabled(false);

    EXPECT_FLOAT_EQ(CanvasGroup::AlphaFor(icon), 0.5f);
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(CanvasGroupNesting, AnyGroupAboveCanSwitchInputOff) {
    int clicks = 0;
    button.OnClick.AddListener([&] { ++clicks; });

    popupGroup.SetInteractable(false);
    // This press must raise nothing. The count is checked only after the second press, where 1
    // leaves room for just one of the two.
    button.Press();
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_TRUE(button.Interactable()) << "the button's own switch is untouched";

    popupGroup.SetInteractable(true);
    panelGroup.SetBlocksRaycasts(false);
    button.Press();
    EXPECT_EQ(clicks, 1) << "blocking raycasts is not about interactivity";
    EXPECT_FALSE(CanvasGroup::BlocksRaycastsFor(icon));
    // The popup is asked about itself, and the panel that stopped blocking lies below it.
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsFor(popup));
}

TEST_F(CanvasGroupNesting, AlphaIsKeptInRangeAndNaNIsRefused) {
    ContractAbortSuspension suspension;
    LogCapture log;

    panelGroup.SetAlpha(1.7f);
    EXPECT_FLOAT_EQ(panelGroup.Alpha(), 1.0f);
    panelGroup.SetAlpha(-0.2f);
    EXPECT_FLOAT_EQ(panelGroup.Alpha(), 0.0f);
    panelGroup.SetAlpha(0.3f);
    // Values out of range are clamped without a message, but NaN has no nearest bound, so it is
    // logged and the former 0.3 stays. The single error counted below belongs to this call.
    panelGroup.SetAlpha(std::nanf(""));
    EXPECT_FLOAT_EQ(panelGroup.Alpha(), 0.3f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

} // namespace
} // namespace RampartTests
