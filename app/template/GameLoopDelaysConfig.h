#pragma once
// `GameLoopDelaysConfig`: the waits of the template game loop, in seconds of scaled
// game time.

#include "core/config/ObjectConfig.h"
#include "engine/json/Field.h"

#include <string_view>
#include <tuple>

namespace Rampart::App::Template {

class GameLoopDelaysConfig : public Core::Config::ObjectConfig<GameLoopDelaysConfig> {
public:
    static constexpr std::string_view FullName = "Rampart::App::Template::GameLoopDelaysConfig";

    // Between a win and the win result step.
    float AfterWin = 3.0f;
    // Between a loss and the loss result step.
    float AfterLose = 3.0f;
    // Kept for the editor; nothing waits on it.
    float DelayForExit = 3.0f;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("AfterWin", &GameLoopDelaysConfig::AfterWin),
                               Engine::Field("AfterLose", &GameLoopDelaysConfig::AfterLose),
                               Engine::Field("DelayForExit", &GameLoopDelaysConfig::DelayForExit));
    }
};

} // namespace Rampart::App::Template
