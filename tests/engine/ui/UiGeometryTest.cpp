/*
 * Checks the triangles built for simple, filled and sliced images, and the line breaks and
 * positions of laid-out text. Image tests look up the texture coordinates at chosen points by
 * finding the triangle that covers them, and compare the summed area with the expected one.
 * Together these show gaps, overlaps and stretched textures without fixing how a shape is cut into
 * triangles. Text tests use a measure of 10 units per byte, so widths and positions can be worked
 * out by hand.
 */
#include "engine/ui/UiGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace RampartTests {
namespace {

using namespace Engine;

// Gives twice the signed area of the triangle a, b, c, positive when they run counterclockwise
// with y up. For (0,0), (1,0), (0,1) it is 1.
float Cross(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The texture coordinates at `point` when a triangle covers it.
std::optional<Vector2> UvAt(const std::vector<UiVertex>& triangles, Vector2 point) {
    // Adding 2 to i rather than subtracting from the unsigned size keeps an empty list from
    // wrapping around. Leftover vertices that make no full triangle are ignored.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const UiVertex& a = triangles[i];
        const UiVertex& b = triangles[i + 1];
        const UiVertex& c = triangles[i + 2];
        float area = Cross(a.Position, b.Position, c.Position);
        // A triangle without area covers nothing and would make the weights below divide by zero.
        if (area == 0.0f) {
            continue;
        }
        // Each weight is the share of the area opposite its vertex, and the three add up to 1.
        // Dividing by the signed area makes them positive inside the triangle for either winding.
        // A point on an edge has a weight of 0 and counts as covered.
        float wa = Cross(b.Position, c.Position, point) / area;
        float wb = Cross(c.Position, a.Position, point) / area;
        float wc = Cross(a.Position, b.Position, point) / area;
        if (wa >= 0 && wb >= 0 && wc >= 0) {
            return a.Uv * wa + b.Uv * wb + c.Uv * wc;
        }
    }
    return std::nullopt;
}

float TotalArea(const std::vector<UiVertex>& triangles) {
    float total = 0.0f;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // Absolute values keep triangles of opposite winding from cancelling out. Overlapping
        // triangles are counted twice, so an overlap shows up as too much area even though UvAt
        // stops at the first hit.
        total +=
            std::abs(Cross(triangles[i].Position, triangles[i + 1].Position, triangles[i + 2].Position)) *
            0.5f;
    }
    return total;
}

ImageShape Filled(FillMethod method, int origin, float amount, bool clockwise = true) {
    ImageShape shape;
    shape.Type = ImageType::Filled;
    shape.Method = method;
    shape.Origin = origin;
    shape.Amount = amount;
    shape.Clockwise = clockwise;
    return shape;
}

struct CoverageCase {
    std::string Name;
    ImageShape Shape;
    // Which fractions of the rect (0..1 each way) are covered; the sample grid never
    // lands on a boundary of these.
    std::function<bool(float fx, float fy)> Covers;
    // The covered share of the whole rect, from 0 to 1. It has to agree with Covers, since the
    // test checks both.
    float AreaFraction;
};

// Each fill method has its own origin enum, while Filled takes a plain int, so this casts
// whichever one it is given.
int I(auto origin) {
    return static_cast<int>(origin);
}

