#pragma once
// `ConsoleWindowHost`: the game's console behind the developer console's window. It
// owns the command table and the runner, keeps the window's copy of the output, and
// remembers the lines entered for Up and Down. The executable makes one only where
// `ConsoleConfig::EnableDebugConsole` holds and hands it to `Engine::ConsoleWindow`.

#include "app/console/CommandTable.h"
#include "app/console/Console.h"
#include "app/console/ConsoleConfig.h"
#include "engine/devtools/IConsoleBackend.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Rampart::App::Console {

class ConsoleWindowHost final : public Engine::IConsoleBackend {
public:
    // Entered lines kept for Up and Down; older ones are dropped first.
    static constexpr std::size_t MaxHistory = 100;

    // With the game's commands (ConsoleCommands::RegisterAll).
    ConsoleWindowHost();
    // With the caller's commands.
    explicit ConsoleWindowHost(CommandTable commands);
    ConsoleWindowHost(const ConsoleWindowHost&) = delete;
    ConsoleWindowHost& operator=(const ConsoleWindowHost&) = delete;

    // A host with the game's commands where `config` enables the console in this
    // build, null where it does not.
    static std::unique_ptr<ConsoleWindowHost> CreateIfEnabled(const ConsoleConfig& config);

    // Runs the line; it joins the history unless it repeats the newest entry, and it,
    // its output and its error join the lines. Blank lines are ignored.
    void Submit(std::string_view line) override;
    std::span<const Engine::ConsoleOutputLine> Lines() const override { return _lines; }
    std::size_t HistoryCount() const override { return _history.size(); }
    // An index past the end is a broken contract: logged, and an empty line returned.
    std::string_view HistoryAt(std::size_t index) const override;

    const Console& Runner() const { return _console; }

private:
    void CopyLines();

    CommandTable _commands;
    Console _console;
    std::vector<Engine::ConsoleOutputLine> _lines;
    std::deque<std::string> _history;
};

} // namespace Rampart::App::Console
