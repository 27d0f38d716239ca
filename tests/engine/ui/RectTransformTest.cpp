/*
 * Checks how a UI rectangle is laid out from its anchors, pivot, size delta and anchored position,
 * and how that layout shares state with the element's transform. The single-element rules run as a
 * table of cases, each built as a child of the same 400 × 200 parent. The other tests change
 * something after the layout is set, such as the parent's size, the pivot or the local position,
 * and read the results back without setting the child again. Expected rectangles are in the
 * parent's local space, with the parent's pivot as origin, except where world corners are read.
 */
#include "engine/ui/RectTransform.h"

#include "engine/objects/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace RampartTests {
namespace {

using namespace Engine;

// The label and axis go into the failure message, since one test compares several vectors and the
// line reported is in this helper. The tolerance absorbs float rounding at coordinates in the
// hundreds.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what << " x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what << " y";
}

// Splits the rectangle into corner and size, so a failure tells a misplaced element from one of
// the wrong size.
void ExpectNear(const Rect& actual, const Rect& expected, const std::string& what) {
    ExpectNear(actual.Position(), expected.Position(), what + " corner");
    ExpectNear(actual.Size(), expected.Size(), what + " size");
}

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what << " x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what << " y";
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what << " z";
}

class RectTransformLayout : public EngineFixture {
protected:
    // A 400 × 200 parent centred on its pivot: its rect runs from (-200, -100) to (200, 100).
    RectTransform& MakeParent() {
        RectTransform& parent = RectTransform::Create("Parent");
        parent.SetSizeDelta({400.0f, 200.0f});
        return parent;
    }
};

// One row of the layout table. Where the two anchors are equal on an axis, the size on that axis
// is SizeDelta; where they differ, SizeDelta is added to the span between them, so a negative
// value leaves a margin.
struct LayoutCase {
    const char* Name;
    Vector2 AnchorMin;
    Vector2 AnchorMax;
    Vector2 Pivot;
    Vector2 SizeDelta;
    Vector2 AnchoredPosition;
    Vector3 Scale;
    // Expected lower-left corner, then width and height, measured from the parent's pivot and with
    // Scale already applied.
    Rect InParent;
};

// Failures name the case, not its bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.Name;
}

// Joins the shared parent builder to the table, so that each row runs as a test of its own with a
// fresh fixture.
class RectInParent : public RectTransformLayout, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectInParent, FollowsAnchorsPivotAndSize) {
    const LayoutCase& c = GetParam();
    RectTransform& parent = MakeParent();
    RectTransform& child = RectTransform::Create("Child", &parent.GetSceneObject());
    // The scale is set before the layout values, so the setters below work on an element that is
    // already scaled.
    child.GetTransform().SetLocalScale(c.Scale);
    child.SetAnchors(c.AnchorMin, c.AnchorMax);
    child.SetPivot(c.Pivot);
    child.SetSizeDelta(c.SizeDelta);
    child.SetAnchoredPosition(c.AnchoredPosition);

    ExpectNear(child.RectInParent(), c.InParent, "rect in parent");
    // The anchored position has to come back as given whatever the anchors, pivot and scale are,
    // which shows that the conversion to a local position and back loses nothing.
    ExpectNear(child.AnchoredPosition(), c.AnchoredPosition, "anchored position read back");
    Rect own = child.Rect();
    // An element's own rectangle has its pivot at the origin, so its corner lies at minus pivot
    // times size. With a pivot of (1, 1) and a size of 100 × 50 that is (-100, -50).
    ExpectNear(own.Position(), -(c.Pivot * own.Size()), "own rect around the pivot");
}

