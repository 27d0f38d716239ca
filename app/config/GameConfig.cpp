/*
 * Loads the asset anew and returns its wipe switch, turning a missing, malformed or otherwise
 * unreadable asset into false with its own error message.
 */
#include "app/config/GameConfig.h"

#include "engine/json/JsonError.h"
#include "engine/log/Log.h"

#include <exception>
#include <memory>

namespace Rampart::App::Config {

bool GameConfig::ReadClearSaves() {
    try {
        std::unique_ptr<Core::Config::ObjectConfig<>> loaded =
            Core::Config::ConfigClass::Of<GameConfig>().Load();
        if (loaded == nullptr) {
            Engine::Log::Error(
                "Configs/GameConfig is missing; the saves are not wiped (ClearSaves reads as false)");
            return false;
        }
        // Of<GameConfig>() only ever loads GameConfig assets.
        return static_cast<const GameConfig&>(*loaded).ClearSaves;
    } catch (const Engine::JsonError& error) {
        // Handlers are tried in order, so the JSON case must stand before the general one to get
        // its own message.
        Engine::Log::Error(
            "Configs/GameConfig is broken; the saves are not wiped (ClearSaves reads as false): {}",
            error.what());
    } catch (const std::exception& error) {
        Engine::Log::Error("Configs/GameConfig could not be read; the saves are not wiped: {}", error.what());
    }
    // Both handlers fall through to here.
    return false;
}

} // namespace Rampart::App::Config
