#pragma once
// `DataAssetSingleton<T>`: a data asset of which the program has one, found by its
// simple class name among the assets code registers with the engine's resources
// (`Engine::Resources::Register<T>("<ClassName>", asset)`), and kept in a static
// slot per class while it lives.

#include "core/singletons/DataAssetFactory.h"
#include "core/singletons/SingletonAttribute.h"

#include <memory>
#include <type_traits>
#include <typeindex>

namespace Rampart::Core::Singletons {

template <class T>
class DataAssetSingleton : public SingletonAttribute {
public:
    virtual ~DataAssetSingleton() = default;

    // The asset in the slot while it lives; else loaded through the factory and
    // stored. Throws what DataAssetFactory<T>::CreateAndLoad throws.
    static std::shared_ptr<T> Instance() {
        static_assert(std::is_base_of_v<DataAssetSingleton, T>, "derive T from DataAssetSingleton<T>");
        static_assert(NamedSingletonClass<T>,
                      "a singleton class declares static constexpr const char* FullName = \"Ns::Class\"");
        if (std::shared_ptr<T> stored = _internalInstance.lock()) {
            return stored;
        }
        std::shared_ptr<T> loaded = DataAssetFactory<T>::CreateAndLoad(TypeCache(), SimpleClassName<T>());
        _internalInstance = loaded;
        return loaded;
    }

    static bool InstanceExists() { return !_internalInstance.expired(); }

    // Empties the slot when this asset is the one in it.
    void Unregister() {
        if (_internalInstance.lock().get() == this) {
            _internalInstance.reset();
        }
    }

protected:
    DataAssetSingleton() = default;

    static std::type_index TypeCache() { return std::type_index(typeid(T)); }

private:
    static inline std::weak_ptr<T> _internalInstance;
};

} // namespace Rampart::Core::Singletons
