/*
 * Passes lines typed in the developer console's window to a console over the game's or the
 * caller's commands, and keeps what the window shows. Submit records the line in the history, runs
 * it, then rebuilds the window's copy of the output, so that copy changes only there. History and
 * output are separate: one serves recall, the other follows the console's own lines.
 */
#include "app/console/ConsoleWindowHost.h"

#include "app/console/ConsoleCommands.h"
#include "engine/log/Contract.h"

#include <utility>

namespace Rampart::App::Console {

namespace {

Engine::ConsoleOutputKind KindOf(ConsoleLineKind kind) {
    switch (kind) {
    case ConsoleLineKind::Command:
        return Engine::ConsoleOutputKind::Command;
    case ConsoleLineKind::Error:
        return Engine::ConsoleOutputKind::Error;
    case ConsoleLineKind::Output:
        break;
    }
    return Engine::ConsoleOutputKind::Output;
}

CommandTable GameCommands() {
    CommandTable commands;
    ConsoleCommands::RegisterAll(commands);
    return commands;
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

ConsoleWindowHost::ConsoleWindowHost() : ConsoleWindowHost(GameCommands()) {}

// The table is moved into its member first and the console is built on that member, not on the
// moved-from argument; this rests on _commands being declared before _console.
ConsoleWindowHost::ConsoleWindowHost(CommandTable commands)
    : _commands(std::move(commands)), _console(_commands) {}

std::unique_ptr<ConsoleWindowHost> ConsoleWindowHost::CreateIfEnabled(const ConsoleConfig& config) {
    if (!config.EnableDebugConsole()) {
        return nullptr;
    }
    return std::make_unique<ConsoleWindowHost>();
}

void ConsoleWindowHost::Submit(std::string_view line) {
    if (IsBlank(line)) {
        return;
    }
    // Only the newest entry is compared: entering a, b, a keeps three entries, while a, a keeps
    // one.
    if (_history.empty() || _history.back() != line) {
        _history.emplace_back(line);
        if (_history.size() > MaxHistory) {
            _history.pop_front();
        }
    }
    _console.Submit(line);
    CopyLines();
}

std::string_view ConsoleWindowHost::HistoryAt(std::size_t index) const {
    if (index >= _history.size()) {
        Engine::ContractFailed("ConsoleWindowHost::HistoryAt: entry {0} of {1}", index, _history.size());
        return {};
    }
    return _history[index];
}

// The console drops its oldest lines as new ones come, so the window's copy is made
// again after each line; that is at most a few hundred short strings per command typed.
void ConsoleWindowHost::CopyLines() {
    const std::deque<ConsoleLine>& lines = _console.Lines();
    _lines.resize(lines.size());
    for (std::size_t index = 0; index < lines.size(); ++index) {
        _lines[index].Kind = KindOf(lines[index].Kind);
        _lines[index].Text = lines[index].Text;
    }
}

} // namespace Rampart::App::Console
