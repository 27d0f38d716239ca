#include "engine/platform/Letterbox.h"

#include <gtest/gtest.h>

#include <ostream>

namespace Engine {

void PrintTo(const PictureRect& rect, std::ostream* out) {
    *out << "{" << rect.X << ", " << rect.Y << ", " << rect.Width << " x " << rect.Height << "}";
}

namespace {

struct FitCase {
    const char* Name;
    int DrawableWidth;
    int DrawableHeight;
    PictureRect Expected;
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, PlacesTheLargestCentredPortraitPicture) {
    const FitCase& test = GetParam();
    PictureRect picture = Letterbox::Fit(test.DrawableWidth, test.DrawableHeight);

    EXPECT_EQ(picture, test.Expected);
    // Whatever the shape, the picture stays inside the drawable area.
    EXPECT_GE(picture.X, 0);
    EXPECT_GE(picture.Y, 0);
    EXPECT_LE(picture.X + picture.Width, test.DrawableWidth < 0 ? 0 : test.DrawableWidth);
    EXPECT_LE(picture.Y + picture.Height, test.DrawableHeight < 0 ? 0 : test.DrawableHeight);
}

const FitCase FitCases[] = {
    {"Exact", 540, 960, {0, 0, 540, 960}},
    {"ExactReference", 1080, 1920, {0, 0, 1080, 1920}},
    // Bars left and right.
    {"Wide", 1920, 1080, {656, 0, 608, 1080}},
    {"Square", 1000, 1000, {218, 0, 563, 1000}},
    // Bars above and below.
    {"Tall", 540, 1200, {0, 120, 540, 960}},
    {"TallOdd", 900, 2000, {0, 200, 900, 1600}},
    // 607.5 rounds up; the spare pixel of the odd bar goes right.
    {"WideRounding", 1001, 1080, {196, 0, 608, 1080}},
    {"OnePixel", 1, 1, {0, 0, 1, 1}},
    {"OneRow", 100, 1, {49, 0, 1, 1}},
    {"OneColumn", 1, 100, {0, 49, 1, 2}},
    {"Minimised", 0, 0, {}},
    {"NoWidth", 0, 960, {}},
    {"NoHeight", 540, 0, {}},
    {"Negative", -5, 960, {}},
};

INSTANTIATE_TEST_SUITE_P(Letterbox, LetterboxFit, ::testing::ValuesIn(FitCases),
                         [](const auto& param) { return std::string(param.param.Name); });

struct PointCase {
    const char* Name;
    Letterbox::Surface Surface;
    Vector2 WindowPoint;
    Vector2 Expected;
    bool Inside;
};

class LetterboxPoint : public ::testing::TestWithParam<PointCase> {};

TEST_P(LetterboxPoint, MapsWindowPointsOntoThePicture) {
    const PointCase& test = GetParam();
    Letterbox::PicturePoint point = Letterbox::ToPicture(test.WindowPoint, test.Surface);

    EXPECT_EQ(point.Inside, test.Inside);
    EXPECT_FLOAT_EQ(point.Position.x, test.Expected.x);
    EXPECT_FLOAT_EQ(point.Position.y, test.Expected.y);
}

// 1920 × 1080 window: the picture is 608 × 1080 from x = 656.
constexpr Letterbox::Surface Wide{1920, 1080, 1920, 1080};
// 540 × 1200 window: the picture is 540 × 960 from y = 120 (bars 120 high).
constexpr Letterbox::Surface Tall{540, 1200, 540, 1200};
// A high-DPI 960 × 540 point window with a 1920 × 1080 pixel drawable area.
constexpr Letterbox::Surface WideRetina{960, 540, 1920, 1080};

const PointCase PointCases[] = {
    // y down in the window becomes y up in the picture.
    {"TopLeftOfExact", {540, 960, 540, 960}, {0, 0}, {0, 960}, true},
    {"BottomRightOfExact", {540, 960, 540, 960}, {540, 960}, {540, 0}, true},
    {"CentreOfWide", Wide, {960, 540}, {304, 540}, true},
    {"LeftEdgeOfPictureInWide", Wide, {656, 100}, {0, 980}, true},
    {"RightEdgeOfPictureInWide", Wide, {1264, 100}, {608, 980}, true},
    {"LeftBarClampsToEdge", Wide, {655, 100}, {0, 980}, false},
    {"RightBarClampsToEdge", Wide, {1900, 1080}, {608, 0}, false},
    {"TopBarClampsToTop", Tall, {100, 50}, {100, 960}, false},
    {"TopEdgeOfPictureInTall", Tall, {100, 120}, {100, 960}, true},
    {"BottomBarClampsToBottom", Tall, {100, 1150}, {100, 0}, false},
    {"JustAboveBottomBar", Tall, {100, 1079}, {100, 1}, true},
    // Points are doubled into pixels before the picture is measured.
    {"CentreOfRetina", WideRetina, {480, 270}, {304, 540}, true},
    {"RetinaPointInPicture", WideRetina, {400, 10}, {144, 1060}, true},
    {"RetinaLeftBar", WideRetina, {300, 10}, {0, 1060}, false},
    {"OutsideTheWindow", Wide, {-10, -10}, {0, 1080}, false},
    {"MinimisedWindow", {0, 0, 0, 0}, {10, 10}, {0, 0}, false},
};

INSTANTIATE_TEST_SUITE_P(Letterbox, LetterboxPoint, ::testing::ValuesIn(PointCases),
                         [](const auto& param) { return std::string(param.param.Name); });

} // namespace
} // namespace Engine
