#pragma once
// `Singleton<T>`: a plain object of which the program has one, made with T's
// public parameterless constructor on first read and kept for the run.

#include "core/singletons/SingletonAttribute.h"

#include <type_traits>

namespace Rampart::Core::Singletons {

template <class T>
class Singleton : public SingletonAttribute {
public:
    static T& Instance() {
        static_assert(std::is_base_of_v<Singleton, T>, "derive T from Singleton<T>");
        static_assert(NamedSingletonClass<T>,
                      "a singleton class declares static constexpr const char* FullName = \"Ns::Class\"");
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
};

} // namespace Rampart::Core::Singletons
