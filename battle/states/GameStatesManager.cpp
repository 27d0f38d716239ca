#include "battle/states/GameStatesManager.h"

#include "battle/levels/LevelsManager.h"
#include "core/events/EventManager.h"
#include "core/events/MainEnumEvent.h"
#include "engine/log/Log.h"

namespace Umbra::Common {

using Tq::EventManager::EventManager;

void GameStatesManager::Init(Corvane::Rampart::Core::Levels::LevelsManager& levelsManager) {
    _disposal.Dispose();
    _levelsManager = levelsManager;
    EventManager::Add(MainEnumEvent::Restart, [this] { Restart(); }).AddTo(_disposal);
}

void GameStatesManager::Restart() {
    auto* levels = _levelsManager.Get();
    if (!levels) {
        Engine::Log::Error("GameStatesManager: restart asked with no levels manager; nothing is reloaded");
        return;
    }
    levels->LoadLevel();
}

void GameStatesManager::OnDestroy() {
    _disposal.Dispose();
}

} // namespace Umbra::Common
