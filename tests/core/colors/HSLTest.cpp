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

} // namespace
} // namespace Rampart::Core::Colors
