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
    HSV hsv(400, -0.5f, 2);
    EXPECT_EQ(hsv.Hue(), 360.0f);
    EXPECT_EQ(hsv.Saturation(), 0.0f);
    EXPECT_EQ(hsv.Value(), 1.0f);
    hsv.SetHue(-10);
    EXPECT_EQ(hsv.Hue(), 0.0f);
}

} // namespace
} // namespace Rampart::Core::Colors
