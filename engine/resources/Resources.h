#pragma once
// Assets by path: JSON assets read from the resource folder into typed records, and
// assets that C++ code registers under a path (templates, clips, materials, sprites).
//
// Paths are relative to the resource folder and carry no extension, as the game writes
// them: "Configs/GameConfig" is the file <root>/Configs/GameConfig.json. A path that
// would leave the folder — absolute, climbing out through "..", resolving outside
// through a symbolic link — or that is empty, holds a NUL byte or a backslash, is
// refused: an error is logged and the call returns its empty result without touching
// anything outside the folder.
//
// What each call does when it cannot give the asset:
//   LoadJson  returns empty when the asset is missing (no such file), and when the path
//             is refused or the folder itself is missing (both logged as errors). Throws
//             JsonError when the asset exists but is broken: not JSON, a field of the
//             wrong type, unreadable; the message names the file ("Configs/X.json: ...").
//   Load      returns null when nothing is registered under the path, or something of
//             another type (logged as a warning).
//   Register  an empty or refused path or a null asset is a broken contract: logged
//             and ignored (aborting in debug builds).
//
// The folder is, first to last: the one given to SetRoot, the RAMPART_RESOURCES
// environment variable, the source tree's resources/ the build names. Owns the
// registered assets (shared with whoever loads them) and the root setting; uses the
// JSON records and the engine log. Main thread only.

#include "engine/json/Json.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace Engine {

class Resources {
public:
    // An empty path goes back to the environment variable or the build's folder. The
    // root is looked up afresh on every load, so a test can point it at its own folder.
    static void SetRoot(const std::filesystem::path& root);
    // The folder loads read from now, as given (relative paths are to the working folder).
    static std::filesystem::path Root();

    // A fresh record from <root>/<path>.json on every call; nothing is cached. Empty when
    // missing or refused, JsonError when broken (see above).
    template <class T>
    static std::optional<T> LoadJson(std::string_view path) {
        std::string source;
        std::optional<std::string> text = ReadText(path, ".json", source);
        if (!text) {
            return std::nullopt;
        }
        return Json::Parse<T>(*text, source);
    }

    // Registering a path again replaces what it held. Loaders share the asset with the
    // registry, which keeps it until ClearRegistered.
    template <class T>
    static void Register(std::string_view path, std::shared_ptr<T> asset) {
        RegisterAs(path, std::type_index(typeid(T)), std::move(asset));
    }

    // The asset registered under `path` as exactly T (not a base or derived class of T).
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(FindAs(path, std::type_index(typeid(T))));
    }

    static void ClearRegistered();

private:
    // The file's text, or empty when missing or refused; `source` becomes the label for
    // messages, "<path><extension>". Throws JsonError when the file exists but cannot
    // be read.
    static std::optional<std::string> ReadText(std::string_view path, std::string_view extension,
                                               std::string& source);
    static void RegisterAs(std::string_view path, std::type_index type, std::shared_ptr<void> asset);
    static std::shared_ptr<void> FindAs(std::string_view path, std::type_index type);
};

} // namespace Engine
