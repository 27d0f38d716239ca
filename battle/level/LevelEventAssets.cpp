/*
 * Looks each event asset up by its path and, when the lookup finds none, makes and registers it,
 * so the first caller creates the object that later callers get.
 */
#include "battle/level/LevelEventAssets.h"

#include "battle/level/LevelLoadedGameEvent.h"
#include "battle/level/LevelStageGameEvent.h"
#include "engine/resources/Resources.h"

namespace Corvane::Rampart::Core {

namespace {

template <class T>
std::shared_ptr<T> Shared(const char* path) {
    if (auto registered = Engine::Resources::Load<T>(path)) {
        return registered;
    }
    auto made = std::make_shared<T>();
    // Without the registration, each call would make a separate asset.
    Engine::Resources::Register<T>(path, made);
    return made;
}

} // namespace

std::shared_ptr<LevelLoadedGameEvent> LevelLoadedEvent() {
    return Shared<LevelLoadedGameEvent>("Events/LevelLoaded");
}

std::shared_ptr<LevelStageGameEvent> LevelStageEvent() {
    return Shared<LevelStageGameEvent>("Events/LevelStage");
}

} // namespace Corvane::Rampart::Core
