#pragma once
// The error a configuration lookup raises when no asset of the class can be had:
// "Имя конфига <fully qualified class name> занято не конфигом!". A broken asset file
// raises Engine::JsonError instead, which names the file and the field. Both are
// programming or packaging errors: callers do not catch them, and the game does not
// start without its configuration.

#include <stdexcept>

namespace Rampart::Core::Config {

class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Rampart::Core::Config
