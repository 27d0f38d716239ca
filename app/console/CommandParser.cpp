/*
 * Turns typed console text into words, integers and truth values without keeping any state between
 * calls. Each function works on local copies and writes its output only on success, so a caller's
 * variables survive a refused input.
 */
#include "app/console/CommandParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>
#include <utility>

namespace Rampart::App::Console {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The casts matter: std::tolower is undefined for a negative char other than EOF.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

bool CommandParser::TrySplit(std::string_view line, std::vector<std::string>& words, std::string& error) {
    std::vector<std::string> parsed;
    std::size_t index = 0;
    while (index < line.size()) {
        if (IsBlank(line[index])) {
            ++index;
            continue;
        }
        std::string word;
        // A quote opens a quoted word only at the word's start; later it is an ordinary character,
        // so a"b c" gives a"b and c".
        if (line[index] != '"') {
            while (index < line.size() && !IsBlank(line[index])) {
                word += line[index++];
            }
            parsed.push_back(std::move(word));
            continue;
        }
        const std::size_t opening = index++;
        bool closed = false;
        while (index < line.size()) {
            char c = line[index++];
            if (c == '"') {
                closed = true;
                break;
            }
            // Other backslashes stay as typed: "a\b" keeps its backslash. The bounds check covers
            // a backslash that ends the line.
            if (c == '\\' && index < line.size() && (line[index] == '"' || line[index] == '\\')) {
                c = line[index++];
            }
            word += c;
        }
        if (!closed) {
            // Columns count from 1: in say "hi the quote is at index 4, reported as column 5.
            error = "a quote opened at column " + std::to_string(opening + 1) + " is never closed";
            return false;
        }
        parsed.push_back(std::move(word));
    }
    words = std::move(parsed);
    return true;
}

bool CommandParser::TryParseInt(std::string_view text, int& value) {
    // from_chars alone would take "+1" as a failure but "1x" as 1: both are refused here.
    if (text.empty() || text.front() == '+') {
        return false;
    }
    int parsed = 0;
    const char* last = text.data() + text.size();
    auto [end, code] = std::from_chars(text.data(), last, parsed);
    // An out-of-range number sets the code; trailing characters leave end short of last.
    if (code != std::errc{} || end != last) {
        return false;
    }
    value = parsed;
    return true;
}

bool CommandParser::TryParseBool(std::string_view text, bool& value) {
    if (EqualsIgnoringCase(text, "true")) {
        value = true;
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        value = false;
        return true;
    }
    return false;
}

} // namespace Rampart::App::Console
