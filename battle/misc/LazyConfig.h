#pragma once
// `LazyProperty<T>`: a value fetched on first use and kept. `LazyConfig<T>` fetches the
// configuration asset of T (ObjectConfig.h): a field of this kind lets an object name
// the asset it reads without loading it when the object is made. A failed first use
// (no asset, a broken one) throws as the configuration lookup does and keeps nothing,
// so the next use tries again.

#include "core/config/ObjectConfig.h"

#include <type_traits>

namespace Corvane::Rampart::Misc {

template <class T>
class LazyProperty {
public:
    virtual ~LazyProperty() = default;

    virtual const T& Get() = 0;

protected:
    LazyProperty() = default;
    LazyProperty(const LazyProperty&) = default;
    LazyProperty& operator=(const LazyProperty&) = default;

    // Null until the first use succeeds; then it lives for the run.
    const T* _instance = nullptr;
};

template <class T>
class LazyConfig final : public LazyProperty<T> {
    static_assert(std::is_base_of_v<::Rampart::Core::Config::ObjectConfig<T>, T>,
                  "LazyConfig holds a configuration asset: T derives from ObjectConfig<T>");

public:
    const T& Get() override {
        if (this->_instance == nullptr) {
            this->_instance = &T::Instance();
        }
        return *this->_instance;
    }
};

} // namespace Corvane::Rampart::Misc
