/*
 * Runs a fixed list of console lines through its own command table and console, printing what each
 * line gave and counting the failures.
 */
#include "app/console/ConsoleScript.h"

#include "app/console/ConsoleCommands.h"

#include <fmt/format.h>

#include <utility>

namespace Rampart::App::Console {

ConsoleScript::ConsoleScript(std::vector<std::string> lines) : _lines(std::move(lines)), _console(_commands) {
    ConsoleCommands::RegisterAll(_commands);
}

void ConsoleScript::Run(std::FILE* out, std::FILE* err) {
    if (_ran) {
        return;
    }
    // Set before the first line runs, so a command that came back into Run would return at once.
    _ran = true;
    for (const std::string& line : _lines) {
        CommandResult result = _console.Execute(line);
        for (const std::string& text : result.Lines) {
            fmt::print(out, "{0}\n", text);
        }
        if (!result.Succeeded) {
            ++_failures;
            fmt::print(err, "console: {0}\n", result.Error);
        }
    }
    std::fflush(out);
    std::fflush(err);
}

} // namespace Rampart::App::Console
