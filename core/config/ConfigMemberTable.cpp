#include "core/config/ConfigMemberTable.h"

#include "core/config/ConfigRegistry.h"

#include <algorithm>
#include <cctype>
#include <typeinfo>

namespace Rampart::Core::Config {
namespace Detail {

std::string StripQualifiers(std::string_view compilerName) {
    std::string result;
    // Start in `result` of the identifier being copied, so that a "::" after it can take
    // the whole qualifier back out.
    std::size_t identifierStart = 0;
    for (std::size_t index = 0; index < compilerName.size(); ++index) {
        char c = compilerName[index];
        if (c == ':' && index + 1 < compilerName.size() && compilerName[index + 1] == ':') {
            result.erase(identifierStart);
            ++index;
            continue;
        }
        bool isIdentifier = std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
        if (!isIdentifier) {
            identifierStart = result.size() + 1;
        }
        result += c == '<' ? '(' : c == '>' ? ')' : c;
    }
    return result;
}

} // namespace Detail

const ConfigMemberTable* ConfigMemberTable::For(const ObjectConfig<>& config) {
    // The asset's own class, not the class it was asked for under: only a table of the
    // object's real class may cast it.
    const std::type_index type(typeid(config));
    std::span<const ConfigMemberTable* const> tables = ConfigRegistry::MemberTables();
    auto found = std::find_if(tables.begin(), tables.end(),
                              [type](const ConfigMemberTable* table) { return table->Type() == type; });
    return found == tables.end() ? nullptr : *found;
}

} // namespace Rampart::Core::Config
