#pragma once
// Where the game keeps the player's data (preferences, analytics log): one directory
// per user, chosen once at start-up.
//
// The choice, first that applies: the executable's `--data-dir DIR`, then
// `$XDG_DATA_HOME/rampart/`, then `$HOME/.local/share/rampart/`. Reads the process
// environment and the file system; uses nothing else of the engine.

#include <filesystem>
#include <string>

namespace Engine {

class DataDirectory {
public:
    // The directory the game would use, made absolute, without touching the disk.
    // An empty `overrideDirectory` means none was given. Empty or relative
    // XDG_DATA_HOME values are ignored, as the XDG base directory rules ask. Returns an
    // empty path when nothing applies (no override, no usable XDG_DATA_HOME or HOME).
    static std::filesystem::path Locate(const std::filesystem::path& overrideDirectory);

    // Locates the directory and creates it (with its parents) when missing. On
    // success sets `directory` and returns true. On failure returns false and sets
    // `error` to a sentence naming the directory and the cause, for the caller to
    // report; nothing is logged here. `directory` is left untouched on failure.
    static bool TryPrepare(const std::filesystem::path& overrideDirectory, std::filesystem::path& directory,
                           std::string& error);
};

} // namespace Engine
