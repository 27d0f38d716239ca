#pragma once
// `SceneLevelData`: a level played in its own pair of scenes, a level scene and an
// environment scene, both named by build index. The only kind the tower game plays.
// Tag "SceneLevelData" in the levels configuration.

#include "app/levels/LevelDataBase.h"
#include "engine/json/Json.h"

#include <tuple>

namespace Rampart::App::Levels {

class SceneLevelData final : public LevelDataBase {
public:
    static constexpr const char* Tag = "SceneLevelData";

    // Build index of the level scene; -1 until the asset names one.
    int BuildIndex = -1;
    // Build index of the level's environment scene; -1 until the asset names one.
    int EnvironmentScene = -1;

    static constexpr auto Fields() {
        return std::tuple_cat(
            LevelDataBase::Fields(),
            std::make_tuple(Engine::Field("BuildIndex", &SceneLevelData::BuildIndex),
                            Engine::Field("EnvironmentScene", &SceneLevelData::EnvironmentScene)));
    }
};

} // namespace Rampart::App::Levels
