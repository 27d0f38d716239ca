#pragma once
// The check of the configuration the boot's loads depend on, made once the game's
// scenes are registered and the start-up hooks have made every level-data kind known,
// before the first frame: the save configuration must read cleanly (the save system
// would otherwise write past it, SaveSystem.h), so must the levels configuration, and
// the scenes it names must be ones the boot can load after the boot scene. A scene
// that is not registered would leave the player on an empty screen behind a hidden
// loading screen; the boot scene named as a later stage would start the boot again
// inside itself. Either is fatal: the game does not start on it.
//
// The progression map's build index is only kept from the boot scene: the map is not
// built yet, so its index names no registered scene. The configurations read earlier
// in the start (the sound configuration while the boot scene is built, the
// application settings by the start-up hooks) already stop it there when broken.
//
// Uses the configuration assets, the save and levels configurations, the scene list
// (GameScenes.h) and the engine's scene manager.

#include <string>

namespace Engine {
class SceneManager;
}

namespace Rampart::App::Levels {
class LevelsConfig;
}

namespace Rampart::App::Startup {

// True when the save and levels configurations can be had and the levels configuration
// names scenes of `scenes` that the boot may load. Otherwise false, with `error` saying
// what is wrong with which file and field and what to write instead:
//     Configs/LevelsConfig.json: field 'GameScene': ...
// (a file that cannot be read is reported as the reading error, which names the file
// and, where the problem lies in one, the field).
bool TryCheckBootConfigs(const Engine::SceneManager& scenes, std::string& error);

// The scene checks alone, on a levels configuration that was read (so it has a main
// level); as TryCheckBootConfigs reports them.
bool TryCheckLevelsConfig(const Levels::LevelsConfig& config, const Engine::SceneManager& scenes,
                          std::string& error);

} // namespace Rampart::App::Startup
