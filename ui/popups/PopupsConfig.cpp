/*
 * Turns a runtime type into a readable class name for the catalogue's lookup errors.
 */
#include "ui/popups/PopupsConfig.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Rampart::UI::Popups {

std::string PopupsConfig::TypeNameOf(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with std::free; if
    // demangling fails, the raw name is returned.
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

} // namespace Rampart::UI::Popups
