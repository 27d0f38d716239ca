/*
 * Covers canvas scaling in two stages: first the scaler's arithmetic alone, then canvases that use
 * it in a scene. The parameterised cases call Evaluate with a screen size and need no engine,
 * while the layout tests set the global screen size, build canvases and measure corners in world
 * units. For a screen canvas, the rect in canvas units times the scale factor gives the screen in
 * pixels. Changes of the screen size reach a canvas when a frame runs.
 */
#include "engine/ui/Canvas.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/objects/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace RampartTests {
namespace {

using namespace Engine;

struct ScalerCase {
    const char* Name;
    CanvasScaler Scaler;
    Vector2 Screen;
    float Factor;
};

// Failures name the case, not its bytes.
void PrintTo(const ScalerCase& c, std::ostream* os) {
    *os << c.Name;
}

// Builds a scaler against a 1080 × 1920 reference. A match of 0 goes by the width ratio alone and
// 1 by the height ratio alone; the other match modes are used here without it.
CanvasScaler WithScreenSize(ScreenMatchMode mode, float match = 0.0f) {
    CanvasScaler scaler;
    scaler.Mode = CanvasScaleMode::ScaleWithScreenSize;
    scaler.ReferenceResolution = {1080.0f, 1920.0f};
    scaler.MatchMode = mode;
    scaler.MatchWidthOrHeight = match;
    return scaler;
}

// Leaves the mode at its default, which is the constant pixel size, so the screen plays no part in
// the result.
CanvasScaler Constant(float factor) {
    CanvasScaler scaler;
    scaler.ScaleFactor = factor;
    return scaler;
}

class CanvasScaleFactor : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(CanvasScaleFactor, FollowsTheReferenceResolution) {
    const ScalerCase& c = GetParam();
    EXPECT_NEAR(c.Scaler.Evaluate(c.Screen), c.Factor, 1e-4f);
}

// The ratios are screen width / 1080 and screen height / 1920. A 1080 × 2400 screen gives 1 and
// 1.25, so match 0 yields 1, match 1 yields 1.25 and match 0.5 yields about 1.118. On 540 × 960
// both ratios are 0.5, so the match of 0.7 changes nothing. A 2160 × 1920 screen gives 2 and 1,
// from which Expand takes 1 and Shrink 2. The empty screen is treated as 1 × 1, and Expand then
// picks 1/1920 over 1/1080.
INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasScaleFactor,
    ::testing::Values(
        ScalerCase{
            "ReferenceScreen", WithScreenSize(ScreenMatchMode::MatchWidthOrHeight), {1080, 1920}, 1.0f},
        ScalerCase{
            "HalfSizeScreen", WithScreenSize(ScreenMatchMode::MatchWidthOrHeight, 0.7f), {540, 960}, 0.5f},
        ScalerCase{"TallScreenByWidth",
                   WithScreenSize(ScreenMatchMode::MatchWidthOrHeight, 0.0f),
                   {1080, 2400},
                   1.0f},
        ScalerCase{"TallScreenByHeight",
                   WithScreenSize(ScreenMatchMode::MatchWidthOrHeight, 1.0f),
                   {1080, 2400},
                   1.25f},
        // Blended on a log scale: halfway between 1 and 1.25 is their geometric mean.
        ScalerCase{"TallScreenHalfway",
                   WithScreenSize(ScreenMatchMode::MatchWidthOrHeight, 0.5f),
                   {1080, 2400},
                   std::sqrt(1.25f)},
        ScalerCase{"MatchBeyondOneIsClamped",
                   WithScreenSize(ScreenMatchMode::MatchWidthOrHeight, 3.0f),
                   {1080, 2400},
                   1.25f},
        ScalerCase{"ExpandTakesTheSmallerRatio", WithScreenSize(ScreenMatchMode::Expand), {2160, 1920}, 1.0f},
        ScalerCase{"ShrinkTakesTheLargerRatio", WithScreenSize(ScreenMatchMode::Shrink), {2160, 1920}, 2.0f},
        ScalerCase{
            "AnEmptyScreenCountsAsOnePixel", WithScreenSize(ScreenMatchMode::Expand), {0, 0}, 1.0f / 1920.0f},
        ScalerCase{"ConstantPixelSizeIgnoresTheScreen", Constant(1.5f), {540, 960}, 1.5f}),
    [](const ::testing::TestParamInfo<ScalerCase>& testInfo) { return std::string(testInfo.param.Name); });

class CanvasLayout : public EngineFixture {
protected:
    // The screen is 4/3 of the reference in both directions, so the factor is the same whatever
    // the match is.
    CanvasLayout() { Screen::SetSize(1440, 2560); }
    // The screen size is global and outlives the test, so it is put back for the tests that
    // follow.
    ~CanvasLayout() override { Screen::SetSize(Screen::ReferenceWidth, Screen::ReferenceHeight); }

    Canvas& MakeScreenCanvas(float match = 0.0f) {
        Canvas& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>();
        canvas.SetScaler(WithScreenSize(ScreenMatchMode::MatchWidthOrHeight, match));
        return canvas;
    }

    // A 100 × 100 element held in the canvas's upper-right corner.
    RectTransform& MakeCornerBadge(Canvas& canvas) {
        RectTransform& badge = RectTransform::Create("Badge", &canvas.GetSceneObject());
        // Anchors and pivot all sit at the upper right, so an anchored position of zero puts the
        // badge's corner exactly on the canvas's corner.
        badge.SetAnchors({1, 1}, {1, 1});
        badge.SetPivot({1, 1});
        badge.SetAnchoredPosition({0, 0});
        return badge;
    }

