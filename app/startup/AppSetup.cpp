/*
 * Hands the configured frame rate to the running engine and logs it once it is set.
 */
#include "app/startup/AppSetup.h"

#include "app/startup/ApplicationConfig.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"

namespace Rampart::App::Startup {

void AppSetup::Init() {
    // Instance() is evaluated before the engine check, so a broken asset throws even with no
    // engine running.
    SetTargetFrameRate(ApplicationConfig::Instance().TargetFrameRate);
}

void AppSetup::SetTargetFrameRate(int frameRate) {
    if (!Engine::Runtime::HasCurrent()) {
        Engine::ContractFailed("AppSetup::SetTargetFrameRate({0}) refused: no engine is running", frameRate);
        return;
    }
    Engine::Runtime::Current().SetTargetFrameRate(frameRate);
    Engine::Log::Info("Start-up: target frame rate {0}", frameRate);
}

} // namespace Rampart::App::Startup
