#pragma once
// `StringBuilderExtensions`: searching, replacing, trimming and chained inserts on a
// growable UTF-16 text buffer (std::u16string). Indexes count 16-bit units from 0.
// Operations that change the buffer return it, for chaining.
//
// Failures raise: std::invalid_argument for a bad argument (an empty search text, a
// negative count), std::out_of_range for an index outside the text. A start index past
// the end finds nothing; a negative one is outside the text.

#include <span>
#include <string>
#include <string_view>

namespace Rampart::Core::Extensions {

class StringBuilderExtensions {
public:
    using Buffer = std::u16string;

    // Index of the first match at or after startIndex, or -1. With ignoreCase both sides
    // are compared in invariant lower case. An empty `find` is an invalid argument.
    static int IndexOf(const Buffer& buffer, char16_t find, int startIndex = 0, bool ignoreCase = false);
    static int IndexOf(const Buffer& buffer, std::u16string_view find, int startIndex = 0,
                       bool ignoreCase = false);
    static int IndexOfWhitespace(const Buffer& buffer, int startIndex = 0);
    // Non-overlapping occurrences, case-sensitive, searching on after each one found.
    static int CountInstancesOf(const Buffer& buffer, std::u16string_view find);

    // Replaces the first occurrence of `search` at or after startIndex (case-sensitive);
    // `*indexOfReplacementStart` (when given) is where it was, or -1 when it was not
    // found (and nothing changed).
    static Buffer& ReplaceFirst(Buffer& buffer, std::u16string_view search, std::u16string_view replace,
                                int startIndex = 0);
    static Buffer& ReplaceFirst(Buffer& buffer, std::u16string_view search, std::u16string_view replace,
                                int* indexOfReplacementStart, int startIndex = 0);
    // Every unit at or after startIndex that occurs in `search` becomes `replace`.
    static Buffer& ReplaceAny(Buffer& buffer, std::span<const char16_t> search, char16_t replace,
                              int startIndex = 0);
    static Buffer& Prepend(Buffer& buffer, std::u16string_view value);

    static Buffer& TrimStart(Buffer& buffer, char16_t c);
    static Buffer& TrimStart(Buffer& buffer, std::span<const char16_t> characters);
    static Buffer& TrimEnd(Buffer& buffer, char16_t c);
    static Buffer& TrimEnd(Buffer& buffer, std::span<const char16_t> characters);
    // TrimEnd, then TrimStart.
    static Buffer& Trim(Buffer& buffer, char16_t c);
    static Buffer& Trim(Buffer& buffer, std::span<const char16_t> characters);

    // Invalid argument "characterCount is greater than the length of the builder" when
    // characterCount > length, else "characterCount cannot be less than 0" when negative.
    static Buffer& RemoveCharactersAtStart(Buffer& buffer, int characterCount);
    static Buffer& RemoveCharactersAtEnd(Buffer& buffer, int characterCount);

    static bool StartsWith(const Buffer& buffer, char16_t c);
    // True for an empty `text`; false when the buffer is shorter.
    static bool StartsWith(const Buffer& buffer, std::u16string_view text);

    // The units from startIndex to endIndex inclusive. Checked in this order: startIndex
    // < 0, endIndex < 0, endIndex < startIndex (invalid arguments), then startIndex and
    // endIndex within the text (out of range).
    static std::u16string Snip(const Buffer& buffer, int startIndex, int endIndex);

    // Inserts the texts one after the other from `index` (0..length, else out of range);
    // `insertionEndIndex` is the index just after the last inserted unit.
    static Buffer& InsertChain(Buffer& buffer, int index, std::span<const std::u16string_view> elements);
    static Buffer& InsertChain(Buffer& buffer, int index, int& insertionEndIndex,
                               std::span<const std::u16string_view> elements);
    static Buffer& PrependChain(Buffer& buffer, std::span<const std::u16string_view> elements);
    static Buffer& PrependChain(Buffer& buffer, int& insertionEndIndex,
                                std::span<const std::u16string_view> elements);
    static Buffer& AppendChain(Buffer& buffer, std::span<const std::u16string_view> elements);

    static bool IsEmpty(const Buffer& buffer) { return buffer.empty(); }
    static bool IsNotEmpty(const Buffer& buffer) { return !buffer.empty(); }
    // True when empty or all white space.
    static bool IsEmptyOrWhitespace(const Buffer& buffer);
    // False when empty; else whether every unit is `target`.
    static bool IsExclusively(const Buffer& buffer, char16_t target);
};

} // namespace Rampart::Core::Extensions
