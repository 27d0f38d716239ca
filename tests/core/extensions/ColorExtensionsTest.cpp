/*
 * Checks colour blending, random colour making with a scripted source, and conversion to the HSV
 * and HSL records.
 */
#include "core/extensions/ColorExtensions.h"

#include "engine/time/ScriptedRandom.h"
#include "tests/engine/math/MathExpectations.h"

#include <gtest/gtest.h>

namespace Mirel::Toolkit::Extensions {
namespace {

using Engine::Color;
using RampartTests::Near;

TEST(ColorExtensionsTest, LerpOutsideZeroToOneGivesAnEndUnchanged) {
    Color c1{0.1f, 0.2f, 0.3f, 0.4f};
    Color c2{0.9f, 0.8f, 0.7f, 0.25f};
    // Compared exactly, not with Near, because past either end the result must be that end colour
    // itself.
    EXPECT_EQ(ColorExtensions::Lerp(c1, c2, 1.5f), c2);
    EXPECT_EQ(ColorExtensions::Lerp(c1, c2, -0.5f), c1);
    EXPECT_TRUE(Near(ColorExtensions::Lerp(c1, c2, 0.5f), {0.5f, 0.5f, 0.5f, 0.325f}));
}

TEST(ColorExtensionsTest, RandomColorScalesASpherePointAndClampsIt) {
    // z = 0.1 and a turn of 0 put the point at (sqrt(0.99), 0, 0.1).
    Engine::ScriptedRandom random({}, {0.1f, 0.0f});
    Engine::Random::SetSource(&random);
    Color color = ColorExtensions::MakeRandomColor(0.2f);
    // The source is a local object, so it is taken out of the global slot before the checks and
    // before it goes out of scope.
    Engine::Random::SetSource(nullptr);
    // Each channel equals the point's coordinate plus 0.2: about 0.995 + 0.2 is cut to 1, 0 gives
    // 0.2, and 0.1 gives 0.3.
    EXPECT_TRUE(Near(color, {1.0f, 0.2f, 0.3f, 1.0f}));
    EXPECT_EQ(random.RemainingFloats(), 0);
}

TEST(ColorExtensionsTest, ConversionsGoThroughTheColourRecords) {
    Rampart::Core::Colors::HSV hsv = ColorExtensions::ToHsv(Color::Blue());
    EXPECT_FLOAT_EQ(hsv.Hue(), 240.0f);
    Rampart::Core::Colors::HSL hsl = ColorExtensions::ToHsl(Color::Red());
    EXPECT_FLOAT_EQ(hsl.L, 0.5f);
}

} // namespace
} // namespace Mirel::Toolkit::Extensions
