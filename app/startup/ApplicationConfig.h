#pragma once
// `ApplicationConfig`: the application settings asset, "Configs/ApplicationConfig".

#include "core/config/ObjectConfig.h"
#include "engine/json/Field.h"

#include <string_view>
#include <tuple>

namespace Rampart::App::Startup {

class ApplicationConfig : public Core::Config::ObjectConfig<ApplicationConfig> {
public:
    static constexpr std::string_view FullName = "Rampart::App::Startup::ApplicationConfig";

    // Frames per second the window aims at; 0 or less: as fast as it can.
    int TargetFrameRate = 60;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("TargetFrameRate", &ApplicationConfig::TargetFrameRate));
    }
};

} // namespace Rampart::App::Startup