std::vector<CoverageCase> CoverageCases() {
    using F = FillMethod;
    // Fractions run from the lower-left corner with y up. Radial sweeps follow the rect's
    // proportions, so an eighth of a turn from the right, counterclockwise, ends at the
    // upper-right corner and covers y > 0.5 and y < x, which is 0.125 of the area. From the top of
    // a Radial180, a counterclockwise quarter fills half of the left half, cut by the line from
    // (0.5,1) to (0,0), hence y > 2x.
    return {
        {"Simple", ImageShape{}, [](float, float) { return true; }, 1.0f},
        {"HorizontalLeftHalf", Filled(F::Horizontal, I(OriginHorizontal::Left), 0.5f),
         [](float x, float) { return x < 0.5f; }, 0.5f},
        {"HorizontalRightQuarter", Filled(F::Horizontal, I(OriginHorizontal::Right), 0.25f),
         [](float x, float) { return x > 0.75f; }, 0.25f},
        {"VerticalBottom", Filled(F::Vertical, I(OriginVertical::Bottom), 0.3f),
         [](float, float y) { return y < 0.3f; }, 0.3f},
        {"VerticalTopHalf", Filled(F::Vertical, I(OriginVertical::Top), 0.5f),
         [](float, float y) { return y > 0.5f; }, 0.5f},
        {"Radial360TopClockwiseQuarter", Filled(F::Radial360, I(Origin360::Top), 0.25f),
         [](float x, float y) { return x > 0.5f && y > 0.5f; }, 0.25f},
        {"Radial360TopCounterQuarter", Filled(F::Radial360, I(Origin360::Top), 0.25f, false),
         [](float x, float y) { return x < 0.5f && y > 0.5f; }, 0.25f},
        {"Radial360BottomClockwiseHalf", Filled(F::Radial360, I(Origin360::Bottom), 0.5f),
         [](float x, float) { return x < 0.5f; }, 0.5f},
        {"Radial360LeftClockwiseThreeQuarters", Filled(F::Radial360, I(Origin360::Left), 0.75f),
         [](float x, float y) { return !(x < 0.5f && y < 0.5f); }, 0.75f},
        {"Radial360RightCounterEighth", Filled(F::Radial360, I(Origin360::Right), 0.125f, false),
         [](float x, float y) { return y > 0.5f && y < x; }, 0.125f},
        {"Radial360Full", Filled(F::Radial360, I(Origin360::Top), 1.0f), [](float, float) { return true; },
         1.0f},
        {"Radial180BottomClockwiseHalf", Filled(F::Radial180, I(Origin180::Bottom), 0.5f),
         [](float x, float) { return x < 0.5f; }, 0.5f},
        {"Radial180LeftClockwiseHalf", Filled(F::Radial180, I(Origin180::Left), 0.5f),
         [](float, float y) { return y > 0.5f; }, 0.5f},
        {"Radial180RightClockwiseHalf", Filled(F::Radial180, I(Origin180::Right), 0.5f),
         [](float, float y) { return y < 0.5f; }, 0.5f},
        {"Radial180TopCounterQuarter", Filled(F::Radial180, I(Origin180::Top), 0.25f, false),
         [](float x, float y) { return x < 0.5f && y > 2 * x; }, 0.25f},
        {"Radial180Full", Filled(F::Radial180, I(Origin180::Left), 1.0f), [](float, float) { return true; },
         1.0f},
        {"Radial90BottomLeftClockwiseHalf", Filled(F::Radial90, I(Origin90::BottomLeft), 0.5f),
         [](float x, float y) { return y > x; }, 0.5f},
        {"Radial90TopLeftClockwiseHalf", Filled(F::Radial90, I(Origin90::TopLeft), 0.5f),
         [](float x, float y) { return x + y > 1.0f; }, 0.5f},
        {"Radial90TopRightCounterFull", Filled(F::Radial90, I(Origin90::TopRight), 1.0f, false),
         [](float, float) { return true; }, 1.0f},
        {"Radial90BottomRightCounterHalf", Filled(F::Radial90, I(Origin90::BottomRight), 0.5f, false),
         [](float x, float y) { return x + y > 1.0f; }, 0.5f},
        {"EmptyFill", Filled(F::Radial360, I(Origin360::Top), 0.0f), [](float, float) { return false; },
         0.0f},
    };
}

