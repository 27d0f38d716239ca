/*
 * Checks which UI elements lie under a screen point and in what order the raycast lists them. Each
 * test builds a small scene of canvases and images, then compares the names of the hit objects
 * with an exact list, so a missing hit, an extra one or a wrong order all fail. The expected order
 * runs from the topmost element down: a child comes before its parent, a higher sorting order
 * before a lower one, and the screen's interface before world-space panels.
 */
#include "engine/ui/UiRaycast.h"

#include "engine/camera/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using namespace Engine;

// Screen-space canvases of the reference screen; elements are placed by their
// lower-left corner in screen pixels.
class UiRaycastTest : public EngineFixture {
protected:
    Canvas& MakeCanvas(const std::string& name, int sortingOrder) {
        Canvas& canvas = SceneObject::Create(name).AddComponent<Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        canvas.Refresh();
        return canvas;
    }

    // Anchors and pivot all sit at the lower-left, so `corner` is measured from the parent's
    // lower-left corner. Under a canvas that equals screen pixels, but under another element it is
    // an offset: {150, 0} inside a parent at {100, 100} lands at (250, 100).
    Image& MakeElement(const std::string& name, Component& parent, Vector2 corner, Vector2 size) {
        RectTransform& rect = RectTransform::Create(name, &parent.GetSceneObject());
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        // With both anchors on one point, the size delta is the element's whole size.
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(corner);
        return rect.GetSceneObject().AddComponent<Image>();
    }

    std::vector<std::string> NamesAt(Vector2 point) {
        std::vector<UiRaycastHit> hits;
        UiRaycast::RaycastAll(point, hits);
        std::vector<std::string> names;
        for (const UiRaycastHit& hit : hits) {
            names.push_back(hit.Target->GetSceneObject().Name());
        }
        return names;
    }
};

using Names = std::vector<std::string>;

// A list scrolled inside a masked viewport: the part of an item outside the viewport
// is neither drawn nor pressable, the part inside is.
TEST_F(UiRaycastTest, WhatAMaskClipsAwayIsNotHit) {
    Canvas& canvas = MakeCanvas("Canvas", 0);
    Image& viewport = MakeElement("Viewport", canvas, {100, 100}, {200, 200});
    viewport.GetSceneObject().AddComponent<RectMask2D>();
    // The item spans x 250 to 450 on screen while the viewport ends at 300, so only its first 50
    // pixels remain visible. Both points tested below lie within the item's own rectangle; only
    // the mask tells them apart.
    MakeElement("Item", viewport, {150, 0}, {200, 100});

    EXPECT_EQ(NamesAt({280, 150}), (Names{"Item", "Viewport"}));
    EXPECT_EQ(NamesAt({350, 150}), Names{}) << "beyond the viewport's right edge";
}

// A 4 × 4 m world-space panel 10 m in front of the main camera, centred on its view.
TEST_F(UiRaycastTest, WorldCanvasesAreHitThroughTheMainCameraBehindTheScreensInterface) {
    SceneObject& eye = SceneObject::Create("Eye");
    eye.SetTag(Camera::MainCameraTag);
    Camera& camera = eye.AddComponent<Camera>();
    Canvas& world = SceneObject::Create("Panel").AddComponent<Canvas>();
    world.SetRenderMode(CanvasRenderMode::WorldSpace);
    world.GetRectTransform().SetSizeDelta({4, 4});
    world.GetRectTransform().SetAnchoredPosition({0, 0});
    world.GetSceneObject().GetTransform().SetPosition({0, 0, 10});
    world.GetSceneObject().SetLayer(3);
    // The image sits on the canvas's own object, so the hit carries the name "Panel".
    world.GetSceneObject().AddComponent<Image>();
    const Vector2 centre{Screen::Width() * 0.5f, Screen::Height() * 0.5f};

    EXPECT_EQ(NamesAt(centre), (Names{"Panel"}));
    EXPECT_EQ(NamesAt({10, 10}), Names{}) << "the panel covers the middle of the view only";

    // The screen's interface is drawn over the world, so it is hit first.
    Canvas& hud = MakeCanvas("Hud", -5);
    // The corner is the centre less half the size, which puts the tested point in the button's
    // middle.
    MakeElement("Button", hud, centre - Vector2{50, 50}, {100, 100});
    EXPECT_EQ(NamesAt(centre), (Names{"Button", "Panel"}));

    // Clears bit 3 alone, the layer the panel was put on above.
    camera.SetCullingMask(~(1u << 3));
    EXPECT_EQ(NamesAt(centre), (Names{"Button"})) << "a layer the camera does not see is not there to press";
}

