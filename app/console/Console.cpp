/*
 * Runs a typed line against a command table and returns the outcome as a value. Execute splits the
 * line, finds the command, checks the argument count and then calls the handler with a fresh
 * context, whose printed lines and error become the result. Submit wraps Execute and records the
 * exchange in a bounded history, the only state the console changes.
 */
#include "app/console/Console.h"

#include "app/console/CommandParser.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <span>
#include <utility>

namespace Rampart::App::Console {
namespace {

constexpr std::string_view HelpCommand = "help";

std::string Synopsis(const ConsoleCommand& command) {
    return command.ArgumentsHelp.empty() ? command.Name : command.Name + " " + command.ArgumentsHelp;
}

std::string CountText(std::size_t count) {
    return count == 1 ? "1 argument" : fmt::format("{0} arguments", count);
}

// The plural follows the maximum: 0 and 1 give "0 to 1 argument", 1 and 2 give "1 to 2 arguments",
// and equal bounds of 2 give "2 arguments".
std::string ExpectedCount(const ConsoleCommand& command) {
    if (command.MinArguments == command.MaxArguments) {
        return CountText(command.MinArguments);
    }
    return fmt::format("{0} to {1}", command.MinArguments, CountText(command.MaxArguments));
}

std::string HelpLine(const ConsoleCommand& command) {
    return command.Help.empty() ? Synopsis(command)
                                : fmt::format("{0} - {1}", Synopsis(command), command.Help);
}

// The console's own command, described as the table's are for its help line and its
// argument check. It has no handler: the console answers it, since it reads the table.
const ConsoleCommand& HelpEntry() {
    // A function-local static gives the entry one address for the whole run, which Execute relies
    // on to recognise it.
    static const ConsoleCommand entry{
        std::string(HelpCommand), "[<command>]", "lists the commands, or says what one does", 0, 1, nullptr};
    return entry;
}

CommandResult Failure(std::string error, std::vector<std::string> lines = {}) {
    return CommandResult{.Succeeded = false, .Lines = std::move(lines), .Error = std::move(error)};
}

} // namespace

const ConsoleCommand* Console::Find(std::string_view name) const {
    // A table may bring its own "help"; that one is the table's to answer.
    const ConsoleCommand* command = _commands.Find(name);
    return command == nullptr && name == HelpCommand ? &HelpEntry() : command;
}

CommandResult Console::Help(std::span<const std::string> arguments) const {
    CommandResult result{.Succeeded = true};
    if (arguments.empty()) {
        // Only the table is listed, so the built-in help has no line here, though "help help" does
        // describe it through Find.
        for (const ConsoleCommand& command : _commands.Commands()) {
            result.Lines.push_back(HelpLine(command));
        }
        return result;
    }
    const ConsoleCommand* command = Find(arguments.front());
    if (command == nullptr) {
        return Failure(fmt::format("{0}: there is no command '{1}'; 'help' lists the commands", HelpCommand,
                                   arguments.front()));
    }
    result.Lines.push_back(HelpLine(*command));
    return result;
}

CommandResult Console::Execute(std::string_view line) const {
    std::vector<std::string> words;
    std::string error;
    if (!CommandParser::TrySplit(line, words, error)) {
        return Failure(error);
    }
    if (words.empty()) {
        return Failure("no command given; 'help' lists the commands");
    }
    const std::string& name = words.front();
    // The span views the strings in words, which must therefore stay alive and unchanged until the
    // handler returns.
    std::span<const std::string> arguments(words.begin() + 1, words.end());
    const ConsoleCommand* command = Find(name);
    if (command == nullptr) {
        return Failure(fmt::format("unknown command '{0}'; 'help' lists the commands", name));
    }
    // This must come before the handler runs: CommandContext::At does no bounds check, so handlers
    // depend on the declared minimum. For help, "help a b" stops here with "help takes 0 to 1
    // argument, got 2".
    if (arguments.size() < command->MinArguments || arguments.size() > command->MaxArguments) {
        return Failure(fmt::format("{0} takes {1}, got {2}: {3}", name, ExpectedCount(*command),
                                   arguments.size(), Synopsis(*command)));
    }
    // Compared by address, not by name, so a table's own "help" goes on to its handler. The
    // built-in entry has a null handler and must not reach Run.
    if (command == &HelpEntry()) {
        return Help(arguments);
    }
    CommandContext context(arguments);
    bool succeeded = false;
    try {
        succeeded = command->Run(context);
    } catch (const std::exception& exception) {
        // Lines printed before the exception are moved into the result, so partial output is still
        // shown.
        return Failure(fmt::format("{0} failed: {1}", name, exception.what()), std::move(context.Lines()));
    }
    // The return value alone decides the outcome: an error recorded by a handler that then returns
    // true is dropped. The fallback text covers a false return with no message.
    if (!succeeded) {
        std::string reason =
            context.Error().empty() ? "the command refused without saying why" : context.Error();
        return Failure(fmt::format("{0}: {1}", name, reason), std::move(context.Lines()));
    }
    return CommandResult{.Succeeded = true, .Lines = std::move(context.Lines())};
}

CommandResult Console::Submit(std::string_view line) {
    // Kept before execution so the entered line precedes its output and error in the history.
    Keep(ConsoleLineKind::Command, std::string(line));
    CommandResult result = Execute(line);
    for (const std::string& text : result.Lines) {
        Keep(ConsoleLineKind::Output, text);
    }
    if (!result.Succeeded) {
        Keep(ConsoleLineKind::Error, result.Error);
    }
    return result;
}

void Console::Keep(ConsoleLineKind kind, std::string text) {
    // Dropping one line before each insertion holds the history at 512. A command printing 600
    // lines pushes out its own entered line and its earliest output.
    if (_lines.size() >= MaxKeptLines) {
        _lines.pop_front();
    }
    _lines.push_back(ConsoleLine{kind, std::move(text)});
}

} // namespace Rampart::App::Console
