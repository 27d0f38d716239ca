#pragma once
// The engine's log: four levels, one sink on stderr and any number of listeners.
//
// Messages may carry the game's colour tags ("<color=#ff8800>text</color>"): on a
// terminal they become ANSI colours, elsewhere (files, CI, listeners) they are
// stripped so the text reads plainly. Formatting uses fmt's "{0}" positional form,
// which is also the form of the game's own message templates.
//
// Uses fmt only; spdlog stays inside the engine's sources.

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view plainMessage)>;

    static void Write(LogLevel level, std::string_view message);

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <class... Args>
    requires(sizeof...(Args) > 0) static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // An exception that ended one callback or routine step; `context` names where
    // it was caught (usually the scene object's name and the callback).
    static void Exception(std::string_view context, const std::exception_ptr& error);

    // Messages below this level are dropped everywhere. Default: Info.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();

    // Turns the stderr sink off (listeners still hear everything). Tests use it
    // to keep expected errors out of their output.
    static void SetConsoleEnabled(bool enabled);

    // Listeners hear the plain (tag-stripped) message. The id removes it again.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // "<color=#RRGGBB>" / "</color>" pairs removed, or turned into ANSI colours.
    static std::string StripColourTags(std::string_view message);
    static std::string ColourTagsToAnsi(std::string_view message);
};

// Collects what is logged while it lives; for tests that check a message was said.
class LogCapture {
public:
    struct Entry {
        LogLevel Level;
        std::string Message;
    };

    explicit LogCapture(bool silenceConsole = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return _entries; }
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
    int _listenerId;
    bool _restoreConsole;
};

} // namespace Engine
