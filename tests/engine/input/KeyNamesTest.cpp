/*
 * Checks that key names and KeyCode values convert both ways, and that text naming no key is
 * rejected.
 */
#include "engine/input/KeyNames.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(KeyNamesTest, EveryKeyReadsBackFromItsName) {
    // Starts at 1 to leave out None, whose name does not parse back.
    for (int value = 1; value < KeyCodeCount; ++value) {
        auto key = static_cast<KeyCode>(value);
        std::string_view name = KeyCodeName(key);
        std::optional<KeyCode> parsed = TryParseKeyCode(name);
        ASSERT_TRUE(parsed.has_value()) << name;
        EXPECT_EQ(*parsed, key) << name;
    }
    EXPECT_EQ(KeyCodeName(KeyCode::Return), "Return");
    EXPECT_EQ(KeyCodeName(KeyCode::LeftArrow), "LeftArrow");
}

TEST(KeyNamesTest, NamesNoKeyForNoneUnknownOrMiscased) {
    for (std::string_view name : {"None", "", "return", "Enter", " Space", "F13"}) {
        EXPECT_FALSE(TryParseKeyCode(name).has_value()) << name;
    }
    EXPECT_EQ(KeyCodeName(KeyCode::None), "None");
    // Three past the count matches no key, so the name falls back to "None" instead of failing.
    EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(KeyCodeCount + 3)), "None");
}

} // namespace
} // namespace Engine
