#include "engine/platform/DataDirectory.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* GameFolder = "rampart";

// An environment variable usable as a base directory: set, non-empty and absolute.
fs::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return {};
    }
    fs::path path(value);
    return path.is_absolute() ? path : fs::path{};
}

} // namespace

fs::path DataDirectory::Locate(const fs::path& overrideDirectory) {
    if (!overrideDirectory.empty()) {
        std::error_code error;
        fs::path absolute = fs::absolute(overrideDirectory, error);
        return error ? fs::path{} : absolute.lexically_normal();
    }
    if (fs::path xdg = AbsoluteFromEnvironment("XDG_DATA_HOME"); !xdg.empty()) {
        return (xdg / GameFolder).lexically_normal();
    }
    if (fs::path home = AbsoluteFromEnvironment("HOME"); !home.empty()) {
        return (home / ".local" / "share" / GameFolder).lexically_normal();
    }
    return {};
}

bool DataDirectory::TryPrepare(const fs::path& overrideDirectory, fs::path& directory, std::string& error) {
    fs::path located = Locate(overrideDirectory);
    if (located.empty()) {
        error = overrideDirectory.empty()
                    ? "Cannot find a data directory: neither XDG_DATA_HOME nor HOME is set to an absolute "
                      "path; pass --data-dir DIR"
                    : "Cannot use the data directory '" + overrideDirectory.string() +
                          "': it has no absolute form";
        return false;
    }
    std::error_code code;
    fs::create_directories(located, code);
    if (code) {
        error = "Cannot create the data directory '" + located.string() + "': " + code.message() +
                "; pass --data-dir DIR to use another one";
        return false;
    }
    // Standard libraries differ on whether an existing file of that name is an error
    // for create_directories (LWG 2935), so check for it here.
    if (!fs::is_directory(located, code)) {
        error = "Cannot use the data directory '" + located.string() + "': it exists but is not a directory";
        return false;
    }
    // Caught here so the player reads about the directory, not a database error later.
    if (access(located.c_str(), W_OK | X_OK) != 0) {
        error = "Cannot use the data directory '" + located.string() +
                "': it is not writable; pass --data-dir DIR to use another one";
        return false;
    }
    directory = located;
    return true;
}

} // namespace Engine
