#include "app/startup/StartupHooks.h"

#include "app/haptics/VibrationManager.h"
#include "app/startup/AppSetup.h"
#include "app/template/TemplateRecords.h"
#include "engine/log/Log.h"

namespace Rampart::App::Startup {

void RunStartupHooks() {
    // Level data may hold the template's level kinds and extensions: their tags must be
    // known before the levels configuration is first read.
    Template::RegisterTemplateRecords();
    AppSetup::Init();
    Haptics::VibrationManager::Init();
    Engine::Log::Info("Start-up: haptics {0}", Haptics::VibrationManager::IsActive() ? "on" : "off");
}

} // namespace Rampart::App::Startup