TEST(UiGeometry, ImagesCoverExactlyTheirFillAndKeepTheTextureWhereItWas) {
    // A wide rect away from the origin: radial sweeps must still split it corner to
    // corner, and the texture must not stretch into the filled part.
    const Rect rect(-50.0f, 20.0f, 200.0f, 100.0f);
    // Only part of the texture is used, so coordinates that ignore UvRect and run from 0 to 1
    // would fail.
    const Rect uv(0.25f, 0.5f, 0.5f, 0.25f);
    for (CoverageCase& test : CoverageCases()) {
        SCOPED_TRACE(test.Name);
        test.Shape.UvRect = uv;
        std::vector<UiVertex> triangles;
        UiGeometry::AppendImage(test.Shape, rect, triangles);
        EXPECT_EQ(triangles.size() % 3, 0u);
        // The full rect has an area of 20000, so the tolerance of 0.5 only absorbs float rounding.
        EXPECT_NEAR(TotalArea(triangles), test.AreaFraction * rect.Width * rect.Height, 0.5f);
        for (int i = 0; i < 20; ++i) {
            for (int j = 0; j < 20; ++j) {
                // The offsets differ between the axes to keep points off the diagonals: x = y
                // would need i + 0.5 = j + 0.3, which no whole i and j satisfy.
                float fx = (static_cast<float>(i) + 0.5f) / 20.0f;
                float fy = (static_cast<float>(j) + 0.3f) / 20.0f;
                Vector2 point = rect.Position() + rect.Size() * Vector2{fx, fy};
                std::optional<Vector2> at = UvAt(triangles, point);
                // An assert, not an expect, so a wrong shape ends the test at its first bad point
                // instead of reporting up to 400 of them.
                ASSERT_EQ(at.has_value(), test.Covers(fx, fy)) << "at " << fx << ", " << fy;
                if (at) {
                    // The coordinates follow the position in the whole rect, not in the filled
                    // part. At fx = 0.025 the result is 0.25 + 0.5 * 0.025 = 0.2625, whether the
                    // fill is a half or complete.
                    EXPECT_NEAR(at->x, uv.X + uv.Width * fx, 1e-4f);
                    EXPECT_NEAR(at->y, uv.Y + uv.Height * fy, 1e-4f);
                }
            }
        }
    }
}

TEST(UiGeometry, AnEmptyRectDrawsNothing) {
    std::vector<UiVertex> triangles;
    // One rect has no width and the other a negative height. Both append to the same list, so it
    // stays empty only if neither adds a vertex.
    UiGeometry::AppendImage(ImageShape{}, Rect(0, 0, 0, 10), triangles);
    UiGeometry::AppendImage(ImageShape{}, Rect(0, 0, 10, -5), triangles);
    EXPECT_TRUE(triangles.empty());
}

ImageShape Sliced(float border) {
    ImageShape shape;
    shape.Type = ImageType::Sliced;
    // With a border of 10 on a 30 by 30 sprite, the cuts fall at 1/3 and 2/3 of the texture on
    // both axes.
    shape.SpriteSize = {30.0f, 30.0f};
    shape.Border = SpriteBorder{border, border, border, border};
    return shape;
}

TEST(UiGeometry, SlicedBordersKeepTheirSizeAndTheMiddleStretches) {
    std::vector<UiVertex> triangles;
    UiGeometry::AppendImage(Sliced(10.0f), Rect(0, 0, 100, 60), triangles);
    EXPECT_NEAR(TotalArea(triangles), 6000.0f, 0.01f);
    const struct {
        Vector2 Point;
        Vector2 Uv;
    } samples[] = {
        {{5, 5}, {1.0f / 6, 1.0f / 6}},   // inside the lower-left corner, unstretched
        {{10, 10}, {1.0f / 3, 1.0f / 3}}, // where the corner meets the middle
        {{50, 30}, {0.5f, 0.5f}},         // the middle stretches
        {{95, 55}, {5.0f / 6, 5.0f / 6}}, // the upper-right corner
        {{50, 5}, {0.5f, 1.0f / 6}},      // the bottom edge stretches along x only
    };
    // For (95,55), both distances to the far edges are 5, which gives 25/30 = 5/6. For (50,5), x
    // is halfway through the stretched span from 10 to 90, so it maps to 0.5, while y is still in
    // the border and gives 5/30 = 1/6.
    for (const auto& sample : samples) {
        std::optional<Vector2> uv = UvAt(triangles, sample.Point);
        ASSERT_TRUE(uv.has_value());
        EXPECT_NEAR(uv->x, sample.Uv.x, 1e-5f) << sample.Point.x << ", " << sample.Point.y;
        EXPECT_NEAR(uv->y, sample.Uv.y, 1e-5f) << sample.Point.x << ", " << sample.Point.y;
    }
}

TEST(UiGeometry, SlicedBordersWiderThanTheRectShrinkTogether) {
    std::vector<UiVertex> triangles;
    // Two borders of 10 do not fit in 10 units, so each shrinks to 5 and the middle vanishes. The
    // point (2.5,7.5) is then halfway through the left border, at 1/6, and halfway through the
    // upper one, at 2/3 + 1/6 = 5/6.
    UiGeometry::AppendImage(Sliced(10.0f), Rect(0, 0, 10, 10), triangles);
    EXPECT_NEAR(TotalArea(triangles), 100.0f, 0.01f);
    std::optional<Vector2> uv = UvAt(triangles, {2.5f, 7.5f});
    ASSERT_TRUE(uv.has_value());
    EXPECT_NEAR(uv->x, 1.0f / 6, 1e-5f);
    EXPECT_NEAR(uv->y, 5.0f / 6, 1e-5f);
}

