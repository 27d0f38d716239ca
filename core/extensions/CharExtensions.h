#pragma once
// `CharExtensions`: tests on one 16-bit text unit (char16_t; texts here are UTF-16).
// Case conversion is the invariant simple mapping of one unit to one unit (Unicode's
// table, whatever the machine's locale); surrogate halves map to themselves.

namespace Rampart::Core::Extensions {

class CharExtensions {
public:
    // Unicode white space: tab to carriage return, U+0085, and the space separators
    // (U+0020, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000).
    static bool IsWhitespace(char16_t c);
    // White space, or the zero-width space U+200B.
    static bool IsWhitespaceOrNonBreakingSpace(char16_t c);
    static bool EqualsCaseInsensitive(char16_t a, char16_t b);

    static char16_t ToUpperInvariant(char16_t c);
    static char16_t ToLowerInvariant(char16_t c);
};

} // namespace Rampart::Core::Extensions
