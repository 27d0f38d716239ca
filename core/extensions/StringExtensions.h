#pragma once
// `StringExtensions`: tests, counting, replacing and snipping on UTF-16 texts. A text
// view with no characters stands for both the empty and the absent (null) text. Errors
// as in StringBuilderExtensions.h.

#include <span>
#include <string>
#include <string_view>

namespace Rampart::Core::Extensions {

class StringExtensions {
public:
    static bool IsNullOrEmpty(std::u16string_view text) { return text.empty(); }
    static bool IsNullOrWhiteSpace(std::u16string_view text);
    static bool IsNotNullAndNotEmpty(std::u16string_view text) { return !IsNullOrEmpty(text); }
    static bool IsNotNullAndNotWhiteSpace(std::u16string_view text) { return !IsNullOrWhiteSpace(text); }

    // Non-overlapping occurrences from left to right; an empty substring is an invalid argument.
    static int CountInstancesOf(std::u16string_view source, std::u16string_view substring);
    static int CountInstancesOf(std::u16string_view source, char16_t c);

    // The text with the first occurrence of `search` at or after startIndex replaced, or
    // the text itself when there is none. An empty search is an invalid argument.
    static std::u16string ReplaceFirst(std::u16string_view text, std::u16string_view search,
                                       std::u16string_view replace, int startIndex = 0);
    // A copy in which every unit at or after startIndex that occurs in `search` is `replace`.
    static std::u16string ReplaceAny(std::u16string_view text, std::span<const char16_t> search,
                                     char16_t replace, int startIndex = 0);
    // The units from startIndex to endIndex inclusive, checked as StringBuilderExtensions::Snip.
    static std::u16string Snip(std::u16string_view text, int startIndex, int endIndex);
};

} // namespace Rampart::Core::Extensions
