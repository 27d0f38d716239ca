/*
 * Covers the string helpers that return a new value and leave the source text as it was. The cases
 * deal with emptiness tests, counting, replacing and cutting out a range, with exceptions for an
 * empty search text and for an end index past the text.
 */
#include "core/extensions/StringExtensions.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

namespace Rampart::Core::Extensions {
namespace {

TEST(StringExtensionsTest, NullEmptyAndWhiteSpaceTests) {
    struct Case {
        std::u16string_view Text;
        bool Empty;
        bool WhiteSpace;
    };
    // A default-constructed view has a null data pointer and u"" has a valid one; both must count
    // as empty. The third row includes U+3000, the ideographic space, so the whitespace test has
    // to go beyond ASCII.
    const Case cases[] = {
        {{}, true, true}, {u"", true, true}, {u" \u3000\t", false, true}, {u" a ", false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(StringExtensions::IsNullOrEmpty(c.Text), c.Empty);
        EXPECT_EQ(StringExtensions::IsNotNullAndNotEmpty(c.Text), !c.Empty);
        EXPECT_EQ(StringExtensions::IsNullOrWhiteSpace(c.Text), c.WhiteSpace);
        EXPECT_EQ(StringExtensions::IsNotNullAndNotWhiteSpace(c.Text), !c.WhiteSpace);
    }
}

TEST(StringExtensionsTest, CountsNonOverlappingOccurrencesAndRefusesAnEmptySubstring) {
    EXPECT_EQ(StringExtensions::CountInstancesOf(u"aaaa", u"aa"), 2);
    EXPECT_EQ(StringExtensions::CountInstancesOf(u"the cat sat", u"at"), 2);
    EXPECT_EQ(StringExtensions::CountInstancesOf(u"the cat sat", u't'), 3);
    EXPECT_THROW(StringExtensions::CountInstancesOf(u"abc", u""), std::invalid_argument);
}

TEST(StringExtensionsTest, ReplacingLeavesTheSourceAlone) {
    std::u16string source = u"a.b.c";
    EXPECT_EQ(StringExtensions::ReplaceFirst(source, u".", u"::"), u"a::b.c");
    // Starting at 2 passes over the dot at 1, so the one at 3 is replaced. The result starts from
    // the untouched source, not from the "a::b.c" returned above.
    EXPECT_EQ(StringExtensions::ReplaceFirst(source, u".", u"::", 2), u"a.b::c");
    EXPECT_EQ(StringExtensions::ReplaceFirst(source, u"x", u"y"), source);
    // From index 2 on, the dot at 3 and the c at 4 both match the set; the dot at 1 stays.
    EXPECT_EQ(StringExtensions::ReplaceAny(source, std::array<char16_t, 2>{u'.', u'c'}, u'_', 2), u"a.b__");
    EXPECT_EQ(source, u"a.b.c");
    EXPECT_THROW(StringExtensions::ReplaceFirst(source, u"", u"y"), std::invalid_argument);
}

TEST(StringExtensionsTest, SnipUsesTheBufferChecks) {
    EXPECT_EQ(StringExtensions::Snip(u"abc", 1, 1), u"b");
    try {
        // The last valid index is 2, so the start passes its checks and the end is one too far,
        // which decides the message.
        StringExtensions::Snip(u"abc", 2, 3);
        ADD_FAILURE() << "an end past the text must fail";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "endIndex is outside the range of the string!");
    }
}

} // namespace
} // namespace Rampart::Core::Extensions
