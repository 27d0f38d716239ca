#pragma once
// `SingletonAttribute`: the mark the four singleton bases carry (their subclasses
// inherit it), and the list of the program's singleton classes.
//
// C++ has no way to list the classes of a program, so the list is explicit: each
// concrete singleton class is registered once at start-up, in declaration order,
// with `RegisterClass<T>()`. Every singleton class also names itself: a
// `static constexpr const char* FullName` with its fully qualified name (type names
// are mangled in C++); a class without one does not compile as a singleton.

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Rampart::Core::Singletons {

// T declares `static constexpr const char* FullName = "Ns::Class";`.
template <class T>
concept NamedSingletonClass = requires {
    { T::FullName } -> std::convertible_to<std::string_view>;
};

// The class name without its namespaces: "Rampart::App::BackgroundMusic" gives
// "BackgroundMusic".
constexpr std::string_view SimpleClassName(std::string_view fullName) {
    size_t separator = fullName.rfind("::");
    return separator == std::string_view::npos ? fullName : fullName.substr(separator + 2);
}

template <NamedSingletonClass T>
constexpr std::string_view SimpleClassName() {
    return SimpleClassName(std::string_view(T::FullName));
}

class SingletonAttribute {
public:
    // Adds T's simple name to the list; a class registered again keeps its place.
    template <class T>
    static void RegisterClass() {
        static_assert(std::is_base_of_v<SingletonAttribute, T>, "only singleton classes go on the list");
        static_assert(!std::is_abstract_v<T>, "the list holds concrete classes only");
        static_assert(NamedSingletonClass<T>,
                      "a singleton class declares static constexpr const char* FullName = \"Ns::Class\"");
        AddClassName(SimpleClassName<T>());
    }

    // The simple names of the registered classes, in registration order.
    static std::vector<std::string> GetListOfSingletonClassNames();

protected:
    SingletonAttribute() = default;

private:
    static void AddClassName(std::string_view simpleName);
};

} // namespace Rampart::Core::Singletons
