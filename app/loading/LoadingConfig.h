#pragma once
// `LoadingConfig`: the configuration asset of the older single-scene loader,
// "Configs/LoadingConfig". The loading operations take their scene names from the
// levels configuration instead.

#include "core/config/ObjectConfig.h"
#include "engine/json/Field.h"

#include <string>
#include <string_view>
#include <tuple>

namespace Rampart::App::Loading {

class LoadingConfig : public Core::Config::ObjectConfig<LoadingConfig> {
public:
    static constexpr std::string_view FullName = "Rampart::App::Loading::LoadingConfig";

    std::string GameSceneName;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("GameSceneName", &LoadingConfig::GameSceneName));
    }
};

} // namespace Rampart::App::Loading
