/*
 * Checks the conversion between RGB colours and hue, saturation and lightness, in both directions
 * and then as a round trip. Hue runs from 0 to 1 for a full turn, so green is a third and blue two
 * thirds. Tables of known colours cover each direction, and greys get a test of their own because
 * their hue is undefined.
 */
#include "core/colors/HSL.h"

#include <gtest/gtest.h>

namespace Rampart::Core::Colors {
namespace {

using Engine::Color;

TEST(HSLTest, FromColorGivesHueAsAFractionOfATurn) {
    struct Case {
        Color Given;
        float H;
        float S;
        float L;
    };
    // For {1, 0, 0.5} the spread is 1 and red is the largest channel, so the hue is (0 - 0.5) / 6
    // = -1/12, which wraps to 11/12. For {0.75, 0.25, 0.25} the lightness is 0.5 and the
    // saturation 0.5 / 1 = 0.5.
    const Case cases[] = {
        {Color::Red(), 0, 1, 0.5f},
        {Color::White(), 0, 0, 1},
        {Color::Green(), 1.0f / 3.0f, 1, 0.5f},
        {Color::Blue(), 2.0f / 3.0f, 1, 0.5f},
        {{1, 0, 0.5f, 1}, 11.0f / 12.0f, 1, 0.5f},
        {{0.75f, 0.25f, 0.25f, 1}, 0, 0.5f, 0.5f},
        {{0.2f, 0.2f, 0.2f, 1}, 0, 0, 0.2f},
        // Channels past 1 (a bright tint) must not divide by a zero denominator.
        {{1.5f, 0.5f, 0.5f, 1}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        HSL hsl = HSL::FromColor(c.Given);
        EXPECT_FLOAT_EQ(hsl.H, c.H) << c.Given.r << ", " << c.Given.g << ", " << c.Given.b;
        EXPECT_FLOAT_EQ(hsl.S, c.S) << c.Given.r << ", " << c.Given.g << ", " << c.Given.b;
        EXPECT_FLOAT_EQ(hsl.L, c.L) << c.Given.r << ", " << c.Given.g << ", " << c.Given.b;
    }
}

TEST(HSLTest, ToColorGivesOpaqueColours) {
    struct Case {
        HSL Given;
        Color Expected;
    };
    // In the last case the spread is (1 - |2 * 0.75 - 1|) * 0.5 = 0.25, laid evenly around 0.75:
    // red gets 0.875, the others 0.625.
    const Case cases[] = {
        {{0, 1, 0.5f}, Color::Red()},
        {{1.0f / 3.0f, 1, 0.5f}, Color::Green()},
        {{2.0f / 3.0f, 1, 0.5f}, Color::Blue()},
        {{0, 0, 0.3f}, {0.3f, 0.3f, 0.3f, 1}},
        {{0, 0.5f, 0.75f}, {0.875f, 0.625f, 0.625f, 1}},
    };
    for (const Case& c : cases) {
        Color color = c.Given.ToColor();
        EXPECT_NEAR(color.r, c.Expected.r, 1e-6f) << c.Given.H << ", " << c.Given.S << ", " << c.Given.L;
        EXPECT_NEAR(color.g, c.Expected.g, 1e-6f) << c.Given.H << ", " << c.Given.S << ", " << c.Given.L;
        EXPECT_NEAR(color.b, c.Expected.b, 1e-6f) << c.Given.H << ", " << c.Given.S << ", " << c.Given.L;
        EXPECT_EQ(color.a, 1.0f);
    }
}

// Equal channels have a spread of 0, so hue would be 0 / 0. Black and white also bring the
// saturation's denominator to 0, which is why both ends are in the list.
TEST(HSLTest, GreysNeverGiveNaN) {
    for (float level : {0.0f, 0.1f, 0.5f, 0.9f, 1.0f}) {
        HSL hsl = HSL::FromColor({level, level, level, 1});
        EXPECT_EQ(hsl.H, 0.0f) << level;
        EXPECT_EQ(hsl.S, 0.0f) << level;
        Color back = hsl.ToColor();
        EXPECT_FLOAT_EQ(back.r, level);
        EXPECT_FLOAT_EQ(back.b, level);
    }
}

TEST(HSLTest, RoundTripKeepsTheColour) {
    const Color colors[] = {{0.9f, 0.2f, 0.4f, 1}, {0.1f, 0.7f, 0.3f, 1}, {0.25f, 0.5f, 0.75f, 1}};
    for (const Color& given : colors) {
        Color back = HSL::FromColor(given).ToColor();
        EXPECT_NEAR(back.r, given.r, 1e-5f);
        EXPECT_NEAR(back.g, given.g, 1e-5f);
        EXPECT_NEAR(back.b, given.b, 1e-5f);
    }
}

} // namespace
} // namespace Rampart::Core::Colors
