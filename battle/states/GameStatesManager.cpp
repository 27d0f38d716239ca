/*
 * Answers four keys of the event bus and steers the game from a fight's result to its popup, and
 * from there to the map or a reload. Init must run first: it stores the levels manager and makes
 * the subscriptions through which the other methods are reached. A result raises its state event
 * at once and leaves the popup to a coroutine that waits. NextLevel does not reload by itself but
 * raises Restart, which comes back through the bus. The levels manager is fetched anew at each
 * use, and its absence is logged.
 */
#include "battle/states/GameStatesManager.h"

#include "app/ads/AdConfigs.h"
#include "app/ads/AdsManager.h"
#include "app/config/GameConfig.h"
#include "app/sound/SoundPlayer.h"
#include "app/sound/SoundType.h"
#include "app/template/GameLoopDelaysConfig.h"
#include "battle/context/GameContext.h"
#include "battle/fight/FightManager.h"
#include "battle/level/Level.h"
#include "battle/levels/LevelsManager.h"
#include "battle/tower/ConstructorConfig.h"
#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"
#include "core/events/MainEnumEvent.h"
#include "core/events/PopupsEnum.h"
#include "engine/log/Log.h"

#include <cmath>
#include <utility>

namespace Umbra::Common {

using Tq::EventManager::EventManager;
using CompositeCurrencyData = GameStatesManager::CompositeCurrencyData;

namespace {

// The waits are counted in whole milliseconds; a negative or broken value is no wait.
float WholeMilliseconds(float seconds) {
    // The finiteness test is needed besides the sign test: a NaN compares false with 0 and would
    // slip through, and an infinite wait would never end.
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        return 0.0f;
    }
    // Rounds down: 1.2345 s becomes 1.234 s, and anything under a millisecond becomes 0.
    return std::floor(seconds * 1000.0f) / 1000.0f;
}

// Either link may be missing, the level or its fight manager; both cases give KillEveryone.
GameStatesManager::FightMode CurrentFightMode() {
    const auto* level = Corvane::Rampart::Core::Level::Instance();
    const auto* fight = level != nullptr ? level->FightManager() : nullptr;
    return fight != nullptr ? fight->FightMode() : GameStatesManager::FightMode::KillEveryone;
}

} // namespace

void GameStatesManager::Init(Corvane::Rampart::Core::Levels::LevelsManager& levelsManager) {
    // Has to come before the Add calls: the new subscriptions are collected in the same _disposal,
    // and disposing afterwards would drop them as well.
    _disposal.Dispose();
    _levelsManager = levelsManager;
    EventManager::Add(MainEnumEvent::NextLevel, [this] { NextLevel(); }).AddTo(_disposal);
    EventManager::Add(MainEnumEvent::Restart, [this] { Restart(); }).AddTo(_disposal);
    EventManager::Add<CompositeCurrencyData>(MainEnumEvent::Win, [this](const CompositeCurrencyData& data) {
        LevelWin(data);
    }).AddTo(_disposal);
    EventManager::Add<CompositeCurrencyData>(MainEnumEvent::Fail, [this](const CompositeCurrencyData& data) {
        LevelFail(data);
    }).AddTo(_disposal);
}

bool GameStatesManager::ShowsInterstitial(int actualLevel, int everyLevelShowInterstitial) {
    // The count already includes the level just won.
    const int wonBefore = actualLevel - 1;
    // With a cadence of 3, level 7 has 6 wins before it and shows one, while level 6 has 5 and
    // does not. Levels 1 and 2 never do, whatever the cadence. The second test also keeps a zero
    // away from the remainder below.
    if (wonBefore < 2 || everyLevelShowInterstitial < 1) {
        return false;
    }
    return wonBefore % everyLevelShowInterstitial == 0;
}

// With a first map level of 5 and an interval of 3, the map opens on 5, 8 and 11, and also on 2,
// since -3 % 3 is 0.
bool GameStatesManager::OpensMap(int actualLevel, int startingToOpenMap, int openInterval) {
    if (openInterval < 1) {
        return false;
    }
    // No lower bound: a level below the first map level also opens it whenever the
    // distance is a multiple of the interval.
    return (actualLevel - startingToOpenMap) % openInterval == 0;
}

void GameStatesManager::ShowInterstitial() {
    auto* levels = _levelsManager.Get();
    if (!levels) {
        Engine::Log::Error("GameStatesManager: no levels manager; no interstitial is asked for");
        return;
    }
    const int every = Rampart::App::Ads::AdConfigs::Instance().EveryLevelShowInterstitial;
    // ShowsInterstitial would refuse such a cadence too; testing it here lets the bad setting be
    // logged.
    if (every < 1) {
        Engine::Log::Warning("GameStatesManager: EveryLevelShowInterstitial {0} is below 1; no interstitial",
                             every);
        return;
    }
    if (ShowsInterstitial(levels->ActualLevel(), every)) {
        Rampart::App::Ads::AdsManager::ShowInterstitial();
    }
}