// Every byte is 10 units wide.
float FakeMeasure(std::string_view run) {
    return 10.0f * static_cast<float>(run.size());
}

std::vector<std::string> LineTexts(std::string_view text, const std::vector<TextLine>& lines) {
    std::vector<std::string> texts;
    for (const TextLine& line : lines) {
        // Offset and Length count bytes in the original text, so the same text that was laid out
        // must be passed in here.
        texts.emplace_back(text.substr(line.Offset, line.Length));
    }
    return texts;
}

TEST(UiGeometryText, WrapsBetweenWordsAtTheRectWidthAndAtNewlines) {
    using Lines = std::vector<std::string>;
    // The width of 100 holds ten bytes. "hello world" needs 110 and breaks, and spaces at a break
    // belong to neither line, even four of them. A single word of twelve bytes is left whole and
    // overflows. Two newlines in a row keep an empty line between them, whereas empty text gives
    // no lines at all.
    const struct {
        std::string Text;
        Lines Expected;
    } cases[] = {
        {"ab cd ef", {"ab cd ef"}},
        {"hello world", {"hello", "world"}},
        {"aaaa    bbbbbb", {"aaaa", "bbbbbb"}},
        {"abcdefghijkl", {"abcdefghijkl"}},
        {"one two three four", {"one two", "three four"}},
        {"a\nb", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"hello world\nx", {"hello", "world", "x"}},
        {"", {}},
    };
    // Reused for all cases, so LayoutText has to replace what the previous case left in it.
    std::vector<TextLine> lines;
    for (const auto& test : cases) {
        UiGeometry::LayoutText(test.Text, Rect(0, 0, 100, 60), TextAlignment::UpperLeft, 20.0f, FakeMeasure,
                               lines);
        EXPECT_EQ(LineTexts(test.Text, lines), test.Expected) << test.Text;
        for (const TextLine& line : lines) {
            // The width covers just the bytes kept in the line, without the spaces dropped at a
            // break.
            EXPECT_FLOAT_EQ(line.Width, 10.0f * static_cast<float>(line.Length)) << test.Text;
        }
    }
}

// Positions are the lower-left corners of 20-high lines. The rect's top is at 80, so an upper
// block starts at 60. The block is 40 high, which leaves 10 above it when centred and puts the
// first line at 50, and a lower block has its second line at 20 and its first at 40. Lines are
// aligned by their own widths: centred, the first is at 10 + (100 - 30) / 2 = 45 and the second at
// 10 + (100 - 20) / 2 = 50.
TEST(UiGeometryText, PlacesTheBlockByEachOfTheNineAlignments) {
    // A 30-wide line and a 20-wide one, 20 apart, in a 100 × 60 rect at (10, 20).
    const struct {
        TextAlignment Alignment;
        Vector2 First;
        float SecondX;
    } cases[] = {
        {TextAlignment::UpperLeft, {10, 60}, 10},    {TextAlignment::UpperCenter, {45, 60}, 50},
        {TextAlignment::UpperRight, {80, 60}, 90},   {TextAlignment::MiddleLeft, {10, 50}, 10},
        {TextAlignment::MiddleCenter, {45, 50}, 50}, {TextAlignment::MiddleRight, {80, 50}, 90},
        {TextAlignment::LowerLeft, {10, 40}, 10},    {TextAlignment::LowerCenter, {45, 40}, 50},
        {TextAlignment::LowerRight, {80, 40}, 90},
    };
    std::vector<TextLine> lines;
    for (const auto& test : cases) {
        UiGeometry::LayoutText("abc\nde", Rect(10, 20, 100, 60), test.Alignment, 20.0f, FakeMeasure, lines);
        // Guards the two index accesses below.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].Position, test.First) << static_cast<int>(test.Alignment);
        EXPECT_EQ(lines[1].Position, (Vector2{test.SecondX, test.First.y - 20}))
            << static_cast<int>(test.Alignment);
    }
}

} // namespace
} // namespace RampartTests
