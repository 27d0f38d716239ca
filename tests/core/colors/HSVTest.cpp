/*
 * Checks the conversion between RGB colours and hue, saturation and value, where hue is in degrees
 * from 0 to 360 and the other two run from 0 to 1. Tables cover both directions, and separate
 * tests pin the clamping of out-of-range input and the handling of greys.
 */
#include "core/colors/HSV.h"

#include <gtest/gtest.h>

namespace Rampart::Core::Colors {
namespace {

using Engine::Color;

TEST(HSVTest, FromColorGivesHueInDegreesAndSaturationAndValue) {
    struct Case {
        Color Given;
        float Hue;
        float Saturation;
        float Value;
    };
    // For {1, 0, 0.5} the hue is 60 * (0 - 0.5) / 1 = -30, which wraps to 330. Black has a largest
    // channel of 0, so its saturation has to be set to 0 without dividing.
    const Case cases[] = {
        {Color::Blue(), 240, 1, 1},
        {Color::Red(), 0, 1, 1},
        {Color::Green(), 120, 1, 1},
        {Color::Magenta(), 300, 1, 1},
        {{1, 0, 0.5f, 1}, 330, 1, 1},
        {{0.5f, 0.25f, 0.25f, 1}, 0, 0.5f, 0.5f},
        {Color::Black(), 0, 0, 0},
        // A grey has no hue: 0, not the NaN of a zero spread.
        {{0.4f, 0.4f, 0.4f, 1}, 0, 0, 0.4f},
    };
    for (const Case& c : cases) {
        HSV hsv = HSV::FromColor(c.Given);
        EXPECT_FLOAT_EQ(hsv.Hue(), c.Hue) << c.Given.r << ", " << c.Given.g << ", " << c.Given.b;
        EXPECT_FLOAT_EQ(hsv.Saturation(), c.Saturation)
            << c.Given.r << ", " << c.Given.g << ", " << c.Given.b;
        EXPECT_FLOAT_EQ(hsv.Value(), c.Value) << c.Given.r << ", " << c.Given.g << ", " << c.Given.b;
    }
}

TEST(HSVTest, SettersClampToTheirRanges) {
    // Hue is clamped and not wrapped: 400 becomes 360, not 40, and -10 becomes 0, not 350.
    HSV hsv(400, -0.5f, 2);
    EXPECT_EQ(hsv.Hue(), 360.0f);
    EXPECT_EQ(hsv.Saturation(), 0.0f);
    EXPECT_EQ(hsv.Value(), 1.0f);
    hsv.SetHue(-10);
    EXPECT_EQ(hsv.Hue(), 0.0f);
}

TEST(HSVTest, GetColorCoversEverySectorAndAHueOf360) {
    struct Case {
        float Hue;
        Color Expected;
    };
    // A hue of 360 is expected to give magenta, the colour of 300, and not the red of 0. A hue of
    // 330 lies halfway through the last sector, so blue has fallen to 0.5.
    const Case cases[] = {
        {0, Color::Red()},    {60, {1, 1, 0, 1}},      {120, Color::Green()},  {180, Color::Cyan()},
        {240, Color::Blue()}, {300, Color::Magenta()}, {330, {1, 0, 0.5f, 1}}, {360, Color::Magenta()},
    };
    for (const Case& c : cases) {
        Color color = HSV(c.Hue, 1, 1).GetColor();
        EXPECT_NEAR(color.r, c.Expected.r, 1e-6f) << c.Hue;
        EXPECT_NEAR(color.g, c.Expected.g, 1e-6f) << c.Hue;
        EXPECT_NEAR(color.b, c.Expected.b, 1e-6f) << c.Hue;
        EXPECT_EQ(color.a, 1.0f);
    }
}

TEST(HSVTest, GreyRoundTripsWithoutNaN) {
    HSV hsv = HSV::FromColor({0.6f, 0.6f, 0.6f, 1});
    Color back = hsv.GetColor();
    EXPECT_FLOAT_EQ(back.r, 0.6f);
    EXPECT_FLOAT_EQ(back.g, 0.6f);
    EXPECT_FLOAT_EQ(back.b, 0.6f);
}

} // namespace
} // namespace Rampart::Core::Colors
