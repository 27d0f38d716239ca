#pragma once
// The `rampart` executable's command line: the options it understands, the parser
// that turns an argument list into `CommandLineOptions`, the usage text and the
// version line.
//
// Every option is one row of a table in CommandLine.cpp (name, value name, help and
// the function that stores the value), so the parser, the usage text and the error
// messages all come from that row; a new option is a new row and a new field here.
// Parsing is pure: it reads nothing but its arguments and writes nothing but its
// outputs, so tests call it directly. Uses the standard library, fmt and the
// advertisement policies of the headless publisher (engine/services).

#include "engine/services/HeadlessPublisher.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Rampart::App {

// What the process returns to its shell.
enum class ExitCode {
    Success = 0,
    // The game could not start or could not save on the way out.
    Failure = 1,
    // The command line was wrong; nothing was started.
    Usage = 2,
};

// A window size in screen points, as `--resolution WxH` gives it.
struct WindowResolution {
    // Either side past this is a typing mistake, not a screen.
    static constexpr int MaxSide = 16384;
    int Width = 0;
    int Height = 0;
    bool operator==(const WindowResolution&) const = default;
};

struct CommandLineOptions {
    bool ShowHelp = false;
    bool ShowVersion = false;
    // No window and no display: frames are stepped with a fixed delta as fast as
    // the machine allows.
    bool Headless = false;
    // Frames to run before exiting (>= 1). Unset: run until the window closes or
    // SIGINT, SIGTERM, SIGHUP or SIGQUIT arrives.
    std::optional<int> Frames;
    // Where the player's data lives, as given (may be relative). Empty: the default
    // that `Engine::DataDirectory` picks.
    std::filesystem::path DataDirectory;
    // Developer console lines to run, in order, once the game has booted (the loading
    // screen hidden and the first level loaded). Each `--console` adds one.
    std::vector<std::string> ConsoleCommands;
    // How every advertisement ends, with a window or without. Unset: the publisher the
    // run would use anyway.
    std::optional<Engine::Services::AdPolicy> AdPolicy;
    // True for `--fullscreen`, false for `--windowed`, whichever came last. Unset: as
    // the player left it last time. For this run only.
    std::optional<bool> Fullscreen;
    // The windowed size for this run only; the remembered size is kept for the next.
    std::optional<WindowResolution> Resolution;
    // Where to write a PNG of the last frame before exiting; empty: no screenshot.
    // Only with a window and with `Frames` set (the parser refuses it otherwise).
    std::filesystem::path Screenshot;

    bool operator==(const CommandLineOptions&) const = default;
};

class CommandLine {
public:
    static constexpr std::string_view ProgramName = "rampart";

    // Parses `arguments` (without the program name). Options may be written
    // "--name value" or "--name=value"; when one is repeated the last one wins,
    // except `--console`, which adds a command each time (`--fullscreen` and
    // `--windowed` count as one option). Options that cannot go together
    // (`--screenshot` with `--headless` or without `--frames`) are refused, unless
    // `--help` or `--version` was asked for, since then nothing runs.
    // On success sets `options` and returns true. On failure returns false, leaves
    // `options` as it was and sets `error` to one sentence without the program name
    // (for example "--frames needs a positive whole number, got 'abc'").
    static bool TryParse(std::span<const std::string_view> arguments, CommandLineOptions& options,
                         std::string& error);

    // The text `--help` prints, ending with a newline.
    static std::string Usage();
    // "rampart <version> (version code <n>)", without a newline.
    static std::string VersionLine();
};

} // namespace Rampart::App
