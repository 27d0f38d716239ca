#pragma once
// The game-states manager: the game scene's listener for the game-flow keys of the
// event bus. A won or lost fight gets its state event, the level unlock (after a win),
// a real-time wait and the result popup; the popups' "next level" gets an interstitial
// at the configured level cadence and then a visit to the progression map every few
// levels, or a reload; a restart request reloads the current level.
//
// This folder owns the manager. It uses the event bus (core/events), the behaviour
// bases (core/behaviours), the levels manager (battle/levels), the current level and
// its fight mode (battle/level, battle/fight), the reward bundle
// (meta/currency), the advertisement gate (app/ads), the sound player (app/sound) and
// the configuration assets of the game loop, the advertisements and the map.

#include "battle/fight/FightMode.h"
#include "core/behaviours/ExtendedKineBehavior.h"
#include "core/events/EventDisposal.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "meta/currency/CompositeCurrencyData.h"

#include <string>

namespace Corvane::Rampart::Core::Levels {
class LevelsManager;
}

namespace Umbra::Common {

class GameStatesManager : public Rampart::Core::Behaviours::ExtendedKineBehavior<> {
public:
    using CompositeCurrencyData = Corvane::Rampart::Core::Meta::Economic::Currencies::CompositeCurrencyData;

    // Keeps the levels manager and subscribes, in this order, to MainEnumEvent::NextLevel,
    // ::Restart, ::Win and ::Fail (these two with the fight's reward bundle). Called
    // once by the game context; a second call replaces the first's subscriptions, so
    // nothing is answered twice.
    void Init(Corvane::Rampart::Core::Levels::LevelsManager& levelsManager);

    // An interstitial when its cadence says so, then the map every few levels or a
    // restart request.
    void NextLevel();
    // Reloads the current level (the levels manager's LoadLevel). Without a live
    // levels manager nothing is loaded (logged).
    void Restart();
    // Asks for an interstitial when the number of won levels before this one is at
    // least 2 and a multiple of AdConfigs.EveryLevelShowInterstitial.
    void ShowInterstitial();

    using FightMode = Corvane::Rampart::Core::Levels::WinConditions::FightMode;

    // The win sequence: OnWin, the level unlock, AfterWin real seconds, the popup. The
    // popup follows the fight mode of the level that was won, taken when the win comes:
    // by the end of the wait that level's scene may be gone. Without a level, the
    // kill-everyone mode.
    void LevelWin(const CompositeCurrencyData& data);
    // The kill-everyone mode's popup carries the bundle; the money-tower mode's popup
    // builds its own reward and gets none.
    void LevelWinPopup(const CompositeCurrencyData& data, FightMode fightMode);
    // The lose sequence: OnFail, AfterLose real seconds, the popup.
    void LevelFail(const CompositeCurrencyData& data);
    void LevelFailPopup(const CompositeCurrencyData& data);

    // Whether NextLevel opens the map (rather than reloading) on level `actualLevel`,
    // with the map's first level and interval. An interval below 1 never opens it.
    static bool OpensMap(int actualLevel, int startingToOpenMap, int openInterval);
    // Whether NextLevel asks for an interstitial on level `actualLevel`. A cadence
    // below 1 never asks.
    static bool ShowsInterstitial(int actualLevel, int everyLevelShowInterstitial);

    // The subscriptions and the sequences end with the component.
    void OnDestroy() override;

    std::string TypeName() const override { return "GameStatesManager"; }

private:
    Engine::Routine WinSequence(CompositeCurrencyData data, FightMode fightMode, float delaySeconds);
    Engine::Routine FailSequence(CompositeCurrencyData data, float delaySeconds);
    Engine::Ref<Corvane::Rampart::Core::Levels::LevelsManager> _levelsManager;
    Tq::EventManager::Events::Dispose::EventDisposal _disposal;
};

} // namespace Umbra::Common
