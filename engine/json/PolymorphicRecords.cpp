/*
 * Demangles a type's name for messages, giving the raw name when that fails.
 */
#include "engine/json/PolymorphicRecords.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine::Detail {

std::string ReadableTypeName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    if (status != 0 || demangled == nullptr) {
        return type.name();
    }
    std::string name(demangled);
    // The buffer comes from malloc, so free must release it.
    std::free(demangled);
    return name;
}

} // namespace Engine::Detail
