/*
 * Fills a command table by letting each command group register itself in a fixed sequence.
 */
#include "app/console/ConsoleCommands.h"

#include "app/console/CurrencyConsoleCommands.h"
#include "app/console/DamageableConsoleCommands.h"
#include "app/console/GlobalConsoleCommands.h"
#include "app/console/LevelManagerConsoleCommands.h"
#include "app/console/ObjectConfigConsoleCommands.h"
#include "app/console/PlayerConsoleCommands.h"

namespace Rampart::App::Console {

void ConsoleCommands::RegisterAll(CommandTable& commands) {
    // This order is the order in which "help" lists the groups. If two groups used the same name,
    // the table would keep the one registered first.
    LevelManagerConsoleCommands::Register(commands);
    GlobalConsoleCommands::Register(commands);
    PlayerConsoleCommands::Register(commands);
    ObjectConfigConsoleCommands::Register(commands);
    CurrencyConsoleCommands::Register(commands);
    DamageableConsoleCommands::Register(commands);
}

} // namespace Rampart::App::Console
