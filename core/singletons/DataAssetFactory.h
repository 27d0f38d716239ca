#pragma once
// `DataAssetFactory`: loads data assets (assets that code registers with the
// engine's resources) for `DataAssetSingleton<T>`, and keeps each loaded one per
// class. `DataAssetFactory<>` is the plain loader; `DataAssetFactory<T>` the
// cache of one asset class.
//
// The cache holds weak references: an asset the resources have let go of (it is
// no longer registered and nobody else holds it) reads as gone and is loaded again.

#include "core/singletons/SingletonAttribute.h"
#include "engine/resources/Resources.h"

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

namespace Rampart::Core::Singletons {

template <class T = void>
class DataAssetFactory;

template <>
class DataAssetFactory<void> {
public:
    // The asset registered at `path` as a U, or null (nothing there, or another type).
    template <class U>
    static std::shared_ptr<U> GetInstance(std::string_view path) {
        return Engine::Resources::Load<U>(path);
    }
};

template <class T>
class DataAssetFactory : public DataAssetFactory<void> {
public:
    // The cached asset of `type` while it lives; else the one at `path`, cached.
    // Throws std::runtime_error "Name <FullName> is taken!" when nothing of type T
    // is registered at `path`; nothing is cached then.
    static std::shared_ptr<T> CreateAndLoad(std::type_index type, std::string_view path) {
        std::lock_guard<std::mutex> lock(_lock);
        auto it = _assets.find(type);
        if (it != _assets.end()) {
            if (std::shared_ptr<T> cached = it->second.lock()) {
                return cached;
            }
            _assets.erase(it);
        }
        std::shared_ptr<T> loaded = DataAssetFactory<void>::GetInstance<T>(path);
        if (!loaded) {
            throw std::runtime_error("Name " + std::string(T::FullName) + " is taken!");
        }
        _assets.emplace(type, loaded);
        return loaded;
    }

    // The asset of class T this factory has loaded and that still lives, or null.
    static std::shared_ptr<T> GetInstance() {
        std::lock_guard<std::mutex> lock(_lock);
        auto it = _assets.find(std::type_index(typeid(T)));
        return it == _assets.end() ? nullptr : it->second.lock();
    }

private:
    static inline std::mutex _lock;
    static inline std::map<std::type_index, std::weak_ptr<T>> _assets;
};

} // namespace Rampart::Core::Singletons
