/*
 * Decides whether the boot may go ahead, by reading two configurations and then testing the scenes
 * the levels configuration names. The checks run in a fixed order and stop at the first failure,
 * so `error` describes one problem even when there are several, and it is left untouched on
 * success. Reading failures reach `error` through TryRead, which turns exceptions into text; scene
 * failures reach it through Refuse. Scenes must already be registered, since the tests ask the
 * scene manager about them.
 */
#include "app/startup/BootConfigCheck.h"

#include "app/levels/LevelsConfig.h"
#include "app/levels/SceneLevelData.h"
#include "app/saving/SaveConfig.h"
#include "app/startup/GameScenes.h"
#include "core/config/ConfigError.h"
#include "core/config/ObjectConfig.h"
#include "engine/json/JsonError.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"

#include <fmt/format.h>

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace Rampart::App::Startup {

namespace {

using Core::Config::ConfigClass;
using Levels::LevelDataBase;
using Levels::LevelsConfig;
using Levels::SceneLevelData;

// The file an asset of `type` is read from, as the reading errors name it.
std::string FileOf(const ConfigClass& type) {
    return fmt::format("Configs/{0}.json", type.SimpleName());
}

// Returns false in every case, so a check can fill `error` and fail in one return statement. The
// file named is that of LevelsConfig, so this serves fields of that class only. `reason` follows
// the field name directly, as in "field 'UIScene': is empty; ...".
bool Refuse(std::string_view field, std::string_view reason, std::string& error) {
    error = fmt::format("{0}: field '{1}': {2}", FileOf(ConfigClass::Of<LevelsConfig>()), field, reason);
    return false;
}

// The configuration itself is discarded, as only the success of the read matters here. Exceptions
// of other types pass through to the caller.
bool TryRead(const ConfigClass& type, std::string& error) {
    try {
        Core::Config::ObjectConfig<>::GetConfig(type);
        return true;
    } catch (const Engine::JsonError& broken) {
        // Passed on unchanged, because the reading error already names the file; the branch below
        // has to add the file and the folder searched.
        error = broken.what();
    } catch (const Core::Config::ConfigError& missing) {
        error = fmt::format("{0}: not found in the resource folder '{1}' ({2})", FileOf(type),
                            Engine::Resources::Root().string(), missing.what());
    }
    return false;
}

bool TryCheckSceneName(std::string_view field, const std::string& name, const Engine::SceneManager& scenes,
                       std::string& error) {
    // The order of the three tests picks the message: an empty name is reported as empty, not as
    // an unregistered scene called ''.
    if (name.empty()) {
        return Refuse(field, "is empty; name one of the game's registered scenes", error);
    }
    if (name == BootSceneName) {
        return Refuse(field,
                      fmt::format("names the boot scene '{0}', which is loaded once and starts the boot; "
                                  "loading it again would start the boot inside itself. Name the scene "
                                  "the boot loads after it",
                                  name),
                      error);
    }
    if (!scenes.IsRegistered(name)) {
        return Refuse(field,
                      fmt::format("no scene named '{0}' is registered; name one of the game's scenes "
                                  "(app/startup/GameScenes.cpp lists them)",
                                  name),
                      error);
    }
    return true;
}

bool TryCheckBuildIndex(std::string_view field, int buildIndex, const Engine::SceneManager& scenes,
                        std::string& error) {
    // Tested apart from registration, because being registered is not enough: the boot scene can
    // be a known scene and still must not be loaded again.
    if (buildIndex == BootSceneBuildIndex) {
        return Refuse(field,
                      fmt::format("names the boot scene (build index {0}), which is loaded once and "
                                  "starts the boot; give the build index of a level or environment scene",
                                  buildIndex),
                      error);
    }
    if (!scenes.IsRegistered(buildIndex)) {
        return Refuse(field,
                      fmt::format("no scene with build index {0} is registered; give the build index of "
                                  "one of the game's scenes (app/startup/GameScenes.cpp lists them)",
                                  buildIndex),
                      error);
    }
    return true;
}

// Only scene level data names scenes; the other kinds build their level from a template.
bool TryCheckLevels(std::string_view list, const std::vector<std::shared_ptr<LevelDataBase>>& levels,
                    const Engine::SceneManager& scenes, std::string& error) {
    for (std::size_t index = 0; index < levels.size(); ++index) {
        // The cast also gives null for an empty entry, so such an entry is skipped like a template
        // level.
        const auto* level = dynamic_cast<const SceneLevelData*>(levels[index].get());
        if (level == nullptr) {
            continue;
        }
        // The position counts from 0: the third main level is reported as "Main[2].BuildIndex".
        // When both of its indices are wrong, BuildIndex is the one named.
        const std::string entry = fmt::format("{0}[{1}]", list, index);
        if (!TryCheckBuildIndex(entry + ".BuildIndex", level->BuildIndex, scenes, error) ||
            !TryCheckBuildIndex(entry + ".EnvironmentScene", level->EnvironmentScene, scenes, error)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool TryCheckLevelsConfig(const LevelsConfig& config, const Engine::SceneManager& scenes,
                          std::string& error) {
    if (!TryCheckSceneName("UIScene", config.UIScene, scenes, error) ||
        !TryCheckSceneName("GameScene", config.GameScene, scenes, error)) {
        return false;
    }
    // Only equality with the boot scene is tested; TryCheckBuildIndex would also demand a
    // registered scene and so refuse a map that has none yet.
    if (config.MapScene == BootSceneBuildIndex) {
        return Refuse("MapScene",
                      fmt::format("names the boot scene (build index {0}), which is loaded once and starts "
                                  "the boot; give the progression map's own build index",
                                  config.MapScene),
                      error);
    }
    // An empty list passes, since there is no entry to refuse. Main is looked at only after
    // Tutorial has passed.
    return TryCheckLevels("Tutorial", config.Tutorial, scenes, error) &&
           TryCheckLevels("Main", config.Main, scenes, error);
}

bool TryCheckBootConfigs(const Engine::SceneManager& scenes, std::string& error) {
    // Both reads come before Instance() below, so a missing or broken file ends as a message in
    // `error` and the scene checks work on a configuration known to be readable.
    if (!TryRead(ConfigClass::Of<Saving::SaveConfig>(), error) ||
        !TryRead(ConfigClass::Of<LevelsConfig>(), error)) {
        return false;
    }
    return TryCheckLevelsConfig(LevelsConfig::Instance(), scenes, error);
}

} // namespace Rampart::App::Startup