void GameStatesManager::NextLevel() {
    // Asked for before the map or the level is loaded. No result comes back, so the step to the
    // next level goes on either way.
    ShowInterstitial();
    auto* levels = _levelsManager.Get();
    if (!levels) {
        Engine::Log::Error("GameStatesManager: next level asked with no levels manager; nothing is loaded");
        return;
    }
    const auto& map = Rampart::App::Config::GameConfig::Instance().MapSettings;
    // Only a warning: OpensMap then returns false and the level is reloaded through Restart.
    if (map.OpenInterval < 1) {
        Engine::Log::Warning("GameStatesManager: the map's OpenInterval {0} is below 1; the map never opens",
                             map.OpenInterval);
    }
    if (OpensMap(levels->ActualLevel(), map.StartingToOpenMap, map.OpenInterval)) {
        if (auto* context = Corvane::Rampart::Core::Games::GameContext::Instance()) {
            context->LoadMap(false);
        } else {
            Engine::Log::Error("GameStatesManager: the map should open now, but there is no game context; "
                               "nothing is loaded");
        }
        // Leaves even when the context was missing, so a level on which the map is due never falls
        // through to the restart below.
        return;
    }
    // Goes over the bus instead of calling Restart directly, so other listeners of the key hear of
    // it too. The reload itself depends on the subscription made in Init.
    EventManager::Invoke(MainEnumEvent::Restart);
}

void GameStatesManager::Restart() {
    auto* levels = _levelsManager.Get();
    if (!levels) {
        Engine::Log::Error("GameStatesManager: restart asked with no levels manager; nothing is reloaded");
        return;
    }
    levels->LoadLevel();
}

void GameStatesManager::LevelWin(const CompositeCurrencyData& data) {
    EventManager::Invoke(GameStatesEM::OnWin);
    // A missing manager costs only the unlocks; the wait and the popup still follow.
    if (auto* levels = _levelsManager.Get()) {
        levels->UnlockNextLevel();
        // The shop's next kind, against the completed count that now holds this win.
        ::Rampart::Battle::Tower::ConstructorConfig::Instance().ShopConfig.UnlockItem(levels->ActualLevel());
    } else {
        Engine::Log::Error("GameStatesManager: a win with no levels manager; the level is not unlocked");
    }
    const float delay = Rampart::App::Template::GameLoopDelaysConfig::Instance().AfterWin;
    StartCoroutine(WinSequence(data, CurrentFightMode(), WholeMilliseconds(delay)));
}

// The bundle is taken by value because the coroutine outlives the call: a reference to the
// caller's data could dangle once the wait suspends it.
Engine::Routine GameStatesManager::WinSequence(CompositeCurrencyData data, FightMode fightMode,
                                               float delaySeconds) {
    // Real time: the game may be paused (time scale 0) while the player waits.
    co_await Engine::WaitForSecondsRealtime(delaySeconds);
    LevelWinPopup(data, fightMode);
}

void GameStatesManager::LevelWinPopup(const CompositeCurrencyData& data, FightMode fightMode) {
    Engine::Log::Info("LevelWinPopup");
    Rampart::App::Sound::SoundPlayer::PlaySoundFx(Rampart::App::Sound::SoundType::WinSound);
    // Every mode other than KillEveryone gets the money-tower popup, so a newly added mode would
    // land there as well.
    if (fightMode == FightMode::KillEveryone) {
        EventManager::Invoke<CompositeCurrencyData>(PopupsEnum::OpenWinPopup, data);
        return;
    }
    EventManager::Invoke(PopupsEnum::OpenWinMoneyTowerPopup);
}

// Unlike a win, this touches neither the levels manager nor the shop, so progress stays as it was.
void GameStatesManager::LevelFail(const CompositeCurrencyData& data) {
    EventManager::Invoke(GameStatesEM::OnFail);
    const float delay = Rampart::App::Template::GameLoopDelaysConfig::Instance().AfterLose;
    StartCoroutine(FailSequence(data, WholeMilliseconds(delay)));
}

// Holds its own copy of the bundle across the wait, as WinSequence does.
Engine::Routine GameStatesManager::FailSequence(CompositeCurrencyData data, float delaySeconds) {
    co_await Engine::WaitForSecondsRealtime(delaySeconds);
    LevelFailPopup(data);
}

void GameStatesManager::LevelFailPopup(const CompositeCurrencyData& data) {
    Rampart::App::Sound::SoundPlayer::PlaySoundFx(Rampart::App::Sound::SoundType::LoseSound);
    EventManager::Invoke<CompositeCurrencyData>(PopupsEnum::OpenLosePopup, data);
}

void GameStatesManager::OnDestroy() {
    // The subscribed lambdas hold a bare `this`, so they must be gone before the object is.
    _disposal.Dispose();
}

} // namespace Umbra::Common
