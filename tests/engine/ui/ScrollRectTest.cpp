/*
 * Checks a scroll view by swiping over it, by setting its position in code and by moving a
 * scrollbar tied to it. All three routes end in the content's anchored position, which is held
 * within the range where the content still covers the viewport, and changes reach the listener
 * that fills the heard list. The link to a bar works both ways: the view sets the bar's size and
 * value, and the bar's value moves the view. The last test uses a bar on its own.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/Scrollbar.h"
#include "tests/engine/ui/UiInputFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace RampartTests {
namespace {

using namespace Engine;

// Positions come back through world corners: equal to a thousandth of a unit.
void ExpectAt(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// A 200 × 100 viewport at (100, 100) over a 500 × 300 content whose upper-left corner
// starts on the viewport's.
class ScrollRectTest : public UiInputFixture {
protected:
    // Runs after the member initialisers below, so the elements exist by now. Anchoring the
    // content to the viewport's upper-left corner makes (0, 0) the start; from there x runs down
    // to 200 - 500 = -300 and y up to 300 - 100 = 200.
    ScrollRectTest() {
        content.SetAnchors({0, 1}, {0, 1});
        content.SetPivot({0, 1});
        content.SetSizeDelta({500, 300});
        content.SetAnchoredPosition({0, 0});
        scroll.SetContent(&content);
        scroll.OnValueChanged.AddListener([this](Vector2 position) { heard.push_back(position); });
    }

    Vector2 Position() const { return content.AnchoredPosition(); }

    // The order of these members matters: the scroll view is added to the view, and the content is
    // created as its child.
    RectTransform& view = Element("View", Root(), {100, 100}, {200, 100});
    ScrollRect& scroll = view.GetSceneObject().AddComponent<ScrollRect>();
    RectTransform& content = Element("Content", view.GetSceneObject(), {0, 0}, {500, 300});
    std::vector<Vector2> heard;
};

TEST_F(ScrollRectTest, ADragMovesTheContentByThePointersTravelWithinTheViewport) {
    // Horizontally 0 is the left end, but vertically 1 is the top, so the start reads (0, 1).
    ExpectAt(scroll.NormalizedPosition(), Vector2(0, 1));
    Swipe({250, 150}, {150, 170});
    ExpectAt(Position(), Vector2(-100, 20));
    // Far past the ends: the content's edges stop on the viewport's.
    Swipe({290, 110}, {-10, 400}, 6);
    // The travel of (-300, 290) from (-100, 20) would lead to (-400, 310); both axes stop at their
    // limits.
    ExpectAt(Position(), Vector2(-300, 200));
    ExpectAt(scroll.NormalizedPosition(), Vector2(1, 0));
    Swipe({110, 190}, {450, -250}, 6);
    ExpectAt(Position(), Vector2(0, 0));
    EXPECT_FALSE(heard.empty());
    EXPECT_FALSE(scroll.IsDragging());
}

TEST_F(ScrollRectTest, AnAxisSwitchedOffStaysWhereItIs) {
    scroll.SetVertical(false);
    Swipe({250, 120}, {150, 180});
    ExpectAt(Position(), Vector2(-100, 0));
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewportRestsAtTheUpperLeftAndReadsZero) {
    content.SetSizeDelta({150, 60});
    // Content that fits has no range to scroll, so the offset is pulled back to the start and both
    // axes read 0, even the vertical one, which reads 1 at the top of larger content.
    scroll.SetContentAnchoredPosition({30, -20});
    ExpectAt(Position(), Vector2(0, 0));
    ExpectAt(scroll.NormalizedPosition(), Vector2(0, 0));
}

TEST_F(ScrollRectTest, TheNormalisedPositionAndTheBarsMoveTheContentBothWays) {
    RectTransform& barBody = Element("Bar", Root(), {100, 80}, {200, 20});
    Scrollbar& bar = barBody.GetSceneObject().AddComponent<Scrollbar>();
    RectTransform& handle = Element("Handle", barBody.GetSceneObject(), {0, 0}, {0, 0});
    bar.SetHandleRect(&handle);
    scroll.SetHorizontalScrollbar(&bar);
    EXPECT_FLOAT_EQ(bar.Size(), 200.0f / 500.0f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.0f);

    scroll.SetHorizontalNormalizedPosition(0.5f);
    ExpectAt(Position(), Vector2(-150, 0));
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);
    // The handle covers 0.4 of the bar and slides over the remaining 0.6, so at 0.5 it starts at
    // 0.5 · 0.6 = 0.3 and ends at 0.7.
    EXPECT_FLOAT_EQ(handle.AnchorMin().x, 0.3f);
    EXPECT_FLOAT_EQ(handle.AnchorMax().x, 0.7f);

    bar.SetValue(1.0f);
    ExpectAt(Position(), Vector2(-300, 0));
    ASSERT_FALSE(heard.empty());
    ExpectAt(heard.back(), Vector2(1, 1));
}

TEST_F(ScrollRectTest, ABarThatOutlivesItsViewNoLongerReachesIt) {
    RectTransform& barBody = Element("Bar", Root(), {100, 80}, {200, 20});
    Scrollbar& bar = barBody.GetSceneObject().AddComponent<Scrollbar>();
    scroll.SetHorizontalScrollbar(&bar);
    EXPECT_EQ(bar.OnValueChanged.ListenerCount(), 1);
    Object::Destroy(view.GetSceneObject());
    // The listener count is read after a frame has run, when the destroyed view must have taken
    // its listener off the bar.
    Frames(1);
    EXPECT_EQ(bar.OnValueChanged.ListenerCount(), 0);
    bar.SetValue(0.7f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.7f);
}

TEST_F(ScrollRectTest, ABarsHandleCoversItsSizeAtItsValueInEachDirection) {
    const struct {
        ScrollbarDirection Direction;
        int Axis;
        float Low;
    } cases[] = {{ScrollbarDirection::LeftToRight, 0, 0.15f},
                 {ScrollbarDirection::RightToLeft, 0, 0.35f},
                 {ScrollbarDirection::BottomToTop, 1, 0.15f},
                 {ScrollbarDirection::TopToBottom, 1, 0.35f}};
    RectTransform& barBody = Element("Bar", Root(), {0, 0}, {100, 100});
    Scrollbar& bar = barBody.GetSceneObject().AddComponent<Scrollbar>();
    RectTransform& handle = Element("Handle", barBody.GetSceneObject(), {0, 0}, {0, 0});
    bar.SetHandleRect(&handle);
    bar.SetSize(0.5f);
    bar.SetValue(0.3f);
    for (const auto& c : cases) {
        // Size and value stay as they are, so turning the bar must place the handle anew by
        // itself. The low edge is 0.3 · (1 - 0.5) = 0.15, or 0.7 · 0.5 = 0.35 when the direction
        // runs against the axis.
        bar.SetDirection(c.Direction);
        const float low = c.Axis == 0 ? handle.AnchorMin().x : handle.AnchorMin().y;
        const float high = c.Axis == 0 ? handle.AnchorMax().x : handle.AnchorMax().y;
        EXPECT_FLOAT_EQ(low, c.Low) << static_cast<int>(c.Direction);
        EXPECT_FLOAT_EQ(high, c.Low + 0.5f) << static_cast<int>(c.Direction);
    }
    bar.SetValue(7.0f);
    EXPECT_FLOAT_EQ(bar.Value(), 1.0f);
}

} // namespace
} // namespace RampartTests
