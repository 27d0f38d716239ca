/*
 * Searches, edits and tests a caller's UTF-16 buffer, mostly in place, with no state kept between
 * calls. The helpers in the unnamed namespace check the arguments first, so that a negative int
 * does not end up as a huge std::size_t. Searches give an index or -1, and both replacing the
 * first match and counting are built on the text form of IndexOf. The chain inserts all end in the
 * InsertChain overload that reports its end position.
 */
#include "core/extensions/StringBuilderExtensions.h"

#include "core/extensions/CharExtensions.h"

#include <algorithm>
#include <stdexcept>

namespace Rampart::Core::Extensions {
namespace {

using Buffer = StringBuilderExtensions::Buffer;

// Signed on purpose: callers subtract from it and compare it with int indexes, which unsigned
// arithmetic would wrap.
int Length(const Buffer& buffer) {
    return static_cast<int>(buffer.size());
}

// Does no check of its own. A negative index would turn into a huge position, so callers rule that
// out first.
std::size_t Index(int index) {
    return static_cast<std::size_t>(index);
}

// A search may start anywhere from 0 on (past the end finds nothing); a negative
// start would read before the text.
void CheckStartIndex(int startIndex) {
    if (startIndex < 0) {
        throw std::out_of_range("startIndex is outside the range of the string!");
    }
}

void CheckSearchText(std::u16string_view find) {
    if (find.empty()) {
        throw std::invalid_argument("find must not be empty");
    }
}

// A linear scan of the set. An empty set matches nothing, so trimming or replacing with one leaves
// the buffer as it was.
bool Contains(std::span<const char16_t> characters, char16_t c) {
    return std::find(characters.begin(), characters.end(), c) != characters.end();
}

// Folds both sides, so neither the buffer nor the search text has to be in lower case beforehand.
bool UnitsMatch(char16_t a, char16_t b, bool ignoreCase) {
    return ignoreCase ? CharExtensions::ToLowerInvariant(a) == CharExtensions::ToLowerInvariant(b) : a == b;
}

// Runs before either removal touches the buffer. A negative count always passes the first test, so
// it gets the second message: -1 on an empty buffer reports "cannot be less than 0".
void CheckRemovalCount(const Buffer& buffer, int characterCount) {
    if (characterCount > Length(buffer)) {
        throw std::invalid_argument("characterCount is greater than the length of the builder");
    }
    if (characterCount < 0) {
        throw std::invalid_argument("characterCount cannot be less than 0");
    }
}

} // namespace

int StringBuilderExtensions::IndexOf(const Buffer& buffer, char16_t find, int startIndex, bool ignoreCase) {
    CheckStartIndex(startIndex);
    for (int i = startIndex; i < Length(buffer); ++i) {
        if (UnitsMatch(buffer[Index(i)], find, ignoreCase)) {
            return i;
        }
    }
    return -1;
}

int StringBuilderExtensions::IndexOf(const Buffer& buffer, std::u16string_view find, int startIndex,
                                     bool ignoreCase) {
    CheckSearchText(find);
    CheckStartIndex(startIndex);
    int findLength = static_cast<int>(find.size());
    // The last start that still leaves room for the whole text. With 5 units and a text of 2 it is
    // 3; with a text of 7 the bound is -2, so the loop never runs and no read goes past the end.
    for (int i = startIndex; i <= Length(buffer) - findLength; ++i) {
        bool matches = true;
        // Stops at the first unit that differs, since matches is part of the loop condition.
        for (int j = 0; j < findLength && matches; ++j) {
            matches = UnitsMatch(buffer[Index(i + j)], find[Index(j)], ignoreCase);
        }
        if (matches) {
            return i;
        }
    }
    return -1;
}

int StringBuilderExtensions::IndexOfWhitespace(const Buffer& buffer, int startIndex) {
    CheckStartIndex(startIndex);
    for (int i = startIndex; i < Length(buffer); ++i) {
        if (CharExtensions::IsWhitespace(buffer[Index(i)])) {
            return i;
        }
    }
    return -1;
}

int StringBuilderExtensions::CountInstancesOf(const Buffer& buffer, std::u16string_view find) {
    // An empty text would be found at every index without moving on.
    CheckSearchText(find);
    int count = 0;
    // Each search resumes just past the previous match, so matches cannot overlap: "aa" in "aaaa"
    // is found at 0 and 2, which counts 2. The last search starts at 4, past the final possible
    // start, and ends the loop with -1.
    for (int at = IndexOf(buffer, find); at >= 0;
         at = IndexOf(buffer, find, at + static_cast<int>(find.size()))) {
        ++count;
    }
    return count;
}

Buffer& StringBuilderExtensions::ReplaceFirst(Buffer& buffer, std::u16string_view search,
                                              std::u16string_view replace, int startIndex) {
    // The nullptr selects the overload with the pointer parameter and tells it that the position
    // is not wanted.
    return ReplaceFirst(buffer, search, replace, nullptr, startIndex);
}

Buffer& StringBuilderExtensions::ReplaceFirst(Buffer& buffer, std::u16string_view search,
                                              std::u16string_view replace, int* indexOfReplacementStart,
                                              int startIndex) {
    int found = IndexOf(buffer, search, startIndex);
    if (found >= 0) {
        // The two texts may differ in length. The units after the match shift, but found still
        // marks where the replacement begins.
        buffer.replace(Index(found), search.size(), replace);
    }
    if (indexOfReplacementStart != nullptr) {
        *indexOfReplacementStart = found;
    }
    return buffer;
}

Buffer& StringBuilderExtensions::ReplaceAny(Buffer& buffer, std::span<const char16_t> search,
                                            char16_t replace, int startIndex) {
    CheckStartIndex(startIndex);
    for (int i = startIndex; i < Length(buffer); ++i) {
        if (Contains(search, buffer[Index(i)])) {
            // One unit is swapped for one unit, so the length and the loop's indexes stay valid. A
            // replacement that itself occurs in search is not visited again.
            buffer[Index(i)] = replace;
        }
    }
    return buffer;
}

Buffer& StringBuilderExtensions::Prepend(Buffer& buffer, std::u16string_view value) {
    buffer.insert(0, value);
    return buffer;
}

Buffer& StringBuilderExtensions::TrimStart(Buffer& buffer, char16_t c) {
    // The span points at the parameter c, which lives until the inner call has returned.
    return TrimStart(buffer, std::span<const char16_t>(&c, 1));
}

Buffer& StringBuilderExtensions::TrimStart(Buffer& buffer, std::span<const char16_t> characters) {
    std::size_t count = 0;
    while (count < buffer.size() && Contains(characters, buffer[count])) {
        ++count;
    }
    // Counting first and erasing once moves the remaining text a single time. A count of 0 erases
    // nothing.
    buffer.erase(0, count);
    return buffer;
}

Buffer& StringBuilderExtensions::TrimEnd(Buffer& buffer, char16_t c) {
    return TrimEnd(buffer, std::span<const char16_t>(&c, 1));
}

Buffer& StringBuilderExtensions::TrimEnd(Buffer& buffer, std::span<const char16_t> characters) {
    std::size_t keep = buffer.size();
    while (keep > 0 && Contains(characters, buffer[keep - 1])) {
        --keep;
    }
    // Erases from keep to the end: for "abc--" trimmed of '-', keep goes from 5 to 3 and "abc"
    // remains. When nothing matches, keep equals the size, which erase accepts as a position.
    buffer.erase(keep);
    return buffer;
}

Buffer& StringBuilderExtensions::Trim(Buffer& buffer, char16_t c) {
    // Trimming the end first leaves fewer units for TrimStart to shift. If every unit matches,
    // TrimEnd empties the buffer and TrimStart has nothing to do.
    return TrimStart(TrimEnd(buffer, c), c);
}

Buffer& StringBuilderExtensions::Trim(Buffer& buffer, std::span<const char16_t> characters) {
    return TrimStart(TrimEnd(buffer, characters), characters);
}

Buffer& StringBuilderExtensions::RemoveCharactersAtStart(Buffer& buffer, int characterCount) {
    CheckRemovalCount(buffer, characterCount);
    buffer.erase(0, Index(characterCount));
    return buffer;
}

Buffer& StringBuilderExtensions::RemoveCharactersAtEnd(Buffer& buffer, int characterCount) {
    CheckRemovalCount(buffer, characterCount);
    // The check above keeps the count within the size, so this unsigned subtraction cannot wrap. A
    // count of 0 gives the end position and removes nothing.
    buffer.erase(buffer.size() - Index(characterCount));
    return buffer;
}

bool StringBuilderExtensions::StartsWith(const Buffer& buffer, char16_t c) {
    // The empty test has to come first, because front() on an empty string is undefined.
    return !buffer.empty() && buffer.front() == c;
}

bool StringBuilderExtensions::StartsWith(const Buffer& buffer, std::u16string_view text) {
    if (buffer.size() < text.size()) {
        return false;
    }
    // Compares through a view, so no part of the buffer is copied.
    return std::u16string_view(buffer).substr(0, text.size()) == text;
}

std::u16string StringBuilderExtensions::Snip(const Buffer& buffer, int startIndex, int endIndex) {
    if (startIndex < 0) {
        throw std::invalid_argument("startIndex must not be less than 0");
    }
    if (endIndex < 0) {
        throw std::invalid_argument("endIndex must not be less than 0");
    }
    if (endIndex < startIndex) {
        throw std::invalid_argument("endIndex must not be less than startIndex");
    }
    // Also rejects every call on an empty buffer, since even startIndex 0 is then not below the
    // length.
    if (startIndex >= Length(buffer)) {
        throw std::out_of_range("startIndex is outside the range of the string!");
    }
    if (endIndex >= Length(buffer)) {
        throw std::out_of_range("endIndex is outside the range of the string!");
    }
    // The + 1 makes endIndex inclusive: 1 to 3 of "abcde" takes 3 units, "bcd". As endIndex is at
    // least startIndex here, the result has at least one unit.
    return buffer.substr(Index(startIndex), Index(endIndex - startIndex + 1));
}

Buffer& StringBuilderExtensions::InsertChain(Buffer& buffer, int index,
                                             std::span<const std::u16string_view> elements) {
    int ignored = 0;
    return InsertChain(buffer, index, ignored, elements);
}

Buffer& StringBuilderExtensions::InsertChain(Buffer& buffer, int index, int& insertionEndIndex,
                                             std::span<const std::u16string_view> elements) {
    // An index equal to the length is allowed and appends, which AppendChain relies on. On a
    // throw, insertionEndIndex is left unwritten.
    if (index < 0 || index > Length(buffer)) {
        throw std::out_of_range("index is outside the range of the builder");
    }
    std::size_t at = Index(index);
    for (std::u16string_view element : elements) {
        buffer.insert(at, element);
        // Moves past the text just inserted so that the elements keep their order. From index 2,
        // "ab" goes in at 2 and "cde" at 4, and the end index is 7. With no elements the end index
        // equals index.
        at += element.size();
    }
    insertionEndIndex = static_cast<int>(at);
    return buffer;
}

Buffer& StringBuilderExtensions::PrependChain(Buffer& buffer, std::span<const std::u16string_view> elements) {
    return InsertChain(buffer, 0, elements);
}

Buffer& StringBuilderExtensions::PrependChain(Buffer& buffer, int& insertionEndIndex,
                                              std::span<const std::u16string_view> elements) {
    return InsertChain(buffer, 0, insertionEndIndex, elements);
}

Buffer& StringBuilderExtensions::AppendChain(Buffer& buffer, std::span<const std::u16string_view> elements) {
    return InsertChain(buffer, Length(buffer), elements);
}

bool StringBuilderExtensions::IsEmptyOrWhitespace(const Buffer& buffer) {
    // all_of is true for an empty range, which gives the result for an empty buffer without a
    // separate test.
    return std::all_of(buffer.begin(), buffer.end(),
                       [](char16_t c) { return CharExtensions::IsWhitespace(c); });
}

bool StringBuilderExtensions::IsExclusively(const Buffer& buffer, char16_t target) {
    // Needs the explicit empty test, because all_of alone would answer true for an empty buffer.
    return !buffer.empty() &&
           std::all_of(buffer.begin(), buffer.end(), [target](char16_t c) { return c == target; });
}

} // namespace Rampart::Core::Extensions
