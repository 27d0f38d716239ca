#include "core/extensions/CharExtensions.h"

#include <locale.h>
#include <wctype.h>

#include <clocale>
#include <cwctype>

namespace Rampart::Core::Extensions {
namespace {

// The C library's Unicode case table, through a locale of our own so that the
// process's locale (a Turkish dotless i, say) never changes the answer. Null when the
// C library has no UTF-8 C locale; ASCII letters are then mapped by hand.
locale_t InvariantLocale() {
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

bool IsSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

} // namespace

bool CharExtensions::IsWhitespace(char16_t c) {
    if ((c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x0085 || c == 0x00A0 || c == 0x1680) {
        return true;
    }
    return (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

bool CharExtensions::IsWhitespaceOrNonBreakingSpace(char16_t c) {
    return IsWhitespace(c) || c == 0x200B;
}

bool CharExtensions::EqualsCaseInsensitive(char16_t a, char16_t b) {
    return ToUpperInvariant(a) == ToUpperInvariant(b);
}

char16_t CharExtensions::ToUpperInvariant(char16_t c) {
    if (IsSurrogate(c)) {
        return c;
    }
    if (locale_t locale = InvariantLocale()) {
        auto mapped = towupper_l(static_cast<wint_t>(c), locale);
        return mapped <= 0xFFFF ? static_cast<char16_t>(mapped) : c;
    }
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

char16_t CharExtensions::ToLowerInvariant(char16_t c) {
    if (IsSurrogate(c)) {
        return c;
    }
    if (locale_t locale = InvariantLocale()) {
        auto mapped = towlower_l(static_cast<wint_t>(c), locale);
        return mapped <= 0xFFFF ? static_cast<char16_t>(mapped) : c;
    }
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

} // namespace Rampart::Core::Extensions
