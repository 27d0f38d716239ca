/*
 * Resolves a configuration class to its one loaded asset. `GetConfig` searches the cache by
 * run-time type and, on a miss, has the class's descriptor read the file and then stores the
 * result; `GetAllConfigs` takes the same path for each class of a list.
 */
#include "core/config/ObjectConfig.h"

#include "core/config/ConfigRegistry.h"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace Rampart::Core::Config {
namespace {

using Cache = std::unordered_map<std::type_index, std::unique_ptr<ObjectConfig<>>>;

Cache& TheCache() {
    // Never freed: the per-class slots point into it, and code that runs while the
    // program exits (static destructors) may still read a configuration.
    static Cache* cache = new Cache();
    return *cache;
}

} // namespace

std::unique_ptr<ObjectConfig<>> ConfigClass::Load() const {
    std::string path = "Configs/";
    path += SimpleName();
    return _load(path);
}

ObjectConfig<>& ObjectConfig<>::GetConfig(const ConfigClass& type) {
    Cache& cache = TheCache();
    if (auto cached = cache.find(type.Type()); cached != cache.end()) {
        return *cached->second;
    }
    std::unique_ptr<ObjectConfig<>> loaded = type.Load();
    if (!loaded) {
        throw ConfigError("Имя конфига " + std::string(type.FullName()) + " занято не конфигом!");
    }
    // Taken before the move empties `loaded`. It stays valid when the map rehashes, because the
    // map holds a pointer and the asset itself does not move.
    ObjectConfig<>& asset = *loaded;
    cache.emplace(type.Type(), std::move(loaded));
    return asset;
}

std::vector<ObjectConfig<>*> ObjectConfig<>::GetAllConfigs() {
    return GetAllConfigs(ConfigRegistry::Classes());
}

// When one class throws, the assets loaded before it stay cached.
std::vector<ObjectConfig<>*> ObjectConfig<>::GetAllConfigs(std::span<const ConfigClass* const> classes) {
    std::vector<ObjectConfig*> configs;
    configs.reserve(classes.size());
    for (const ConfigClass* type : classes) {
        configs.push_back(&GetConfig(*type));
    }
    return configs;
}

} // namespace Rampart::Core::Config
