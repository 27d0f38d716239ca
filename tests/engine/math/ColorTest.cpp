/*
 * Checks blending of colours with and without clamping, and their JSON form as a field of a
 * record.
 */
#include "engine/math/Color.h"

#include "engine/json/Json.h"
#include "tests/engine/math/MathExpectations.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using RampartTests::Near;

TEST(ColorTest, LerpBlendsAllFourChannelsAndClamps) {
    Color from{0, 0, 0, 0};
    Color to{1, 0.5f, 0.25f, 1};
    EXPECT_TRUE(Near(Color::Lerp(from, to, 0.5f), {0.5f, 0.25f, 0.125f, 0.5f}));
    // A factor of 2 is clamped to 1 and must give the end colour exactly; unclamped it overshoots,
    // so red reaches 2.
    EXPECT_EQ(Color::Lerp(from, to, 2.0f), to);
    EXPECT_TRUE(Near(Color::LerpUnclamped(from, to, 2.0f), {2, 1, 0.5f, 2}));
    EXPECT_EQ(Color::Red().WithAlpha(0.5f), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(Color::Clear().a, 0.0f);
    EXPECT_EQ(Color::Black().a, 1.0f);
}

struct Tinted {
    // White rather than a zero colour, so that a channel missing from the JSON shows up as 1.
    Color Tint = Color::White();
    static constexpr auto Fields() { return std::make_tuple(Field("Tint", &Tinted::Tint)); }
};

TEST(ColorTest, ReadsAndWritesAsAJsonObjectOfFourChannels) {
    Tinted written{Color(0.5f, 0.25f, 1.0f, 0.75f)};
    std::string text = Json::Write(written, false);
    EXPECT_EQ(text, R"({"Tint":{"r":0.5,"g":0.25,"b":1.0,"a":0.75}})");
    Tinted read = Json::Parse<Tinted>(text, "tint.json");
    EXPECT_EQ(read.Tint, written.Tint);
    // Red alone is given and becomes 0; green, blue and alpha stay at 1.
    Tinted partial = Json::Parse<Tinted>(R"({"Tint":{"r":0.0}})", "tint.json");
    EXPECT_EQ(partial.Tint, Color(0.0f, 1.0f, 1.0f, 1.0f)) << "unmentioned channels keep the field's default";
}

} // namespace
} // namespace Engine