    // The corner array begins at the lower left, and index 2 is the corner diagonally opposite.
    static Vector3 UpperRight(const RectTransform& rect) {
        Vector3 corners[4];
        rect.GetWorldCorners(corners);
        return corners[2];
    }
};

TEST_F(CanvasLayout, AScreenCanvasCoversTheScreenInPixels) {
    Canvas& canvas = MakeScreenCanvas();
    RectTransform& badge = MakeCornerBadge(canvas);

    // 1440 / 1080 = 4/3, and dividing the screen by it gives back the 1080 × 1920 units checked
    // next. No frame has run yet, so the layout must already be in place.
    EXPECT_NEAR(canvas.ScaleFactor(), 4.0f / 3.0f, 1e-4f);
    Rect rect = canvas.GetRectTransform().Rect();
    EXPECT_NEAR(rect.Width, 1080.0f, 1e-2f) << "the design's width in canvas units";
    EXPECT_NEAR(rect.Height, 1920.0f, 1e-2f);
    Vector3 corners[4];
    canvas.GetRectTransform().GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 0.0f, 1e-2f);
    EXPECT_NEAR(corners[0].y, 0.0f, 1e-2f);
    EXPECT_NEAR(corners[2].x, 1440.0f, 1e-2f) << "world units are screen pixels";
    EXPECT_NEAR(corners[2].y, 2560.0f, 1e-2f);
    EXPECT_NEAR(UpperRight(badge).x, 1440.0f, 1e-2f);
    EXPECT_NEAR(UpperRight(badge).y, 2560.0f, 1e-2f);
}

TEST_F(CanvasLayout, TheCanvasFollowsTheScreenInTheNextFrame) {
    Canvas& canvas = MakeScreenCanvas();
    RectTransform& badge = MakeCornerBadge(canvas);
    // Lets the canvas settle at the old size first, so what follows is a real change and not its
    // first layout.
    Frames(1);

    Screen::SetSize(1080, 2400);
    Frames(1);

    EXPECT_NEAR(canvas.ScaleFactor(), 1.0f, 1e-4f);
    // Matched by width the factor is 1080 / 1080 = 1, so all 2400 pixels of height become canvas
    // units.
    EXPECT_NEAR(canvas.GetRectTransform().Rect().Height, 2400.0f, 1e-2f);
    EXPECT_NEAR(UpperRight(badge).x, 1080.0f, 1e-2f) << "the corner element moved with the corner";
    EXPECT_NEAR(UpperRight(badge).y, 2400.0f, 1e-2f);
    // The badge moved because its anchor did; its own offset was not rewritten.
    EXPECT_NEAR(badge.AnchoredPosition().x, 0.0f, 1e-3f);
}

TEST_F(CanvasLayout, NestedCanvasesTakeTheRootsFactorAndWorldCanvasesKeepTheirRect) {
    Canvas& root = MakeScreenCanvas(1.0f);
    RectTransform& holder = RectTransform::Create("Holder", &root.GetSceneObject());
    Canvas& nested = holder.GetSceneObject().AddComponent<Canvas>();
    // Set after the canvas component is added, so a nested canvas that sized itself to the screen
    // would overwrite it and fail the width check.
    holder.SetSizeDelta({300, 200});

    Canvas& world = SceneObject::Create("World").AddComponent<Canvas>();
    world.SetRenderMode(CanvasRenderMode::WorldSpace);
    // In world space the rect belongs to the caller, and its 2 × 1 units must survive the frame.
    world.GetRectTransform().SetSizeDelta({2, 1});
    Frames(1);

    EXPECT_FALSE(nested.IsRootCanvas());
    EXPECT_EQ(&nested.RootCanvas(), &root);
    EXPECT_NEAR(nested.ScaleFactor(), root.ScaleFactor(), 1e-6f);
    EXPECT_NEAR(holder.Rect().Width, 300.0f, 1e-3f) << "a nested canvas does not lay itself out";
    EXPECT_FLOAT_EQ(world.ScaleFactor(), 1.0f);
    EXPECT_NEAR(world.GetRectTransform().Rect().Width, 2.0f, 1e-6f);
}

TEST_F(CanvasLayout, AScalerThatCannotGiveAFactorIsRefused) {
    ContractAbortSuspension suspension;
    LogCapture log;
    Canvas& canvas = MakeScreenCanvas();
    float before = canvas.ScaleFactor();

    CanvasScaler zeroReference = WithScreenSize(ScreenMatchMode::MatchWidthOrHeight);
    // A reference width of 0 leaves no usable width ratio, as the screen's width would be divided
    // by it.
    zeroReference.ReferenceResolution = {0.0f, 1920.0f};
    CanvasScaler noFactor = Constant(0.0f);
    CanvasScaler nanMatch = WithScreenSize(ScreenMatchMode::MatchWidthOrHeight, std::nanf(""));
    for (const CanvasScaler& bad : {zeroReference, noFactor, nanMatch}) {
        canvas.SetScaler(bad);
    }

    // One error for each refused scaler.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), before);
    // One of the refused scalers was of the constant kind, so an unchanged mode shows that nothing
    // of it was taken over.
    EXPECT_EQ(canvas.Scaler().Mode, CanvasScaleMode::ScaleWithScreenSize);
}

} // namespace
} // namespace RampartTests
