#pragma once
// The root game configuration: `GameConfig`, the one asset "Configs/GameConfig" that
// gathers the settings records of features without an asset of their own (the save
// system's wipe switch, buff crates, loot boxes, permanent upgrades, time-to-kill
// balance, the opening cut scene, the tutorial, the flying bonus bag, the map). Each
// record's meaning belongs to its feature; this folder only owns the container and
// the values a new record carries. Read through `GameConfig::Instance()`; the game
// never writes it.
//
// This folder owns GameConfig and its records. It uses the configuration assets, the
// JSON records, the engine's key codes and log. Main thread only.

#include "app/config/BuffsSettings.h"
#include "app/config/CutsceneSettings.h"
#include "app/config/FlyBagSettings.h"
#include "app/config/LootBoxSettings.h"
#include "app/config/MapSettings.h"
#include "app/config/TtkSettings.h"
#include "app/config/TutorialSettings.h"
#include "app/config/UpgradeSettings.h"
#include "core/config/ObjectConfig.h"
#include "engine/json/Field.h"

#include <string_view>
#include <tuple>

namespace Rampart::App::Config {

class GameConfig : public Core::Config::ObjectConfig<GameConfig> {
public:
    static constexpr std::string_view FullName = "Rampart::App::Config::GameConfig";

    // Wipe the save store at start-up when the app's version code has grown.
    bool ClearSaves = false;
    Config::BuffsSettings BuffsSettings;
    Corvane::Rampart::Core::LootBox::LootBoxSettings LootBoxSettings;
    Config::UpgradeSettings UpgradeSettings;
    Config::TtkSettings TtkSettings;
    CutsceneSettings CutSceneSettings;
    Config::TutorialSettings TutorialSettings;
    Config::FlyBagSettings FlyBagSettings;
    Config::MapSettings MapSettings;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("ClearSaves", &GameConfig::ClearSaves),
                               Engine::Field("BuffsSettings", &GameConfig::BuffsSettings),
                               Engine::Field("LootBoxSettings", &GameConfig::LootBoxSettings),
                               Engine::Field("UpgradeSettings", &GameConfig::UpgradeSettings),
                               Engine::Field("TtkSettings", &GameConfig::TtkSettings),
                               Engine::Field("CutSceneSettings", &GameConfig::CutSceneSettings),
                               Engine::Field("TutorialSettings", &GameConfig::TutorialSettings),
                               Engine::Field("FlyBagSettings", &GameConfig::FlyBagSettings),
                               Engine::Field("MapSettings", &GameConfig::MapSettings));
    }

    // The save-wipe switch as the shipped asset holds it, read afresh from the file (the
    // developer console may have changed the run's cached copy). The wrong answer here
    // loses every save, so a missing or broken asset reads as false, logged as an error.
    static bool ReadClearSaves();
};

} // namespace Rampart::App::Config
