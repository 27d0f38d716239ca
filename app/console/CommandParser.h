#pragma once
// The console's text rules: how a typed line splits into words, and how a word reads
// as a whole number or a truth value.

#include <string>
#include <string_view>
#include <vector>

namespace Rampart::App::Console {

class CommandParser {
public:
    CommandParser() = delete;

    // Splits `line` at blanks (spaces and tabs). A word in double quotes keeps its blanks
    // and may be empty; inside quotes \" is a quote and \\ a backslash. An unclosed quote
    // is an error; `words` is then left as it was.
    static bool TrySplit(std::string_view line, std::vector<std::string>& words, std::string& error);

    // Decimal digits with an optional leading '-', nothing else, within int's range.
    static bool TryParseInt(std::string_view text, int& value);
    // "true" or "false" in any case.
    static bool TryParseBool(std::string_view text, bool& value);
};

} // namespace Rampart::App::Console
