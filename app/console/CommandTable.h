#pragma once
// The console's commands by full name. Names are unique; a command is added once, at
// start-up, and lives as long as the table.

#include "app/console/ConsoleCommand.h"

#include <string_view>
#include <vector>

namespace Rampart::App::Console {

class CommandTable {
public:
    // Adds `command`. An empty name, a name with blanks, a name already taken, a
    // maximum below the minimum or no handler is a broken contract: logged, and the
    // table is left as it was.
    void Add(ConsoleCommand command);

    // The command of exactly that name, or null.
    const ConsoleCommand* Find(std::string_view name) const;

    // In the order they were added.
    const std::vector<ConsoleCommand>& Commands() const { return _commands; }

private:
    std::vector<ConsoleCommand> _commands;
};

} // namespace Rampart::App::Console
