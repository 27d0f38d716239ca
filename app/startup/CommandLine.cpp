/*
 * Turns an argument list into CommandLineOptions by looking each option up in one constant table
 * and calling the store function of its row. TryParse fills a local copy: it finds the row, takes
 * a value if the row needs one, applies it, and after the last argument checks the options against
 * each other. The copy reaches the caller only when all of that has passed. Usage walks the same
 * table to lay out the help text.
 */
#include "app/startup/CommandLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>
#include <utility>

namespace Rampart::App {
namespace {

// Stores an option's value into `options`; a flag gets an empty value. Returns false
// with `error` set when the value is malformed, and then leaves `options` alone.
using ApplyOption = bool (*)(std::string_view value, CommandLineOptions& options, std::string& error);

// The views point at string literals, so a row owns nothing. An empty ValueName is the only mark
// of a flag: TryParse then refuses a value, and Synopsis prints the name alone.
struct OptionRow {
    std::string_view Name;
    // Empty for a flag, which takes no value.
    std::string_view ValueName;
    std::string_view Help;
    ApplyOption Apply;
};

// The row of a flag that switches one field on.
template <bool CommandLineOptions::*Field>
bool SetFlag(std::string_view, CommandLineOptions& options, std::string&) {
    options.*Field = true;
    return true;
}

bool ApplyFrames(std::string_view value, CommandLineOptions& options, std::string& error) {
    int frames = 0;
    const char* last = value.data() + value.size();
    auto [end, code] = std::from_chars(value.data(), last, frames);
    // A well-formed number that is too big gets its own message naming the limit: 3000000000 does
    // not fit an int of 32 bits and ends here. A negative one such as -3000000000 is also out of
    // range, but falls through to the general message, since its size is not what is wrong.
    if (code == std::errc::result_out_of_range && !value.starts_with('-')) {
        error = fmt::format("--frames needs a positive whole number no larger than {0}, got '{1}'",
                            std::numeric_limits<int>::max(), value);
        return false;
    }
    // Each test catches something different: an empty value or "abc" sets the error code, "12abc"
    // reads 12 but stops before the end, and "0" or "-5" parse whole but are not positive.
    if (code != std::errc{} || end != last || frames <= 0) {
        error = fmt::format("--frames needs a positive whole number, got '{0}'", value);
        return false;
    }
    options.Frames = frames;
    return true;
}

bool ApplyDataDirectory(std::string_view value, CommandLineOptions& options, std::string& error) {
    // An empty path would silently mean "the default", which is not what was asked for.
    if (value.empty()) {
        error = "--data-dir needs a directory, got an empty value";
        return false;
    }
    options.DataDirectory = std::filesystem::path(value);
    return true;
}

bool ApplyConsole(std::string_view value, CommandLineOptions& options, std::string& error) {
    // A value of spaces and tabs alone counts as empty. Any other value is stored as written, with
    // its outer spaces kept.
    if (value.find_first_not_of(" \t") == std::string_view::npos) {
        error = "--console needs a console command, got an empty value";
        return false;
    }
    // Appends where the other store functions overwrite, which is why repeated commands add up and
    // keep their order.
    options.ConsoleCommands.emplace_back(value);
    return true;
}

bool ApplyAdPolicy(std::string_view value, CommandLineOptions& options, std::string& error) {
    // The starting value is never stored on its own: options are written only after the parse
    // below has succeeded.
    Engine::Services::AdPolicy policy = Engine::Services::AdPolicy::Grant;
    if (!Engine::Services::TryParseAdPolicy(value, policy)) {
        // The policy names are spelled out here and again in the help of the --ads row, so a
        // change to the accepted names has to reach both.
        error = fmt::format("--ads needs one of grant, cancel, unavailable, fail-to-load, got '{0}'", value);
        return false;
    }
    options.AdPolicy = policy;
    return true;
}

// Both display flags write the same optional field, so the later one wins and an unset field still
// means that neither was given.
template <bool Fullscreen>
bool SetDisplayMode(std::string_view, CommandLineOptions& options, std::string&) {
    options.Fullscreen = Fullscreen;
    return true;
}

// One side of "WxH": digits only, 1 to MaxSide.
bool TryParseSide(std::string_view text, int& side) {
    const char* last = text.data() + text.size();
    auto [end, code] = std::from_chars(text.data(), last, side);
    // The emptiness test has to come before front(), which is undefined on an empty view.
    // Comparing end with last refuses trailing text: "720p" reads 720 but stops at the "p".
    return !text.empty() && text.front() != '-' && code == std::errc{} && end == last && side >= 1 &&
           side <= WindowResolution::MaxSide;
}

bool ApplyResolution(std::string_view value, CommandLineOptions& options, std::string& error) {
    size_t cross = value.find_first_of("xX");
    WindowResolution resolution;
    // The npos test comes first because cross + 1 would wrap to 0 without a cross. "720x1280"
    // splits at index 3 into "720" and "1280"; "720x1280x2" leaves "1280x2" for the height, which
    // is refused at its second "x".
    if (cross == std::string_view::npos || !TryParseSide(value.substr(0, cross), resolution.Width) ||
        !TryParseSide(value.substr(cross + 1), resolution.Height)) {
        error = fmt::format("--resolution needs WIDTHxHEIGHT, whole numbers from 1 to {0} (such as "
                            "720x1280), got '{1}'",
                            WindowResolution::MaxSide, value);
        return false;
    }
    options.Resolution = resolution;
    return true;
}

bool ApplyScreenshot(std::string_view value, CommandLineOptions& options, std::string& error) {
    if (value.empty()) {
        error = "--screenshot needs a file, got an empty value";
        return false;
    }
    options.Screenshot = std::filesystem::path(value);
    return true;
}

// Options that parse alone but make no sense together.
bool TryCheckCombination(const CommandLineOptions& options, std::string& error) {
    // Both rules below are about a screenshot, so without one there is nothing to check. This runs
    // on the finished options, so the order in which they were written does not matter.
    if (options.ShowHelp || options.ShowVersion || options.Screenshot.empty()) {
        return true;
    }
    if (options.Headless) {
        error = "--screenshot needs a window; drop --headless";
        return false;
    }
    if (!options.Frames) {
        error = "--screenshot needs --frames N: the picture is of the last frame";
        return false;
    }
    return true;
}

// Names include their dashes, because FindOption compares them with the argument's text. The order
// of the rows is the order in the help text and has no effect on parsing.
constexpr OptionRow OptionTable[] = {
    {"--help", "", "print this help and exit", SetFlag<&CommandLineOptions::ShowHelp>},
    {"--version", "", "print the version and exit", SetFlag<&CommandLineOptions::ShowVersion>},
    {"--headless", "", "run without a window or display, stepping frames of 1/60 s as fast as possible",
     SetFlag<&CommandLineOptions::Headless>},
    {"--frames", "N",
     "exit after N frames (a positive whole number); otherwise run until closed or signalled", ApplyFrames},
    {"--data-dir", "DIR",
     "keep the player's data in DIR (default: $XDG_DATA_HOME/rampart or ~/.local/share/rampart)",
     ApplyDataDirectory},
    {"--console", "\"COMMAND ARGS\"",
     "once the game has booted, run a developer console command and print its result; repeatable, run in "
     "order; a failing command prints its error on stderr and the run exits with status 1",
     ApplyConsole},
    {"--ads", "POLICY",
     "end every advertisement as POLICY says: grant (watched and rewarded), cancel (closed early), "
     "unavailable (none ready) or fail-to-load",
     ApplyAdPolicy},
    {"--fullscreen", "", "fill the screen this run (F11 toggles it while playing)", SetDisplayMode<true>},
    {"--windowed", "", "play in a window this run", SetDisplayMode<false>},
    {"--resolution", "WxH",
     "open the window W by H screen points (such as 720x1280) this run; the size the window was left "
     "at is kept for the next run",
     ApplyResolution},
    {"--screenshot", "FILE",
     "write the last frame to FILE as a PNG on exit; needs --frames and a window, and FILE's folder must "
     "exist and be writable (checked before the game starts)",
     ApplyScreenshot},
};

// Matches the whole name and its case, so "--head" does not find "--headless". The pointer goes
// into the constant table and stays valid for the whole run; null means there is no such option.
const OptionRow* FindOption(std::string_view name) {
    for (const OptionRow& row : OptionTable) {
        if (row.Name == name) {
            return &row;
        }
    }
    return nullptr;
}

std::string Synopsis(const OptionRow& row) {
    return row.ValueName.empty() ? std::string(row.Name) : fmt::format("{0} {1}", row.Name, row.ValueName);
}

// Takes the value of `row`, written either after '=' in `argument` or as the next
// argument; advances `index` past a value taken from the next argument.
bool TryTakeValue(const OptionRow& row, std::string_view argument,
                  std::span<const std::string_view> arguments, size_t& index, std::string_view& value,
                  std::string& error) {
    // Only the first '=' separates, so "--console=set a=b" gives the value "set a=b". "--frames="
    // gives an empty value, which is left for the row's store function to refuse.
    if (size_t equals = argument.find('='); equals != std::string_view::npos) {
        value = argument.substr(equals + 1);
        return true;
    }
    // A following option is a forgotten value, not a value that happens to start
    // with "--"; such a value can still be written as "--name=--value".
    if (index + 1 >= arguments.size() || arguments[index + 1].starts_with("--")) {
        error = fmt::format("{0} needs a value: {1}", row.Name, Synopsis(row));
        return false;
    }
    // Moves the caller's index onto the value, so that the loop's own increment lands on the next
    // option: with "--frames 30 --headless" it goes from 0 to 1 here and then to 2. A value with a
    // single dash, such as "-5", is taken and judged by the store function.
    value = arguments[++index];
    return true;
}

} // namespace

bool CommandLine::TryParse(std::span<const std::string_view> arguments, CommandLineOptions& options,
                           std::string& error) {
    // Options are collected here and not in the caller's object, so a failure at the third
    // argument does not leave the first two applied.
    CommandLineOptions parsed;
    for (size_t index = 0; index < arguments.size(); ++index) {
        std::string_view argument = arguments[index];
        // One dash is enough to pass this test, so "-h" is reported below as an unknown option. An
        // empty argument is reported here.
        if (!argument.starts_with('-')) {
            error = fmt::format("unexpected argument '{0}'; every option starts with '--'", argument);
            return false;
        }
        // Without an '=' find returns npos, and substr then yields the whole argument.
        std::string_view name = argument.substr(0, argument.find('='));
        const OptionRow* row = FindOption(name);
        if (!row) {
            error = fmt::format("unknown option '{0}'", name);
            return false;
        }
        bool isFlag = row->ValueName.empty();
        // The sizes differ only when an '=' was written, so "--headless=" is refused too. That '='
        // also keeps the substr start below within the argument.
        if (isFlag && name.size() != argument.size()) {
            error = fmt::format("{0} takes no value, got '{1}'", name, argument.substr(name.size() + 1));
            return false;
        }
        std::string_view value;
        if (!isFlag && !TryTakeValue(*row, argument, arguments, index, value, error)) {
            return false;
        }
        if (!row->Apply(value, parsed, error)) {
            return false;
        }
    }
    if (!TryCheckCombination(parsed, error)) {
        return false;
    }
    options = std::move(parsed);
    return true;
}

std::string CommandLine::Usage() {
    // The first pass finds the widest synopsis, so that the second can pad every row to it. The
    // widest now is the --console row with 24 characters, which starts the help column after 2 +
    // 24 + 2.
    size_t width = 0;
    for (const OptionRow& row : OptionTable) {
        width = std::max(width, Synopsis(row).size());
    }
    std::string usage =
        fmt::format("Usage: {0} [OPTION]...\nRampart, a tower-defence game.\n\nOptions:\n", ProgramName);
    for (const OptionRow& row : OptionTable) {
        usage += fmt::format("  {0:<{1}}  {2}\n", Synopsis(row), width, row.Help);
    }
    usage += "\nAn option's value may also follow '=' (--frames=30). When an option is given twice, the last "
             "one wins (--fullscreen and --windowed count as one), except --console, which runs each one.\n"
             "Environment: RAMPART_RESOURCES=DIR reads the game's configuration and content from DIR "
             "instead of the resources/ folder of the source tree it was built from.\n"
             "Exit status: 0 on success, 1 when the game cannot start (a broken configuration included) or "
             "save or a --console command fails, 2 for a wrong command line.\n";
    return usage;
}

std::string CommandLine::VersionLine() {
    return fmt::format("{0} {1} (version code {2})", ProgramName, RAMPART_VERSION_STRING,
                       RAMPART_VERSION_CODE);
}

} // namespace Rampart::App
