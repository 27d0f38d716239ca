#pragma once
// The game-states manager: the game scene's listener for the game-flow keys of the
// event bus. A restart request reloads the current level through the levels manager.
//
// This folder owns the manager. It uses the event bus (core/events), the behaviour
// bases (core/behaviours) and the levels manager (battle/levels).

#include "core/behaviours/ExtendedKineBehavior.h"
#include "core/events/EventDisposal.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Corvane::Rampart::Core::Levels {
class LevelsManager;
}

namespace Umbra::Common {

class GameStatesManager : public Rampart::Core::Behaviours::ExtendedKineBehavior<> {
public:
    // Keeps the levels manager and subscribes to MainEnumEvent::Restart. Called once by
    // the game context; a second call replaces the first's subscriptions, so a restart
    // never reloads twice.
    void Init(Corvane::Rampart::Core::Levels::LevelsManager& levelsManager);

    // Reloads the current level (the levels manager's LoadLevel). Without a live
    // levels manager nothing is loaded (logged).
    void Restart();

    // The subscriptions end with the component.
    void OnDestroy() override;

    std::string TypeName() const override { return "GameStatesManager"; }

private:
    Engine::Ref<Corvane::Rampart::Core::Levels::LevelsManager> _levelsManager;
    Tq::EventManager::Events::Dispose::EventDisposal _disposal;
};

} // namespace Umbra::Common
