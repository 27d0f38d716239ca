/*
 * Serves a joint kind from the registered assets when it is there, and otherwise reads its JSON
 * and registers the result for later calls.
 */
#include "battle/constructor/ConnectorConfig.h"

#include "core/config/ConfigError.h"
#include "engine/resources/Resources.h"

#include <optional>
#include <string>

namespace Corvane::Rampart::Core::Constructor {

std::shared_ptr<const ConnectorConfig> ConnectorConfig::Load(std::string_view path) {
    if (std::shared_ptr<ConnectorConfig> shared = Engine::Resources::Load<ConnectorConfig>(path)) {
        return shared;
    }
    std::optional<ConnectorConfig> read = Engine::Resources::LoadJson<ConnectorConfig>(path);
    if (!read) {
        throw ::Rampart::Core::Config::ConfigError(std::string(path) +
                                                   ".json: the joint kind is missing from the resources");
    }
    auto shared = std::make_shared<ConnectorConfig>(*read);
    // Reached only after a successful read, so a failed load registers nothing and the next
    // request tries the file again.
    Engine::Resources::Register<ConnectorConfig>(path, shared);
    return shared;
}

} // namespace Corvane::Rampart::Core::Constructor
