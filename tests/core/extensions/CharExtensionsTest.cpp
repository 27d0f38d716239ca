/*
 * Checks the white-space tests, the case-insensitive comparison and the locale-independent case
 * mapping on single UTF-16 units.
 */
#include "core/extensions/CharExtensions.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace Rampart::Core::Extensions {
namespace {

TEST(CharExtensionsTest, WhiteSpaceIsUnicodesAndTheZeroWidthSpaceIsExtra) {
    // Looping over a std::u16string leaves out the terminating null that a bare literal would
    // include. The cast makes a failure print the character's number.
    for (char16_t c : std::u16string(u" \t\n\r\v\f\u0085\u00A0\u2003\u3000")) {
        EXPECT_TRUE(CharExtensions::IsWhitespace(c)) << static_cast<int>(c);
    }
    for (char16_t c : std::u16string(u"a0_\u200B\uFEFF")) {
        EXPECT_FALSE(CharExtensions::IsWhitespace(c)) << static_cast<int>(c);
    }
    EXPECT_TRUE(CharExtensions::IsWhitespaceOrNonBreakingSpace(u'\u200B'));
    EXPECT_TRUE(CharExtensions::IsWhitespaceOrNonBreakingSpace(u' '));
    EXPECT_FALSE(CharExtensions::IsWhitespaceOrNonBreakingSpace(u'x'));
}

TEST(CharExtensionsTest, CaseInsensitiveComparisonCoversLatinCyrillicAndGreek) {
    struct Case {
        char16_t A;
        char16_t B;
        bool Equal;
    };
    const Case cases[] = {
        {u'a', u'A', true},           {u'é', u'É', true},
        {u'ж', u'Ж', true},           {u'ω', u'Ω', true},
        {u'a', u'b', false},          {u'1', u'1', true},
        {u'\u4E2D', u'\u4E2D', true}, {static_cast<char16_t>(0xD83D), static_cast<char16_t>(0xD83D), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharExtensions::EqualsCaseInsensitive(c.A, c.B), c.Equal)
            << static_cast<int>(c.A) << " vs " << static_cast<int>(c.B);
    }
}

TEST(CharExtensionsTest, InvariantCaseIgnoresTheProcessLocale) {
    // The classic "C" locale knows ASCII letters only; the invariant mapping knows more.
    std::string previous = std::setlocale(LC_ALL, nullptr);
    // The old locale name was copied first, since this call may overwrite the text that setlocale
    // returned.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(CharExtensions::ToLowerInvariant(u'Ä'), u'ä');
    EXPECT_EQ(CharExtensions::ToUpperInvariant(u'я'), u'Я');
    EXPECT_EQ(CharExtensions::ToUpperInvariant(u'i'), u'I');
    // The locale belongs to the whole process, so it is put back for later tests. The checks above
    // are EXPECT, so a failed one still reaches this line.
    std::setlocale(LC_ALL, previous.c_str());
}

} // namespace
} // namespace Rampart::Core::Extensions
