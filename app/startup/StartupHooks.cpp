#include "app/startup/StartupHooks.h"

#include "app/haptics/VibrationManager.h"
#include "app/startup/AppSetup.h"
#include "engine/log/Log.h"

namespace Rampart::App::Startup {

void RunStartupHooks() {
    AppSetup::Init();
    Haptics::VibrationManager::Init();
    Engine::Log::Info("Start-up: haptics {0}", Haptics::VibrationManager::IsActive() ? "on" : "off");
}

} // namespace Rampart::App::Startup
