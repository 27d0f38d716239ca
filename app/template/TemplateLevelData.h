#pragma once
// The template's kinds of level data, each read by its own generator:
// `BlueprintLevelData` (a whole level in one template, SimpleLevelGenerator),
// `RunnerLevelData` (RunnerLevelGenerator) and `LegacyRunnerLevelData` (a runner track,
// LegacyRunnerLevelGenerator). Tags in the levels configuration are the class names;
// TemplateRecords.h registers them.

#include "app/gamestate/PlayerParameters.h"
#include "app/levels/LevelDataBase.h"
#include "app/template/GameViewParameters.h"
#include "app/template/LevelElementsData.h"
#include "engine/json/Field.h"

#include <string>
#include <tuple>

namespace Rampart::App::Template {

class BlueprintLevelData final : public Levels::LevelDataBase {
public:
    static constexpr const char* Tag = "BlueprintLevelData";

    // Name of the template holding the whole level.
    std::string Blueprint;

    static constexpr auto Fields() {
        return std::tuple_cat(LevelDataBase::Fields(),
                              std::make_tuple(Engine::Field("Blueprint", &BlueprintLevelData::Blueprint)));
    }
};

class RunnerLevelData final : public Levels::LevelDataBase {
public:
    static constexpr const char* Tag = "RunnerLevelData";

    static constexpr auto Fields() { return LevelDataBase::Fields(); }
};

class LegacyRunnerLevelData final : public Levels::LevelDataBase {
public:
    static constexpr const char* Tag = "LegacyRunnerLevelData";

    // Length of the track, metres.
    float distance = 50.0f;
    GameState::PlayerParameters player;
    LevelElementsData LevelElements;
    GameViewParameters view;

    static constexpr auto Fields() {
        return std::tuple_cat(
            LevelDataBase::Fields(),
            std::make_tuple(Engine::Field("distance", &LegacyRunnerLevelData::distance),
                            Engine::Field("player", &LegacyRunnerLevelData::player),
                            Engine::Field("LevelElements", &LegacyRunnerLevelData::LevelElements),
                            Engine::Field("view", &LegacyRunnerLevelData::view)));
    }
};

} // namespace Rampart::App::Template