// Rows can be worked out by hand from a parent that runs from (-200, -100) to (200, 100).
// UpperRightCornerInset: the pivot sits at (200, 100) + (-10, -10) = (190, 90), and taking off the
// size of 100 × 50 gives the corner (90, 40). StretchedWithMargins: the anchors span 400 × 200,
// less 20 on each axis is 380 × 180, centred on the origin. ScaledAboutACornerPivot: the pivot
// stays at (-200, -100) while the size becomes 100 · 0.5 by 50 · 2.
INSTANTIATE_TEST_SUITE_P(RectTransform, RectInParent,
                         ::testing::Values(LayoutCase{"CentredOnTheParent",
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {100, 50},
                                                      {0, 0},
                                                      {1, 1, 1},
                                                      {-50, -25, 100, 50}},
                                           LayoutCase{"LowerLeftCornerWithOffset",
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {100, 50},
                                                      {10, 20},
                                                      {1, 1, 1},
                                                      {-190, -80, 100, 50}},
                                           LayoutCase{"UpperRightCornerInset",
                                                      {1, 1},
                                                      {1, 1},
                                                      {1, 1},
                                                      {100, 50},
                                                      {-10, -10},
                                                      {1, 1, 1},
                                                      {90, 40, 100, 50}},
                                           LayoutCase{"StretchedWithMargins",
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {-20, -20},
                                                      {0, 0},
                                                      {1, 1, 1},
                                                      {-190, -90, 380, 180}},
                                           LayoutCase{"TopStripAcrossTheWidth",
                                                      {0, 1},
                                                      {1, 1},
                                                      {0.5f, 1},
                                                      {0, 30},
                                                      {0, 0},
                                                      {1, 1, 1},
                                                      {-200, 70, 400, 30}},
                                           LayoutCase{"StretchedAndShifted",
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {15, -5},
                                                      {1, 1, 1},
                                                      {-185, -105, 400, 200}},
                                           LayoutCase{"PivotAtUpperLeft",
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0, 1},
                                                      {100, 50},
                                                      {0, 0},
                                                      {1, 1, 1},
                                                      {0, -50, 100, 50}},
                                           LayoutCase{"ScaledAboutItsPivot",
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {100, 50},
                                                      {0, 0},
                                                      {2, 2, 1},
                                                      {-100, -50, 200, 100}},
                                           LayoutCase{"ScaledAboutACornerPivot",
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {100, 50},
                                                      {0, 0},
                                                      {0.5f, 2, 1},
                                                      {-200, -100, 50, 100}}),
                         [](const ::testing::TestParamInfo<LayoutCase>& testInfo) {
                             // The name becomes part of the test's name, so GoogleTest needs it to
                             // be unique in the table and made of letters, digits or underscores.
                             return std::string(testInfo.param.Name);
                         });

// Three ways of following a parent are set up before the resize: pinned to a corner, stretched
// over the whole area, and pinned to a corner of the stretched element. Nothing is set on them
// afterwards, so a new place can come only from the parent's new size.
TEST_F(RectTransformLayout, ResizingAParentReplacesItsChildrenAndTheirChildren) {
    RectTransform& parent = MakeParent();
    RectTransform& corner = RectTransform::Create("Corner", &parent.GetSceneObject());
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetSizeDelta({40, 40});
    RectTransform& panel = RectTransform::Create("Panel", &parent.GetSceneObject());
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetSizeDelta({-20, -20});
    RectTransform& badge = RectTransform::Create("Badge", &panel.GetSceneObject());
    badge.SetAnchors({0, 1}, {0, 1});
    badge.SetPivot({0, 1});
    badge.SetSizeDelta({10, 10});

    // The parent now runs from (-400, -300) to (400, 300).
    parent.SetSizeDelta({800, 600});

    ExpectNear(corner.RectInParent(), {360, 260, 40, 40}, "corner keeps to the upper right");
    ExpectNear(corner.AnchoredPosition(), {0, 0}, "corner's anchored position");
    // The span of 800 × 600 less 20 on each axis gives 780 × 580, which leaves a margin of 10 on
    // every side.
    ExpectNear(panel.RectInParent(), {-390, -290, 780, 580}, "panel stretches, keeping its margins");
    // The panel's upper-left corner is at (-390, 290) from its pivot, and the badge hangs 10 below
    // it. This needs the resize to reach a grandchild whose own parent had no setter called.
    ExpectNear(badge.RectInParent(), {-390, 280, 10, 10}, "the panel's child keeps to the panel's corner");
    ExpectNear(badge.AnchoredPosition(), {0, 0}, "badge's anchored position");
}

