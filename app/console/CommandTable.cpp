/*
 * Stores console commands in the order they are added and looks them up by linear search. Add
 * checks the name, then uses Find to detect a duplicate, then checks the argument range and the
 * handler, so a stored command has passed all three.
 */
#include "app/console/CommandTable.h"

#include "engine/log/Contract.h"

#include <algorithm>
#include <utility>

namespace Rampart::App::Console {

void CommandTable::Add(ConsoleCommand command) {
    if (command.Name.empty() || std::any_of(command.Name.begin(), command.Name.end(),
                                            [](char c) { return c == ' ' || c == '\t' || c == '"'; })) {
        Engine::ContractFailed("a console command needs a name without blanks or quotes, got '{0}'",
                               command.Name);
        return;
    }
    if (Find(command.Name) != nullptr) {
        Engine::ContractFailed("the console command '{0}' is added twice; give the second one another name",
                               command.Name);
        return;
    }
    // An empty std::function converts to false, so this refuses a command that could not be
    // called.
    if (command.MaxArguments < command.MinArguments || !command.Run) {
        Engine::ContractFailed("the console command '{0}' needs a handler and a maximum argument count no "
                               "smaller than its minimum",
                               command.Name);
        return;
    }
    _commands.push_back(std::move(command));
}

const ConsoleCommand* CommandTable::Find(std::string_view name) const {
    auto found = std::find_if(_commands.begin(), _commands.end(),
                              [name](const ConsoleCommand& command) { return command.Name == name; });
    // The pointer refers into the vector: a later Add may reallocate and leave it dangling.
    // Matching is case-sensitive.
    return found == _commands.end() ? nullptr : &*found;
}

} // namespace Rampart::App::Console
