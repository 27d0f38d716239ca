#pragma once
// `ConfigClass`: what the program knows of one configuration class at run time: its
// type, its fully qualified name (for messages), its simple name (which names its
// asset, "Configs/<simple name>") and how to load a fresh asset of it. It stands for
// the run-time type that the configuration lookup is keyed by.
//
// C++ keeps no readable class names, so each configuration class declares its own:
//
//     class GameConfig : public ObjectConfig<GameConfig> {
//     public:
//         static constexpr std::string_view FullName = "Rampart::App::GameConfig";
//         ...
//     };
//
// The simple name is the part after the last "::". The constant is checked at compile
// time against the compiler's own spelling of the class, so a class copied from
// another cannot quietly read the other's asset. `Of<T>()` makes each descriptor on
// first use (no static-initialisation order to mind) and always returns the same one.
// Uses the engine's resources and JSON records.

#include "core/config/ConfigError.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace Rampart::Core::Config {

// `ObjectConfig<>` is the base of every configuration asset, `ObjectConfig<T>` the base
// of configuration class T (ObjectConfig.h).
template <class T = void>
class ObjectConfig;

namespace Detail {

// "Rampart::App::GameConfig" as g++ and clang spell T in a function's signature.
template <class T>
constexpr std::string_view CompilerTypeName() {
    std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t start = signature.find("T = ");
    if (start == std::string_view::npos) {
        return {};
    }
    signature.remove_prefix(start + 4);
    return signature.substr(0, signature.find_first_of(";]"));
}

constexpr std::string_view SimpleNameOf(std::string_view fullName) {
    const std::size_t separator = fullName.rfind("::");
    return separator == std::string_view::npos ? fullName : fullName.substr(separator + 2);
}

} // namespace Detail

class ConfigClass {
public:
    ConfigClass(const ConfigClass&) = delete;
    ConfigClass& operator=(const ConfigClass&) = delete;

    template <class T>
    static const ConfigClass& Of();

    std::type_index Type() const { return _type; }
    std::string_view FullName() const { return _fullName; }
    std::string_view SimpleName() const { return Detail::SimpleNameOf(_fullName); }

    // A fresh asset from "Configs/<simple name>", or null when there is none. Throws
    // Engine::JsonError, naming the file and the field, when the file is broken.
    std::unique_ptr<ObjectConfig<>> Load() const;

private:
    using Loader = std::unique_ptr<ObjectConfig<>> (*)(std::string_view path);

    ConfigClass(std::type_index type, std::string_view fullName, Loader load)
        : _type(type), _fullName(fullName), _load(load) {}

    template <class T>
    static std::unique_ptr<ObjectConfig<>> LoadAs(std::string_view path) {
        std::optional<T> loaded = Engine::Resources::LoadJson<T>(path);
        if (!loaded) {
            return nullptr;
        }
        return std::make_unique<T>(std::move(*loaded));
    }

    std::type_index _type;
    std::string_view _fullName;
    Loader _load;
};

template <class T>
const ConfigClass& ConfigClass::Of() {
    static_assert(std::is_base_of_v<ObjectConfig<T>, T>,
                  "a configuration class C derives from ObjectConfig<C>");
    static_assert(Engine::Record<T>, "a configuration class lists its fields in a static constexpr Fields()");
    static_assert(std::is_same_v<std::remove_cv_t<decltype(T::FullName)>, std::string_view>,
                  "a configuration class declares `static constexpr std::string_view FullName`");
    static_assert(T::FullName == Detail::CompilerTypeName<T>(),
                  "FullName must be the class's fully qualified name, as in \"Rampart::App::GameConfig\" "
                  "(a class in an anonymous namespace cannot be a configuration class)");
    static const ConfigClass descriptor(typeid(T), T::FullName, &LoadAs<T>);
    return descriptor;
}

} // namespace Rampart::Core::Config
