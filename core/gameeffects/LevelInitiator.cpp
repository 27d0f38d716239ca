#include "core/gameeffects/LevelInitiator.h"

#include "app/levels/LevelDataBase.h"
#include "battle/level/Level.h"
#include "engine/log/Log.h"

#include <vector>

namespace Rampart::Core::GameEffects {

void LevelInitiator::Start() {
    auto* level = GetComponent<Corvane::Rampart::Core::Level>();
    if (!level) {
        Engine::Log::Error("'{0}': LevelInitiator has no Level on its object; the level is not started",
                           Name());
        return;
    }
    // One slot: the fight extension, and no second slot, which would be the tutorial data.
    const std::vector<App::Levels::AdditionData> data{{_extensionData}};
    level->Init(data);
}

} // namespace Rampart::Core::GameEffects
