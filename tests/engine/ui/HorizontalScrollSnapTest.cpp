/*
 * Drives a strip of three pages by swipes, taps and calls, and checks which page it rests on.
 * Pages sit side by side in the content, each as wide as the viewport, so page n is shown when the
 * content's x is -300 × n. The current page changes as soon as a target is chosen, while the
 * content slides there over several frames; tests that need the final position therefore call
 * Settle first. Page changes and button clicks are gathered in two lists.
 */
#include "engine/ui/HorizontalScrollSnap.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiInputFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using namespace Engine;

// A 300 × 200 strip at (100, 100) with three pages, each holding a button.
class HorizontalScrollSnapTest : public UiInputFixture {
protected:
    HorizontalScrollSnapTest() {
        scroll.SetContent(&content);
        scroll.SetVertical(false);
        snap.OnSelectionPageChanged.AddListener([this](int page) { heard.push_back(page); });
        for (int i = 0; i < 3; ++i) {
            // Made under the root and only 10 × 10 on purpose: the snap has to move the page into
            // the content and give it its size.
            RectTransform& page = Element("Page " + std::to_string(i), Root(), {0, 0}, {10, 10});
            // On the page shown, the button's centre falls at 100 + 100 + 50 = 250 across and 100
            // + 50 + 50 = 200 up, the point that the taps and swipes use.
            Button& button = Element("Button", page.GetSceneObject(), {100, 50}, {100, 100})
                                 .GetSceneObject()
                                 .AddComponent<Button>();
            button.OnClick.AddListener([this, i] { clicked.push_back(i); });
            snap.AddChild(page.GetSceneObject());
        }
        // One frame for the pages to be laid out before a test measures or touches them.
        Frames(1, FrameSeconds);
    }

    // Until the strip rests; fails when it does not within two seconds.
    void Settle() {
        for (int i = 0; i < 100 && snap.IsMoving(); ++i) {
            Frames(1, FrameSeconds);
        }
        // A fatal assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_FALSE(snap.IsMoving());
    }

    float X() const { return content.AnchoredPosition().x; }

    // The components and the content are created from the strip, so it must stay declared before
    // them.
    RectTransform& strip = Element("Strip", Root(), {100, 100}, {300, 200});
    ScrollRect& scroll = strip.GetSceneObject().AddComponent<ScrollRect>();
    HorizontalScrollSnap& snap = strip.GetSceneObject().AddComponent<HorizontalScrollSnap>();
    RectTransform& content = Element("Content", strip.GetSceneObject(), {0, 0}, {10, 10});
    std::vector<int> heard;
    std::vector<int> clicked;
};

TEST_F(HorizontalScrollSnapTest, PagesAreAsLargeAsTheViewportAndLaidSideBySide) {
    EXPECT_EQ(snap.PageCount(), 3);
    EXPECT_EQ(content.Rect().Width, 900.0f);
    for (int i = 0; i < 3; ++i) {
        auto& page = *content.GetSceneObject().Child(i).GetComponent<RectTransform>();
        EXPECT_EQ(page.Rect().Size(), Vector2(300, 200)) << i;
        EXPECT_EQ(page.AnchoredPosition(), Vector2(300.0f * static_cast<float>(i), 0)) << i;
    }
    EXPECT_EQ(snap.CurrentPage(), 0);
    EXPECT_EQ(X(), 0.0f);
}

struct SwipeCase {
    const char* Name;
    int StartPage;
    float Travel;
    int EndPage;
};

void PrintTo(const SwipeCase& c, std::ostream* out) {
    *out << c.Name;
}

class HorizontalScrollSnapSwipeTest : public HorizontalScrollSnapTest,
                                      public testing::WithParamInterface<SwipeCase> {};

