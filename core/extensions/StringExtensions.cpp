/*
 * Offers tests, counts and edits on UTF-16 views without changing the caller's text. Tests and
 * counts read the view directly. The edits and Snip copy it into a std::u16string and pass that to
 * StringBuilderExtensions, so index checks and exceptions come from there.
 */
#include "core/extensions/StringExtensions.h"

#include "core/extensions/CharExtensions.h"
#include "core/extensions/StringBuilderExtensions.h"

#include <algorithm>
#include <stdexcept>

namespace Rampart::Core::Extensions {

bool StringExtensions::IsNullOrWhiteSpace(std::u16string_view text) {
    // True for a view with no characters as well, since all_of finds nothing to reject.
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return CharExtensions::IsWhitespace(c); });
}

int StringExtensions::CountInstancesOf(std::u16string_view source, std::u16string_view substring) {
    if (substring.empty()) {
        // Counting by removal would divide by the empty length.
        throw std::invalid_argument("substring must not be empty");
    }
    int count = 0;
    // Resumes after the whole match, so "aa" in "aaa" counts 1. The new start is at most the
    // source's length, where find returns npos.
    for (std::size_t at = source.find(substring); at != std::u16string_view::npos;
         at = source.find(substring, at + substring.size())) {
        ++count;
    }
    return count;
}

int StringExtensions::CountInstancesOf(std::u16string_view source, char16_t c) {
    return static_cast<int>(std::count(source.begin(), source.end(), c));
}

std::u16string StringExtensions::ReplaceFirst(std::u16string_view text, std::u16string_view search,
                                              std::u16string_view replace, int startIndex) {
    std::u16string result(text);
    // Edits the local copy; with no match, result is still equal to text.
    StringBuilderExtensions::ReplaceFirst(result, search, replace, startIndex);
    return result;
}

std::u16string StringExtensions::ReplaceAny(std::u16string_view text, std::span<const char16_t> search,
                                            char16_t replace, int startIndex) {
    std::u16string result(text);
    StringBuilderExtensions::ReplaceAny(result, search, replace, startIndex);
    return result;
}

std::u16string StringExtensions::Snip(std::u16string_view text, int startIndex, int endIndex) {
    // The temporary copy may end with this statement because Snip returns a string of its own.
    return StringBuilderExtensions::Snip(std::u16string(text), startIndex, endIndex);
}

} // namespace Rampart::Core::Extensions
