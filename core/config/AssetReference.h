#pragma once
// Assets that other assets name by path: a catalogue entry of a module kind, a buff.
// Unlike a configuration class, which has exactly one asset, such a class has many,
// each a JSON file under resources/ named by its path without the extension
// ("Blocks/Gun" is resources/Blocks/Gun.json).
//
// `SharedAssets<T>::Get(path)` loads the asset on the first request and hands out the
// same object for the rest of the run, so every asset that names it shares it, and
// with it whatever run-time state it keeps (a catalogue entry's saved progress and
// live modules). `AssetReference<T>` is the field that names one: in JSON it is the
// path as a string (null or "" for none), and reading it loads the asset at once, so
// that a broken entry stops the configuration that names it from reading rather than
// turning up in the middle of play.
//
// Uses the engine's resources and JSON records. Main thread only.

#include "core/config/ConfigError.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace Rampart::Core::Config {

template <class T>
class SharedAssets {
public:
    SharedAssets() = delete;

    // The asset at `path`, loaded on the first request and kept for the run. Throws
    // ConfigError when there is no such file, Engine::JsonError naming the file and
    // the field when it is broken; nothing is kept then, so the next request tries again.
    static std::shared_ptr<T> Get(std::string_view path) {
        Cache& cache = TheCache();
        if (auto cached = cache.find(std::string(path)); cached != cache.end()) {
            return cached->second;
        }
        std::optional<T> loaded = Engine::Resources::LoadJson<T>(path);
        if (!loaded) {
            throw ConfigError(fmt::format("no asset \"{}\" (resources/{}.json)", path, path));
        }
        auto asset = std::make_shared<T>(std::move(*loaded));
        cache.emplace(std::string(path), asset);
        return asset;
    }

    // Forgets every kept asset; holders keep theirs. For tests that point the resources
    // at a folder of their own.
    static void ForgetAll() { TheCache().clear(); }

private:
    using Cache = std::unordered_map<std::string, std::shared_ptr<T>>;

    static Cache& TheCache() {
        // Never freed, as the configuration cache: code that runs while the program
        // exits may still read an asset.
        static Cache* cache = new Cache();
        return *cache;
    }
};

template <class T>
class AssetReference {
public:
    AssetReference() = default;
    // An asset made in code (tests, run-time assets) under the path it stands for.
    AssetReference(std::string path, std::shared_ptr<T> asset)
        : _path(std::move(path)), _asset(std::move(asset)) {}

    // The asset at `path` through SharedAssets, with its errors.
    static AssetReference Load(std::string path) {
        std::shared_ptr<T> asset = SharedAssets<T>::Get(path);
        return AssetReference(std::move(path), std::move(asset));
    }

    // Empty for none.
    const std::string& Path() const { return _path; }
    // Null for none.
    T* Get() const { return _asset.get(); }
    const std::shared_ptr<T>& Shared() const { return _asset; }
    T* operator->() const { return _asset.get(); }
    T& operator*() const { return *_asset; }
    explicit operator bool() const { return _asset != nullptr; }

private:
    std::string _path;
    std::shared_ptr<T> _asset;
};

template <class T>
inline constexpr bool IsAssetReference = false;
template <class T>
inline constexpr bool IsAssetReference<AssetReference<T>> = true;

} // namespace Rampart::Core::Config

namespace Engine {

template <class T>
struct JsonCodec<Rampart::Core::Config::AssetReference<T>> {
    using Reference = Rampart::Core::Config::AssetReference<T>;

    static void Read(const nlohmann::ordered_json& value, Reference& out, JsonPath& path) {
        if (value.is_null()) {
            out = Reference();
            return;
        }
        if (!value.is_string()) {
            path.FailExpected("an asset path (a string) or null", value);
        }
        const std::string& assetPath = value.get_ref<const std::string&>();
        if (assetPath.empty()) {
            out = Reference();
            return;
        }
        try {
            out = Reference::Load(assetPath);
        } catch (const Rampart::Core::Config::ConfigError& error) {
            path.Fail(error.what());
        } catch (const JsonError& error) {
            path.Fail(fmt::format("the asset \"{}\" does not read: {}", assetPath, error.what()));
        }
    }

    static nlohmann::ordered_json Write(const Reference& value, JsonPath&) {
        if (value.Path().empty()) {
            return nullptr;
        }
        return value.Path();
    }
};

} // namespace Engine
