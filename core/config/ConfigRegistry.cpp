#include "core/config/ConfigRegistry.h"

#include "core/config/ConfigClassList.h"
#include "core/config/ConfigMemberTable.h"

#include <vector>

namespace Rampart::Core::Config {

namespace {

template <class T>
std::vector<const T*> Column(const T* ConfigClassEntry::*column) {
    std::vector<const T*> values;
    for (const ConfigClassEntry& entry : ConfigClassList()) {
        values.push_back(entry.*column);
    }
    return values;
}

} // namespace

std::span<const ConfigClass* const> ConfigRegistry::Classes() {
    static const std::vector<const ConfigClass*> classes = Column(&ConfigClassEntry::Class);
    return classes;
}

std::span<const ConfigMemberTable* const> ConfigRegistry::MemberTables() {
    static const std::vector<const ConfigMemberTable*> tables = Column(&ConfigClassEntry::Members);
    return tables;
}

} // namespace Rampart::Core::Config
