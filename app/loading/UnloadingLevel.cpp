/*
 * Makes a LoadingLevel just for its CleanUp routine, and keeps that object in this frame until the
 * routine has ended.
 */
#include "app/loading/UnloadingLevel.h"

#include "battle/loading/LoadingLevel.h"
#include "engine/log/Log.h"

#include <utility>

namespace Rampart::App::Loading {

Engine::Routine UnloadingLevel::Load() {
    Engine::Log::Info("UnloadingLevel: closing the level scenes");
    Umbra::Common::Loading::LoadingLevel level(true);
    Engine::Routine cleanUp = level.CleanUp();
    co_await std::move(cleanUp);
}

} // namespace Rampart::App::Loading
