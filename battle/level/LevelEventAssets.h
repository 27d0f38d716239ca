#pragma once
// The two event assets that every level scene raises and the interface scene hears: the
// level that has been loaded and initialised, and each stage a level enters. One shared
// asset of each kind for the run, registered with the resources under "Events/…" on first
// use, so the level builder and the head-up display's builder, each in its own scene,
// meet on the same object without knowing of each other.

#include <memory>

namespace Corvane::Rampart::Core {

class LevelLoadedGameEvent;
class LevelStageGameEvent;

// Never null; the same asset until the resources' registrations are cleared.
std::shared_ptr<LevelLoadedGameEvent> LevelLoadedEvent();
std::shared_ptr<LevelStageGameEvent> LevelStageEvent();

} // namespace Corvane::Rampart::Core
