#pragma once
// The developer console: a table of named commands, the parser that splits a typed
// line into a command name and its arguments, and the runner that executes a line and
// keeps what it printed for the window that shows the console. The Dear ImGui window
// reads `Console::Lines()` and feeds `Console::Submit`; the executable's `--console`
// option calls `Console::Execute` once the game has booted and prints the result.
//
// The game's command groups (`ConsoleCommands::RegisterAll`) reach the configuration
// assets, the template level manager, the template player, the currencies and the
// older damageable (combat/damage, which the kill command calls by design); whether
// the console exists at all is `ConsoleConfig::EnableDebugConsole`. Nothing of the
// game's own flow uses the console.
//
// This folder owns the command table, parser, runner, the console configuration and
// the command groups. It uses the configuration assets (core/config), the JSON records,
// the levels configuration and the game-state records, and reaches the currencies
// through IConsoleCurrencies, which the currencies' folder implements. Main thread only.

#include "app/console/CommandTable.h"

#include <cstddef>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Rampart::App::Console {

enum class ConsoleLineKind {
    // The line as it was entered.
    Command,
    // What a command printed.
    Output,
    // Why a command failed.
    Error,
};

struct ConsoleLine {
    ConsoleLineKind Kind = ConsoleLineKind::Output;
    std::string Text;
};

// The outcome of one entered line. A failed command has printed nothing that counts:
// `Lines` may hold what it printed before it failed, `Error` says why.
struct CommandResult {
    bool Succeeded = false;
    std::vector<std::string> Lines;
    std::string Error;
};

class Console {
public:
    // Lines kept for the window; older ones are dropped first.
    static constexpr std::size_t MaxKeptLines = 512;

    // `commands` must outlive the console.
    explicit Console(const CommandTable& commands) : _commands(commands) {}

    // Runs one line: a command name followed by its arguments, separated by blanks; an
    // argument with blanks is written in double quotes. "help" lists the commands and
    // "help <command>" says what one does (unless the table has a "help" of its own). An
    // unknown name, a wrong argument count, a refusal of the command and an exception
    // thrown by it are all failures with an error; nothing here throws.
    CommandResult Execute(std::string_view line) const;

    // Execute, keeping the line, its output and its error for the window.
    CommandResult Submit(std::string_view line);

    const std::deque<ConsoleLine>& Lines() const { return _lines; }
    void ClearLines() { _lines.clear(); }
    const CommandTable& Commands() const { return _commands; }

private:
    // The table's command of that name, else the console's own help for "help"; null
    // for an unknown name.
    const ConsoleCommand* Find(std::string_view name) const;
    CommandResult Help(std::span<const std::string> arguments) const;
    void Keep(ConsoleLineKind kind, std::string text);

    const CommandTable& _commands;
    std::deque<ConsoleLine> _lines;
};

} // namespace Rampart::App::Console
