/*
 * Converts a command's arguments for its handler by way of CommandParser, turning a parse failure
 * into a recorded error and a false return the handler can pass straight on.
 */
#include "app/console/ConsoleCommand.h"

#include "app/console/CommandParser.h"

#include <fmt/format.h>

#include <utility>

namespace Rampart::App::Console {

bool CommandContext::Fail(std::string error) {
    _error = std::move(error);
    return false;
}

bool CommandContext::TryInt(std::size_t index, int& value) {
    if (CommandParser::TryParseInt(At(index), value)) {
        return true;
    }
    // Messages count arguments from 1, so index 0 is reported as "argument 1".
    return Fail(
        fmt::format("argument {0} must be a whole number that fits an int, got '{1}'", index + 1, At(index)));
}

bool CommandContext::TryBool(std::size_t index, bool& value) {
    if (CommandParser::TryParseBool(At(index), value)) {
        return true;
    }
    return Fail(fmt::format("argument {0} must be true or false, got '{1}'", index + 1, At(index)));
}

} // namespace Rampart::App::Console
