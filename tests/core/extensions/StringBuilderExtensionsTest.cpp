/*
 * Pins down the text buffer helpers on UTF-16 strings: searching, counting, replacing, trimming,
 * cutting and chained inserts. Most of the editing helpers change the string they are given and
 * also return the result, so later expectations in a test often build on the text left by earlier
 * ones, and their order matters. Refused arguments are checked by exception type, in places also
 * by exact message, and the text must be unchanged afterwards.
 */
#include "core/extensions/StringBuilderExtensions.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Rampart::Core::Extensions {
namespace {

using SB = StringBuilderExtensions;

TEST(StringBuilderExtensionsTest, IndexOfFindsFromTheStartIndex) {
    std::u16string text = u"Hello World";
    // The indexes are H0 e1 l2 l3 o4, the space at 5, W6 o7 r8 l9 d10. Starting at 5 therefore
    // skips the first o and finds the one at 7.
    EXPECT_EQ(SB::IndexOf(text, u'o'), 4);
    EXPECT_EQ(SB::IndexOf(text, u'o', 5), 7);
    EXPECT_EQ(SB::IndexOf(text, u'W', 0, false), 6);
    // The last argument chooses whether case is ignored: a small w is not found with false and is
    // found at 6 with true.
    EXPECT_EQ(SB::IndexOf(text, u'w', 0, false), -1);
    EXPECT_EQ(SB::IndexOf(text, u'w', 0, true), 6);
    EXPECT_EQ(SB::IndexOf(text, u"WORLD", 0, true), 6);
    // World begins at 6, so a search from 7 misses it even though part of the word still lies
    // ahead. On the next line a match on the very last character still counts.
    EXPECT_EQ(SB::IndexOf(text, u"World", 7), -1);
    EXPECT_EQ(SB::IndexOf(text, u"d", 10), 10);
    EXPECT_EQ(SB::IndexOf(text, u'o', 50), -1) << "past the end finds nothing";
    EXPECT_EQ(SB::IndexOfWhitespace(text), 5);
    EXPECT_EQ(SB::IndexOfWhitespace(text, 6), -1);
}

TEST(StringBuilderExtensionsTest, CountInstancesDoesNotOverlap) {
    EXPECT_EQ(SB::CountInstancesOf(u"abab", u"ab"), 2);
    // The count goes on behind a match, not one character after its start: "aaaa" matches at 0 and
    // 2, giving 2, where overlapping matches would give 3.
    EXPECT_EQ(SB::CountInstancesOf(u"aaaa", u"aa"), 2);
    EXPECT_EQ(SB::CountInstancesOf(u"aaa", u"aa"), 1);
    EXPECT_EQ(SB::CountInstancesOf(u"", u"a"), 0);
}

TEST(StringBuilderExtensionsTest, EmptySearchTextsAndNegativeStartsAreRefused) {
    std::u16string text = u"abc";
    // An empty search text would match at any position, so there is no useful count or place to
    // report, and the call throws instead.
    EXPECT_THROW(SB::CountInstancesOf(text, u""), std::invalid_argument);
    EXPECT_THROW(SB::IndexOf(text, std::u16string_view()), std::invalid_argument);
    EXPECT_THROW(SB::ReplaceFirst(text, u"", u"x"), std::invalid_argument);
    EXPECT_THROW(SB::IndexOf(text, u'a', -1), std::out_of_range);
    EXPECT_THROW(SB::ReplaceAny(text, std::array<char16_t, 1>{u'a'}, u'x', -2), std::out_of_range);
    EXPECT_EQ(text, u"abc") << "a refused call changes nothing";
}

TEST(StringBuilderExtensionsTest, ReplaceFirstReportsWhereItReplaced) {
    std::u16string text = u"one two one";
    // A start value that no call below can report, so it shows that the position is written both
    // on success and on failure.
    int at = 99;
    // Starting at 1 passes over the match at 0, so the second "one", at 8, is replaced.
    SB::ReplaceFirst(text, u"one", u"1", &at, 1);
    EXPECT_EQ(text, u"one two 1");
    EXPECT_EQ(at, 8);
    SB::ReplaceFirst(text, u"three", u"3", &at);
    EXPECT_EQ(text, u"one two 1");
    EXPECT_EQ(at, -1);
    // An empty replacement is allowed and removes the match: 9 characters less 3 leaves 6.
    EXPECT_EQ(SB::ReplaceFirst(text, u"one", u"").size(), 6u);

    std::u16string chars = u"a-b_c-d";
    // The hyphen at index 1 lies before the start index 2 and stays; those at 3 and 5 become
    // spaces.
    SB::ReplaceAny(chars, std::array<char16_t, 2>{u'-', u'_'}, u' ', 2);
    EXPECT_EQ(chars, u"a-b c d");
}

TEST(StringBuilderExtensionsTest, TrimsRemovalsAndPrefixes) {
    std::u16string text = u"xxabcxx";
    EXPECT_EQ(SB::Trim(text, u'x'), u"abc");
    std::u16string mixed = u"-_a_b-_";
    // The trim edits mixed in place, so the TrimEnd below starts from "a_b-_". The underscore
    // between a and b stays, because trimming stops at the first character not in the set.
    EXPECT_EQ(SB::TrimStart(mixed, std::array<char16_t, 2>{u'-', u'_'}), u"a_b-_");
    EXPECT_EQ(SB::TrimEnd(mixed, std::array<char16_t, 2>{u'-', u'_'}), u"a_b");
    std::u16string all = u"xxx";
    EXPECT_EQ(SB::Trim(all, u'x'), u"");

    std::u16string word = u"abcdef";
    // The removals add up on the same word: "abcdef" becomes "cdef", then "cde". Three characters
    // are left when the call below asks for four.
    EXPECT_EQ(SB::RemoveCharactersAtStart(word, 2), u"cdef");
    EXPECT_EQ(SB::RemoveCharactersAtEnd(word, 1), u"cde");
    // The message is part of what is checked, hence a try block with ADD_FAILURE for the case
    // where nothing is thrown.
    try {
        SB::RemoveCharactersAtEnd(word, 4);
        ADD_FAILURE() << "removing more than the length must fail";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "characterCount is greater than the length of the builder");
    }
    try {
        SB::RemoveCharactersAtStart(word, -1);
        ADD_FAILURE() << "a negative count must fail";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "characterCount cannot be less than 0");
    }
    EXPECT_EQ(word, u"cde");

    EXPECT_TRUE(SB::StartsWith(word, u'c'));
    // An empty text has no first character to compare, so the answer is false; an empty prefix, in
    // contrast, starts any text.
    EXPECT_FALSE(SB::StartsWith(std::u16string(), u'c'));
    EXPECT_TRUE(SB::StartsWith(word, u""));
    EXPECT_TRUE(SB::StartsWith(word, u"cd"));
    EXPECT_FALSE(SB::StartsWith(word, u"cdef"));
    EXPECT_EQ(SB::Prepend(word, u">"), u">cde");
}