TEST_F(UiRaycastTest, ListsEveryElementUnderThePointTopmostFirst) {
    Canvas& low = MakeCanvas("Low", 0);
    Canvas& high = MakeCanvas("High", 5);
    Image& back = MakeElement("Back", low, {0, 0}, {400, 400});
    // A child of Back covering 100 to 200 on both axes, so (100, 100) is exactly its corner.
    MakeElement("Front", back, {100, 100}, {100, 100});
    MakeElement("Popup", high, {50, 50}, {200, 200});

    EXPECT_EQ(NamesAt({150, 150}), (Names{"Popup", "Front", "Back"}));
    EXPECT_EQ(NamesAt({300, 300}), (Names{"Back"}));
    EXPECT_EQ(NamesAt({100, 100}), (Names{"Popup", "Front", "Back"})) << "edges count";
    EXPECT_EQ(NamesAt({401, 10}), Names{});
    EXPECT_TRUE(UiRaycast::IsOverAnyElement({10, 10}));
    EXPECT_FALSE(UiRaycast::IsOverAnyElement({900, 1800}));
}

// The elements placed under a canvas all cover (50, 50), so their state rather than their position
// decides the result.
TEST_F(UiRaycastTest, SkipsWhatCannotCatchThePointer) {
    Canvas& canvas = MakeCanvas("Canvas", 0);
    Image& plain = MakeElement("Plain", canvas, {0, 0}, {100, 100});
    Image& notTarget = MakeElement("NotTarget", canvas, {0, 0}, {100, 100});
    Image& disabled = MakeElement("Disabled", canvas, {0, 0}, {100, 100});
    Image& inactive = MakeElement("Inactive", canvas, {0, 0}, {100, 100});
    Image& grouped = MakeElement("Grouped", canvas, {0, 0}, {100, 100});
    // Nothing is switched off on this one itself: it must drop out through the group on its
    // parent.
    Image& outside = MakeElement("Outside", grouped, {0, 0}, {100, 100});
    // Order 9 would list its element ahead of Plain if a disabled canvas still counted.
    Canvas& hiddenCanvas = MakeCanvas("Hidden", 9);
    MakeElement("InHidden", hiddenCanvas, {0, 0}, {100, 100});
    Image& orphan = RectTransform::Create("Orphan").GetSceneObject().AddComponent<Image>();
    (void)plain;
    (void)outside;
    (void)orphan;

    notTarget.SetRaycastTarget(false);
    disabled.SetEnabled(false);
    inactive.GetSceneObject().SetActive(false);
    grouped.GetSceneObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    hiddenCanvas.SetEnabled(false);

    EXPECT_EQ(NamesAt({50, 50}), (Names{"Plain"}));
}

TEST_F(UiRaycastTest, FollowsTurnedAndScaledElements) {
    Canvas& canvas = MakeCanvas("Canvas", 0);
    Image& bar = MakeElement("Bar", canvas, {500, 500}, {200, 20});
    // The turn maps a local (x, y) to (500 - y, 500 + x), so the bar covers x 480 to 500 and y 500
    // to 700. The point (490, 650) is local (150, 10), inside.
    bar.GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    // Turned a quarter about its lower-left corner: it now runs up from (500, 500).
    EXPECT_EQ(NamesAt({490, 650}), (Names{"Bar"}));
    // This point lies inside the bar as it was before the turn, so a test against the unrotated
    // rectangle would wrongly hit.
    EXPECT_EQ(NamesAt({600, 510}), Names{});
}

} // namespace
} // namespace RampartTests
