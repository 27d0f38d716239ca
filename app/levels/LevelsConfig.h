#pragma once
// The levels configuration: the scenes the game loads and the levels it plays, in
// order. The tutorial levels are played once at the start of the game, then the main
// levels over and over from the first after the last (LevelPosition.h says which
// entry a position names). The loading operations take the scene names and the map
// scene's build index from here; the levels managers walk the two lists.
//
// This folder owns the configuration, the level-data base with its extensions, the
// scene level data and the position rule. It uses the configuration assets
// (core/config) and the engine's JSON records.
//
// Reading the asset registers the level-data kinds of this folder and the level
// extensions of later folders (LevelExtensionKinds.h) first, so nothing at start-up has
// to. It refuses a configuration without a main level (the position rule
// divides by their number) and an empty entry in either list: both are a JsonError
// naming the file and the field, and the game does not start on them.

#include "app/levels/LevelDataBase.h"
#include "core/config/ObjectConfig.h"
#include "engine/json/Json.h"

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Rampart::App::Levels {

class LevelsConfig : public Core::Config::ObjectConfig<LevelsConfig> {
public:
    static constexpr std::string_view FullName = "Rampart::App::Levels::LevelsConfig";

    // Name of the game scene, loaded additively at start-up.
    std::string GameScene;
    // Name of the user-interface scene, loaded additively at start-up.
    std::string UIScene;
    // Build index of the progression-map scene; -1 until the asset names one.
    int MapScene = -1;
    // Played once, in order, at the start of the game.
    std::vector<std::shared_ptr<LevelDataBase>> Tutorial;
    // Played after the tutorial levels, in order, from the first again after the last.
    // Never empty in an asset that was read.
    std::vector<std::shared_ptr<LevelDataBase>> Main;

    // The entry at level position `position` (LevelPosition.h); never null for a
    // configuration that was read. Throws std::domain_error for a negative position,
    // and for any position past the tutorial when `Main` is empty.
    const std::shared_ptr<LevelDataBase>& GetLevel(int position) const;

    // The position of the first level whose asset name (LevelDataBase::AssetName) is
    // `name`, case and all: the tutorial levels are searched first, then the main ones,
    // whose positions follow the tutorial's. False when no level goes by that name.
    bool TryFindPosition(std::string_view name, int& position) const;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("GameScene", &LevelsConfig::GameScene),
                               Engine::Field("UIScene", &LevelsConfig::UIScene),
                               Engine::Field("MapScene", &LevelsConfig::MapScene),
                               Engine::Field("Tutorial", &LevelsConfig::Tutorial),
                               Engine::Field("Main", &LevelsConfig::Main));
    }

    // Registers the level-data kinds of this folder and the level extensions of later
    // folders (LevelExtensionKinds.h) with the polymorphic records. Done
    // by every read of a LevelsConfig; call it before reading level data any other way.
    static void RegisterLevelDataKinds();
};

} // namespace Rampart::App::Levels

namespace Engine {

// The levels configuration reads as a plain record, after its level-data kinds have
// been registered, and is then checked as a whole (see LevelsConfig.h).
template <>
struct JsonCodec<Rampart::App::Levels::LevelsConfig> {
    using Config = Rampart::App::Levels::LevelsConfig;

    static void Read(const nlohmann::ordered_json& value, Config& out, JsonPath& path);
    static nlohmann::ordered_json Write(const Config& value, JsonPath& path);
};

} // namespace Engine
