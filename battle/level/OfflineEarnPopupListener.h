#pragma once
// `OfflineEarnPopupListener`: the level's offer of what the progression map earned
// while the player was away. Made by each level among its popup listeners; when the
// level has loaded it opens the offline-earnings popup (through IOfflineEarnOffer, which
// the interface implements) when the offer applies: the level has reached
// MapSettings::StartingLevelForGainStars, the map has collected income to give, and the
// player has been away long enough — on the first try of a run, InactiveTimeForShowReward
// seconds since the previous run's last save; on every later try,
// NotEnterGlobalMapTimeForShowReward seconds since the map last credited income.
//
// Uses the event bus, the map's model and settings (meta/map, app/config), the session
// time (app/session), the levels manager and the wall clock.

#include "core/events/DisposeContainer.h"
#include "engine/objects/Ref.h"
#include "engine/time/Clock.h"

namespace Rampart::App::Config {
struct MapSettings;
}
namespace Corvane::Rampart::Core::ProgressionMap {
class MapProgressionManager;
}

namespace Corvane::Rampart::Core {

// What the listener opens; the interface's offline-earnings popup serves it.
class IOfflineEarnOffer {
public:
    // The game's offer; it lives for the run.
    static IOfflineEarnOffer& Game();
    virtual ~IOfflineEarnOffer() = default;
    // Opens the popup over the game screen; false (logged) when it cannot.
    virtual bool Open() = 0;

protected:
    IOfflineEarnOffer() = default;
    IOfflineEarnOffer(const IOfflineEarnOffer&) = default;
    IOfflineEarnOffer& operator=(const IOfflineEarnOffer&) = default;
};

class OfflineEarnPopupListener {
public:
    // Listens to GameStatesEM::LevelLoaded from now until Dispose.
    OfflineEarnPopupListener(ProgressionMap::MapProgressionManager& manager,
                             const ::Rampart::App::Config::MapSettings& settings,
                             IOfflineEarnOffer& offer = IOfflineEarnOffer::Game());
    OfflineEarnPopupListener(const OfflineEarnPopupListener&) = delete;
    OfflineEarnPopupListener& operator=(const OfflineEarnPopupListener&) = delete;
    ~OfflineEarnPopupListener() { Dispose(); }

    // Whether the offer applies at `now` (see the paragraph above); `firstTry` for the
    // first level load of the run.
    static bool Applies(const ProgressionMap::MapProgressionManager& manager,
                        const ::Rampart::App::Config::MapSettings& settings, int actualLevel, bool firstTry,
                        Engine::UtcTime now);

    void Dispose();

    // A run starts with no try made; tests start runs of their own.
    static void ResetRunForTests() { _triedInRun = false; }

private:
    void OnLevelLoaded();

    Engine::Ref<ProgressionMap::MapProgressionManager> _manager;
    const ::Rampart::App::Config::MapSettings& _settings;
    IOfflineEarnOffer& _offer;
    Tq::EventManager::Events::Dispose::Container::DisposeContainer _subscription;
    static inline bool _triedInRun = false;
};

} // namespace Corvane::Rampart::Core
