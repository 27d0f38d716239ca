/*
 * Keeps the registered names in one function-local vector, built on first use, and hands callers a
 * copy.
 */
#include "core/singletons/SingletonAttribute.h"

#include <algorithm>

namespace Rampart::Core::Singletons {
namespace {

std::vector<std::string>& ClassNames() {
    static std::vector<std::string> names;
    return names;
}

} // namespace

std::vector<std::string> SingletonAttribute::GetListOfSingletonClassNames() {
    return ClassNames();
}

void SingletonAttribute::AddClassName(std::string_view simpleName) {
    std::vector<std::string>& names = ClassNames();
    // Names are compared without namespaces: "A::Music" and "B::Music" both arrive as "Music" and
    // share one entry.
    if (std::find(names.begin(), names.end(), simpleName) == names.end()) {
        names.emplace_back(simpleName);
    }
}

} // namespace Rampart::Core::Singletons
