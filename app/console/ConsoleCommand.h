#pragma once
// One console command: its full name (group prefix and command name), the arguments it
// takes and the function that runs it with a `CommandContext`.

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Rampart::App::Console {

// What a running command sees: its arguments as typed, where it prints, and how it
// fails. A handler returns `Fail(...)` to refuse, and must then leave the game as it
// found it.
class CommandContext {
public:
    explicit CommandContext(std::span<const std::string> arguments) : _arguments(arguments) {}

    std::size_t Count() const { return _arguments.size(); }
    const std::string& At(std::size_t index) const { return _arguments[index]; }

    void Print(std::string line) { _lines.push_back(std::move(line)); }
    // Records why the command failed and returns false, for `return context.Fail(...)`.
    bool Fail(std::string error);

    // The argument at `index` as a whole number (decimal, optional '-') or as "true" /
    // "false" (any case). On a malformed value records an error naming the argument and
    // returns false, leaving `value` alone.
    bool TryInt(std::size_t index, int& value);
    bool TryBool(std::size_t index, bool& value);

    std::vector<std::string>& Lines() { return _lines; }
    const std::string& Error() const { return _error; }

private:
    std::span<const std::string> _arguments;
    std::vector<std::string> _lines;
    std::string _error;
};

struct ConsoleCommand {
    // Returns true when the command did what it was asked, false after `Fail`.
    using Handler = std::function<bool(CommandContext& context)>;

    std::string Name;
    // For help and errors, as "<configuration> <member> <int>"; empty for none.
    std::string ArgumentsHelp;
    std::string Help;
    // The console refuses a line with fewer or more arguments before calling `Run`.
    std::size_t MinArguments = 0;
    std::size_t MaxArguments = 0;
    Handler Run;
};

} // namespace Rampart::App::Console
