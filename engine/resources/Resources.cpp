#include "engine/resources/Resources.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <system_error>

#ifndef RAMPART_SOURCE_RESOURCES
// The engine's CMake target names the source tree's resources/ folder.
#error "RAMPART_SOURCE_RESOURCES is not defined"
#endif

namespace Engine {
namespace {

struct RegisteredAsset {
    std::type_index Type;
    std::shared_ptr<void> Asset;
};

struct ResourcesState {
    // Empty until SetRoot; then it wins over the environment and the build's folder.
    std::filesystem::path ExplicitRoot;
    std::map<std::string, RegisteredAsset, std::less<>> Registered;
};

ResourcesState& State() {
    static ResourcesState state;
    return state;
}

// Paths reach the log from data files too; control bytes (a NUL above all) would
// garble or cut the line.
std::string Printable(std::string_view path) {
    std::string text;
    for (char c : path) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            fmt::format_to(std::back_inserter(text), "\\x{:02x}", byte);
        } else {
            text += c;
        }
    }
    return text;
}

// Why the path cannot name an asset, or empty when it can. Lexical only: symbolic
// links are checked once the file is resolved.
std::string_view RefusalReason(std::string_view path) {
    if (path.empty()) {
        return "the path is empty";
    }
    if (path.find('\0') != std::string_view::npos) {
        return "the path holds a NUL byte";
    }
    if (path.front() == '/') {
        return "the path is absolute";
    }
    if (path.find('\\') != std::string_view::npos) {
        return "the path holds a backslash; folders are separated by '/'";
    }
    int depth = 0;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
        if (segment == "..") {
            if (--depth < 0) {
                return "the path climbs out of the resource folder";
            }
        } else if (!segment.empty() && segment != ".") {
            ++depth;
        }
    }
    return {};
}

// Both paths canonical. True for anything strictly below `root`.
bool IsInside(const std::filesystem::path& file, const std::filesystem::path& root) {
    auto [rootPart, filePart] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return rootPart == root.end() && filePart != file.end();
}

// `refused` says what was refused: "refused the path" for a load, "refused to
// register" for a registration.
std::string RefusalMessage(std::string_view refused, std::string_view path, std::string_view reason) {
    return fmt::format("Resources: {0} '{1}': {2}. Give a path inside the resource folder, without an "
                       "extension, such as \"Configs/GameConfig\"",
                       refused, Printable(path), reason);
}

} // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
    State().ExplicitRoot = root;
}

std::filesystem::path Resources::Root() {
    if (!State().ExplicitRoot.empty()) {
        return State().ExplicitRoot;
    }
    if (const char* fromEnvironment = std::getenv("RAMPART_RESOURCES");
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    return RAMPART_SOURCE_RESOURCES;
}

std::optional<std::string> Resources::ReadText(std::string_view path, std::string_view extension,
                                               std::string& source) {
    std::string_view refusal = RefusalReason(path);
    if (!refusal.empty()) {
        Log::Error(RefusalMessage("refused the path", path, refusal));
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::path root = std::filesystem::canonical(Root(), error);
    if (error) {
        Log::Error("Resources: cannot open the resource folder '{0}' ({1}); set RAMPART_RESOURCES or call "
                   "Resources::SetRoot",
                   Root().string(), error.message());
        return std::nullopt;
    }
    source = fmt::format("{}{}", path, extension);
    // canonical resolves every symbolic link on the way, so the containment check
    // below sees where the file really is.
    std::filesystem::path file = std::filesystem::canonical(root / source, error);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        return std::nullopt;
    }
    if (error) {
        throw JsonError(fmt::format("{}: cannot be opened: {}", source, error.message()));
    }
    if (!IsInside(file, root)) {
        Log::Error(
            RefusalMessage("refused the path", path,
                           fmt::format("it resolves to '{}', outside the resource folder", file.string())));
        return std::nullopt;
    }
    if (std::filesystem::is_directory(file, error)) {
        throw JsonError(fmt::format("{}: is a folder, not a file", source));
    }
    // Read from the resolved path, not through the links again.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw JsonError(
            fmt::format("{}: cannot be read: {}", source, std::generic_category().message(errno)));
    }
    std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) {
        throw JsonError(fmt::format("{}: reading failed part way", source));
    }
    return text;
}

void Resources::RegisterAs(std::string_view path, std::type_index type, std::shared_ptr<void> asset) {
    std::string_view refusal = RefusalReason(path);
    if (!refusal.empty()) {
        ContractFailed(RefusalMessage("refused to register", path, refusal));
        return;
    }
    if (!asset) {
        ContractFailed("Resources: refused to register '{0}': the asset is null; register the object itself",
                       Printable(path));
        return;
    }
    State().Registered.insert_or_assign(std::string(path), RegisteredAsset{type, std::move(asset)});
}

std::shared_ptr<void> Resources::FindAs(std::string_view path, std::type_index type) {
    auto found = State().Registered.find(path);
    if (found == State().Registered.end()) {
        return nullptr;
    }
    if (found->second.Type != type) {
        Log::Warning("Resources: '{0}' is registered as {1}, not as the {2} asked for; it reads as absent",
                     Printable(path), Detail::ReadableTypeName(found->second.Type),
                     Detail::ReadableTypeName(type));
        return nullptr;
    }
    return found->second.Asset;
}

void Resources::ClearRegistered() {
    State().Registered.clear();
}

} // namespace Engine
