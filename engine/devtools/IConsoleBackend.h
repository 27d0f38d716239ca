#pragma once
// `IConsoleBackend`: what the developer console's window needs from the game. The
// window only draws and edits text; running a line, keeping what it printed and
// remembering what was typed belong to the game's side.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

enum class ConsoleOutputKind {
    // The line as it was entered.
    Command,
    // What a command printed.
    Output,
    // Why a command failed.
    Error,
};

struct ConsoleOutputLine {
    ConsoleOutputKind Kind = ConsoleOutputKind::Output;
    std::string Text;
};

class IConsoleBackend {
public:
    virtual ~IConsoleBackend() = default;

    // Runs one entered line; what it printed shows in `Lines` afterwards.
    virtual void Submit(std::string_view line) = 0;
    // The output so far, oldest first. Valid until the next `Submit`.
    virtual std::span<const ConsoleOutputLine> Lines() const = 0;
    // The lines entered so far, oldest first (index 0), for Up and Down.
    virtual std::size_t HistoryCount() const = 0;
    virtual std::string_view HistoryAt(std::size_t index) const = 0;

protected:
    IConsoleBackend() = default;
    IConsoleBackend(const IConsoleBackend&) = default;
    IConsoleBackend& operator=(const IConsoleBackend&) = default;
};

} // namespace Engine
