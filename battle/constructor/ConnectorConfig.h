#pragma once
// `ConnectorConfig`: the kind of a joint, an asset shared by every joint of that kind.
// Only `IsSocket` takes part in the pairing; `Color` is the kind's marker colour and
// `IsPlug` is kept with the asset for the tools that read it.
//
// The kinds are JSON files under resources/Connectors/ ("Connectors/Socket" for a
// socket, "Connectors/Joint" for a plain joint). `Load` reads one once and shares it
// for the run through the engine's registered assets.

#include "engine/json/Field.h"
#include "engine/json/MathFields.h"
#include "engine/math/Color.h"

#include <memory>
#include <string_view>
#include <tuple>

namespace Corvane::Rampart::Core::Constructor {

struct ConnectorConfig {
    Engine::Color Color = Engine::Color::White();
    bool IsSocket = false;
    bool IsPlug = false;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Color", &ConnectorConfig::Color),
                               Engine::Field("IsSocket", &ConnectorConfig::IsSocket),
                               Engine::Field("IsPlug", &ConnectorConfig::IsPlug));
    }

    static constexpr std::string_view SocketPath = "Connectors/Socket";
    static constexpr std::string_view JointPath = "Connectors/Joint";

    // The kind at `path` (under resources/, no extension), read on the first request
    // and shared afterwards. A missing file throws ConfigError naming it, a broken one
    // Engine::JsonError naming the file and the field: a module template without its
    // joint kinds is a packaging error, not something to play on.
    static std::shared_ptr<const ConnectorConfig> Load(std::string_view path);
};

} // namespace Corvane::Rampart::Core::Constructor
