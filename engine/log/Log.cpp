/*
 * Filters messages by level and sends them to stderr, when that is enabled, and to registered
 * listeners. One shared state, guarded by a single mutex, holds the level, the console switch and
 * the listeners. Console output happens under that lock, while listeners are called from a copy
 * once it is released. Both colour conversions run on the same tag scanner. A capture is itself a
 * listener, storing what it hears until it is destroyed.
 */
#include "engine/log/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace Engine {
namespace {

struct LogState {
    std::mutex Mutex;
    LogLevel Minimum = LogLevel::Info;
    bool ConsoleEnabled = true;
    // Checked once, when the state is built; redirecting stderr later does not change the choice.
    bool ConsoleIsTerminal = isatty(fileno(stderr)) != 0;
    std::vector<std::pair<int, Log::Listener>> Listeners;
    int NextListenerId = 1;
    std::shared_ptr<spdlog::logger> Console;

    LogState() {
        Console = spdlog::stderr_color_mt("rampart");
        Console->set_pattern("%H:%M:%S.%e %^%-7l%$ %v");
        // Lets every level through here, leaving the filtering to Minimum.
        Console->set_level(spdlog::level::trace);
    }
};

// Built on first use, so logging also works from another file's static initialisers.
LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return spdlog::level::debug;
    case LogLevel::Info:
        return spdlog::level::info;
    case LogLevel::Warning:
        return spdlog::level::warn;
    case LogLevel::Error:
        return spdlog::level::err;
    }
    return spdlog::level::info;
}

// Walks the message and hands each colour tag to `onTag` (the hex colour, or an
// empty view for a closing tag) and each run of text to `onText`.
template <class OnText, class OnTag>
void ScanColourTags(std::string_view message, OnText onText, OnTag onTag) {
    constexpr std::string_view open = "<color=";
    constexpr std::string_view close = "</color>";
    size_t pos = 0;
    while (pos < message.size()) {
        size_t next = message.find('<', pos);
        if (next == std::string_view::npos) {
            onText(message.substr(pos));
            return;
        }
        onText(message.substr(pos, next - pos));
        std::string_view rest = message.substr(next);
        if (rest.starts_with(close)) {
            onTag(std::string_view{});
            pos = next + close.size();
        } else if (size_t end = rest.find('>'); rest.starts_with(open) && end != std::string_view::npos) {
            // In "<color=#ff8800>" the '>' is at 14 and the prefix is 7 long, which leaves
            // "#ff8800", then "ff8800".
            std::string_view colour = rest.substr(open.size(), end - open.size());
            if (colour.starts_with('#')) {
                colour.remove_prefix(1);
            }
            onTag(colour);
            pos = next + end + 1;
        } else {
            // A '<' that begins no complete tag stays as text. Stepping past that one character
            // lets a real tag right after it still be found.
            onText("<");
            pos = next + 1;
        }
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::vector<std::pair<int, Listener>> listeners;
    {
        std::lock_guard lock(state.Mutex);
        // Relies on LogLevel being declared from least to most severe.
        if (level < state.Minimum) {
            return;
        }
        if (state.ConsoleEnabled) {
            std::string text = state.ConsoleIsTerminal ? ColourTagsToAnsi(message) : StripColourTags(message);
            // The text goes in as an argument, not as the format, so braces in a message print as
            // they are.
            state.Console->log(ToSpdlog(level), "{}", text);
        }
        if (state.Listeners.empty()) {
            return;
        }
        // The copy keeps a callback alive while it removes itself. A listener removed by another
        // thread meanwhile may still get this message.
        listeners = state.Listeners;
    }
    // Listeners run outside the lock so that one may log or remove itself.
    std::string plain = StripColourTags(message);
    for (auto& [id, listener] : listeners) {
        listener(level, plain);
    }
}

// Rethrowing is how the stored exception's type is recovered, so `error` must not be null.
void Log::Exception(std::string_view context, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Error("{0}: exception: {1}", context, e.what());
    } catch (...) {
        Error("{0}: exception of an unknown type", context);
    }
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().Mutex);
    State().Minimum = level;
}

LogLevel Log::MinimumLevel() {
    std::lock_guard lock(State().Mutex);
    return State().Minimum;
}

void Log::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().Mutex);
    State().ConsoleEnabled = enabled;
}

int Log::AddListener(Listener listener) {
    std::lock_guard lock(State().Mutex);
    // Ids count up and are not reused, so a stale id cannot remove a later listener.
    int id = State().NextListenerId++;
    State().Listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    std::lock_guard lock(State().Mutex);
    std::erase_if(State().Listeners, [id](const auto& entry) { return entry.first == id; });
}

std::string Log::StripColourTags(std::string_view message) {
    std::string out;
    out.reserve(message.size());
    ScanColourTags(
        message, [&](std::string_view text) { out += text; }, [](std::string_view) {});
    return out;
}

std::string Log::ColourTagsToAnsi(std::string_view message) {
    std::string out;
    out.reserve(message.size() + 16);
    ScanColourTags(
        message, [&](std::string_view text) { out += text; },
        [&](std::string_view colour) {
            if (colour.empty()) {
                // This resets all styling, so closing a nested colour ends the outer one too.
                out += "\x1b[0m";
                return;
            }
            // A colour that is too short or not hex adds no escape, and its text prints unchanged.
            // Characters past the sixth are ignored.
            if (colour.size() < 6) {
                return;
            }
            int rgb[3];
            for (int i = 0; i < 3; ++i) {
                int high = HexDigit(colour[static_cast<size_t>(2 * i)]);
                int low = HexDigit(colour[static_cast<size_t>(2 * i + 1)]);
                if (high < 0 || low < 0) {
                    return;
                }
                // "ff8800" gives 255, 136 and 0.
                rgb[i] = high * 16 + low;
            }
            out += fmt::format("\x1b[38;2;{};{};{}m", rgb[0], rgb[1], rgb[2]);
        });
    return out;
}

LogCapture::LogCapture(bool silenceConsole) : _restoreConsole(silenceConsole) {
    // The view is only good during the call, so the text is copied.
    _listenerId = Log::AddListener([this](LogLevel level, std::string_view message) {
        _entries.push_back({level, std::string(message)});
    });
    if (silenceConsole) {
        Log::SetConsoleEnabled(false);
    }
}

LogCapture::~LogCapture() {
    Log::RemoveListener(_listenerId);
    if (_restoreConsole) {
        Log::SetConsoleEnabled(true);
    }
}

// Entries hold stripped text, so a fragment containing colour tags will not match them.
bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        return entry.Level == level && entry.Message.find(fragment) != std::string::npos;
    });
}

// Matches the level exactly: counting Warning leaves out errors.
int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(),
                                          [&](const Entry& entry) { return entry.Level == level; }));
}

} // namespace Engine