TEST_P(HorizontalScrollSnapSwipeTest, ADragSettlesOnThePageItsTravelChose) {
    const SwipeCase& c = GetParam();
    snap.GoToScreen(c.StartPage);
    ASSERT_NO_FATAL_FAILURE(Settle());
    // Going to the start page may itself have raised a page change; only the drag's own should be
    // left to compare.
    heard.clear();
    // The small upward drift is part of the gesture and must not matter, since vertical scrolling
    // is off.
    Swipe({250, 200}, {250 + c.Travel, 210});
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_EQ(snap.CurrentPage(), c.EndPage);
    EXPECT_FLOAT_EQ(X(), -300.0f * static_cast<float>(c.EndPage));
    // Coming back to the page it started from is no change, so nothing may be raised.
    EXPECT_EQ(heard, c.EndPage == c.StartPage ? std::vector<int>{} : std::vector<int>{c.EndPage});
    EXPECT_TRUE(clicked.empty()) << "a drag is no tap";
}

// Negative travel drags left and brings in the next page. A drag of 80 turns the page and one of
// 30 does not; at either end of the strip even 120 leads nowhere.
INSTANTIATE_TEST_SUITE_P(Cases, HorizontalScrollSnapSwipeTest,
                         testing::Values(SwipeCase{"LeftTurnsToTheNextPage", 0, -80, 1},
                                         SwipeCase{"RightTurnsToThePreviousPage", 1, 80, 0},
                                         SwipeCase{"AShortDragGoesBack", 1, -30, 1},
                                         SwipeCase{"PastTheLastPageStaysOnIt", 2, -120, 2},
                                         SwipeCase{"BeforeTheFirstPageStaysOnIt", 0, 120, 0}),
                         [](const testing::TestParamInfo<SwipeCase>& tested) {
                             return std::string(tested.param.Name);
                         });

TEST_F(HorizontalScrollSnapTest, ATapReachesTheButtonOfThePageShown) {
    Tap({250, 200});
    snap.NextScreen();
    ASSERT_NO_FATAL_FAILURE(Settle());
    // The same point on the screen now lies over page 1, so its button must answer instead of page
    // 0's.
    Tap({250, 200});
    EXPECT_EQ(clicked, (std::vector<int>{0, 1}));
}

TEST_F(HorizontalScrollSnapTest, CodeTurnsPagesWithinTheStripAndTheMoveRunsWhilePaused) {
    // With time stopped, the strip can only arrive if its movement ignores the time scale.
    Time::SetTimeScale(0.0f);
    snap.PreviousScreen();
    EXPECT_EQ(snap.CurrentPage(), 0);
    snap.GoToScreen(7);
    // Page 7 is brought down to the last one, and the number is right at once, before the content
    // has moved.
    EXPECT_EQ(snap.CurrentPage(), 2);
    Frames(1, FrameSeconds);
    EXPECT_LT(X(), 0.0f);
    EXPECT_GT(X(), -600.0f) << "the strip moves over several frames";
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_FLOAT_EQ(X(), -600.0f);
    // A single entry: the step back from the first page raised nothing.
    EXPECT_EQ(heard, std::vector<int>{2});
    // The time scale is global, so it is set back for later tests.
    Time::SetTimeScale(1.0f);
}

TEST_F(HorizontalScrollSnapTest, ForgottenAndDestroyedPagesLeaveTheStrip) {
    Object::Destroy(content.GetSceneObject().Child(2));
    // Destruction takes effect with the frame, after which the page no longer counts.
    Frames(1, FrameSeconds);
    EXPECT_EQ(snap.PageCount(), 2);
    snap.GoToScreen(5);
    EXPECT_EQ(snap.CurrentPage(), 1);

    snap.RemoveAllChildren();
    EXPECT_EQ(snap.PageCount(), 0);
    snap.NextScreen();
    // With no pages left, the page number rests at 0 and a step forward leaves it there.
    EXPECT_EQ(snap.CurrentPage(), 0);
}

TEST_F(HorizontalScrollSnapTest, AWiderViewportLaysThePagesOutAgain) {
    snap.GoToScreen(1);
    ASSERT_NO_FATAL_FAILURE(Settle());
    strip.SetSizeDelta({400, 200});
    // No Settle here: page 1 has to be in place again after one frame, at -1 × 400, instead of
    // sliding over from -300.
    Frames(1, FrameSeconds);
    EXPECT_EQ(content.Rect().Width, 1200.0f);
    EXPECT_FLOAT_EQ(X(), -400.0f);
}

} // namespace
} // namespace RampartTests
