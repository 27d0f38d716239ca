#pragma once
// `ConsoleScript`: console lines given before the game starts (the executable's
// `--console` options), run once, in order, when the caller says the game has booted.
// Each result goes to `out`, each error to `err`; the script remembers how many failed
// so the run can end with a failure status.

#include "app/console/CommandTable.h"
#include "app/console/Console.h"

#include <cstdio>
#include <string>
#include <vector>

namespace Rampart::App::Console {

class ConsoleScript {
public:
    // With the game's commands (ConsoleCommands::RegisterAll).
    explicit ConsoleScript(std::vector<std::string> lines);
    ConsoleScript(const ConsoleScript&) = delete;
    ConsoleScript& operator=(const ConsoleScript&) = delete;

    // True while there are lines that have not run yet.
    bool IsPending() const { return !_ran && !_lines.empty(); }

    // Runs every line once; later calls do nothing. A failing line does not stop the
    // ones after it: a script reports every fault in one run.
    void Run(std::FILE* out, std::FILE* err);

    int Failures() const { return _failures; }

private:
    std::vector<std::string> _lines;
    CommandTable _commands;
    Console _console;
    bool _ran = false;
    int _failures = 0;
};

} // namespace Rampart::App::Console