TEST_F(RectTransformLayout, ChangingThePivotKeepsTheAnchoredPositionSoTheRectMoves) {
    RectTransform& parent = MakeParent();
    RectTransform& child = RectTransform::Create("Child", &parent.GetSceneObject());
    child.SetSizeDelta({100, 50});
    child.SetAnchoredPosition({30, 0});

    // The anchored position places the pivot, not the corner. The rectangle started at (-20, -25)
    // with a centred pivot; with the pivot in its lower-left corner it starts at (30, 0).
    child.SetPivot({0, 0});

    ExpectNear(child.AnchoredPosition(), {30, 0}, "anchored position");
    ExpectNear(child.RectInParent(), {30, 0, 100, 50}, "rect");
}

TEST_F(RectTransformLayout, MovingTheTransformMovesTheElementAndKeepsItsDepth) {
    RectTransform& parent = MakeParent();
    RectTransform& child = RectTransform::Create("Child", &parent.GetSceneObject());
    child.SetAnchors({0, 0}, {0, 0});
    // Goes round the layout on purpose: the local position is written directly, and the anchored
    // position has to follow it.
    child.GetTransform().SetLocalPosition({-150, -60, 5});

    // The anchor is the parent's lower-left corner, (-200, -100), so (-150, -60) lies (50, 40)
    // away from it.
    ExpectNear(child.AnchoredPosition(), {50, 40}, "read from the transform");
    child.SetAnchoredPosition({10, 10});
    // The reverse conversion, (-200, -100) + (10, 10). An anchored position has no depth, so the z
    // of 5 set earlier must survive.
    ExpectNear(child.GetTransform().LocalPosition(), {-190, -90, 5}, "written to the transform, z kept");
}

TEST_F(RectTransformLayout, WorldCornersGoThroughTheWholeHierarchy) {
    RectTransform& parent = MakeParent();
    parent.GetTransform().SetPosition({1000, 500, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    RectTransform& child = RectTransform::Create("Child", &parent.GetSceneObject());
    child.SetAnchors({0, 0}, {0, 0});
    child.SetPivot({0, 0});
    child.SetSizeDelta({10, 20});

    Vector3 corners[4];
    // The array needs room for four corners, which come clockwise from the lower left.
    child.GetWorldCorners(corners);

    // The child's lower-left corner is the parent's, (-200, -100) locally.
    ExpectNear(corners[0], {600, 300, 0}, "lower left");
    // World position is the parent's position plus twice the local one: (1000, 500) + 2 · (-200,
    // -100) = (600, 300). The child's 10 × 20 grows to 20 × 40 in the same way, so the top is at
    // 340 and the right edge at 620.
    ExpectNear(corners[1], {600, 340, 0}, "upper left");
    ExpectNear(corners[2], {620, 340, 0}, "upper right");
    ExpectNear(corners[3], {620, 300, 0}, "lower right");
}

// With no parent rectangle there is nothing for the anchors to span, so stretched anchors add no
// size and the size delta is the whole size.
TEST_F(RectTransformLayout, AnElementOutsideAnyRectMeasuresFromItsParentsOrigin) {
    SceneObject& plain = SceneObject::Create("Plain");
    RectTransform& child = RectTransform::Create("Child", &plain);
    child.SetAnchors({0, 0}, {1, 1});
    child.SetSizeDelta({30, 40});
    child.SetAnchoredPosition({5, 6});

    // The centred pivot sits at (5, 6), and half of 30 × 40 taken off gives (-10, -14).
    ExpectNear(child.RectInParent(), {-10, -14, 30, 40}, "rect");
    EXPECT_EQ(child.ParentRect(), nullptr);
}

} // namespace
} // namespace RampartTests