TEST(StringBuilderExtensionsTest, SnipChecksInOrderWithItsMessages) {
    std::u16string text = u"abc";
    // Both indexes are inclusive, so 1 to 1 is one character. The second call still sees the whole
    // "abc", since Snip returns a piece and leaves its source as it was.
    EXPECT_EQ(SB::Snip(text, 1, 1), u"b");
    EXPECT_EQ(SB::Snip(text, 0, 2), u"abc");
    struct Case {
        int Start;
        int End;
        const char* Message;
        bool IsRange;
    };
    // Several rows break more than one rule, which fixes the order of the checks. With -1 and -1
    // the start is reported first; with 0 and -1 the negative end comes before "end less than
    // start"; with 3 and 4 on a text of length 3 the start is again named before the end.
    const Case cases[] = {
        {-1, -1, "startIndex must not be less than 0", false},
        {0, -1, "endIndex must not be less than 0", false},
        {2, 1, "endIndex must not be less than startIndex", false},
        {3, 4, "startIndex is outside the range of the string!", true},
        {2, 3, "endIndex is outside the range of the string!", true},
    };
    for (const Case& c : cases) {
        try {
            SB::Snip(text, c.Start, c.End);
            ADD_FAILURE() << c.Start << ".." << c.End << " must fail";
        } catch (const std::out_of_range& error) {
            // The two exception types are siblings under std::logic_error, so neither handler can
            // catch the other's case, and IsRange tells which one is expected.
            EXPECT_TRUE(c.IsRange) << c.Message;
            EXPECT_STREQ(error.what(), c.Message);
        } catch (const std::invalid_argument& error) {
            EXPECT_FALSE(c.IsRange) << c.Message;
            EXPECT_STREQ(error.what(), c.Message);
        }
    }
}

TEST(StringBuilderExtensionsTest, ChainsInsertOneAfterAnother) {
    std::u16string text = u"[]";
    const std::array<std::u16string_view, 3> parts{u"a", u"bc", u"d"};
    int end = 0;
    // Each part goes in behind the one before; inserting them all at index 1 would give "[dbca]".
    // The index reported is the one after the last inserted character: 1 + 1 + 2 + 1 = 5.
    SB::InsertChain(text, 1, end, parts);
    EXPECT_EQ(text, u"[abcd]");
    EXPECT_EQ(end, 5);
    // Here end is overwritten, not added to: four characters were put at the front, so it becomes
    // 4.
    SB::PrependChain(text, end, parts);
    EXPECT_EQ(text, u"abcd[abcd]");
    EXPECT_EQ(end, 4);
    SB::AppendChain(text, parts);
    EXPECT_EQ(text, u"abcd[abcd]abcd");
    EXPECT_THROW(SB::InsertChain(text, 99, parts), std::out_of_range);
}

TEST(StringBuilderExtensionsTest, EmptinessTests) {
    std::u16string empty;
    EXPECT_TRUE(SB::IsEmpty(empty));
    EXPECT_TRUE(SB::IsEmptyOrWhitespace(empty));
    // Empty text counts as "empty or whitespace" but not as made up of one character, so the two
    // tests differ on it.
    EXPECT_FALSE(SB::IsExclusively(empty, u'a'));
    EXPECT_TRUE(SB::IsEmptyOrWhitespace(u" \t "));
    EXPECT_TRUE(SB::IsExclusively(u"aaa", u'a'));
    EXPECT_FALSE(SB::IsExclusively(u"aab", u'a'));
    EXPECT_TRUE(SB::IsNotEmpty(u"a"));
}

} // namespace
} // namespace Rampart::Core::Extensions
