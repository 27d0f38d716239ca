#pragma once
// The "main.levels." commands over the template level manager (app/template):
//
//   main.levels.index [<int>]        reads, or sets, the saved level position
//   main.levels.load.next            the level after the current one
//   main.levels.load.preview         the level before the current one
//   main.levels.load <int | name>    sets the position, then restarts on it
//   main.levels.restart              the last opened level again
//   main.levels.printall             "tutorials:" and "mains:" with each level's position
//                                    and asset name
//
// A position must name a level of the levels configuration (0 up to the number of
// tutorial and main levels, excluded); any other is refused and nothing changes. The
// commands that generate a level need a level manager in the loaded scenes, and refuse
// without one rather than break the manager's contract. "load" with a text that is not a
// whole number takes the first level going by that asset name (LevelsConfig::
// TryFindPosition; a level whose configuration gives no name goes by its kind, as
// "printall" shows it). A position set by "index" or "load" is committed to the store at
// once; when the store refuses it the command fails with the store's reason (the
// position then holds for this run only, and "load" does not restart).

#include "app/console/CommandTable.h"

#include <string_view>

namespace Rampart::App::Console {

class LevelManagerConsoleCommands {
public:
    static constexpr std::string_view Prefix = "main.levels.";

    LevelManagerConsoleCommands() = delete;

    static void Register(CommandTable& commands);
};

} // namespace Rampart::App::Console
