/*
 * Runs the template game loop from bus keys: Awake subscribes the handlers, then Start raises
 * Restart, which comes back through that subscription into PrepareGame. NextLevel takes the same
 * way round after unlocking. A win or a loss counts only while the game-state handler is started;
 * it raises EndGame before its own key and leaves the result sound to a delayed call. Awake has to
 * run before Start, or the first Restart finds no handler here.
 */
#include "app/template/GameLogic_Legacy.h"

#include "app/cameras/CameraManager.h"
#include "app/cameras/CameraStateSwitcher.h"
#include "app/gamestate/GameStateHandler.h"
#include "app/gamestate/PlayerStats.h"
#include "app/sound/SoundPlayer.h"
#include "app/template/GameLoopDelaysConfig.h"
#include "app/template/GlobalParameters.h"
#include "app/template/LevelManager.h"
#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"
#include "core/events/MainEnumEvent.h"
#include "core/events/PopupsEnum.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"

#include <memory>

namespace Rampart::App::Template {

using Tq::EventManager::EventManager;
using LevelPayload = std::shared_ptr<Levels::LevelDataBase>;

void GameLogic_Legacy::Awake() {
    _instance = Engine::Ref<GameLogic_Legacy>(*this);
    // The handlers capture this object, so OnDestroy must dispose them; otherwise a later key
    // would call into a destroyed loop.
    _dispose.Add(EventManager::Add(MainEnumEvent::NextLevel, [this] { NextLevel(); }));
    _dispose.Add(EventManager::Add(MainEnumEvent::Restart, [this] { Restart(); }));
    _dispose.Add(EventManager::Add(MainEnumEvent::Win, [this] { LevelWin(); }));
    _dispose.Add(EventManager::Add(MainEnumEvent::Fail, [this] { LevelFail(); }));
    _dispose.Add(EventManager::Add(MainEnumEvent::Pause, [this] { SetPause(); }));
}

void GameLogic_Legacy::Start() {
    EventManager::Invoke(MainEnumEvent::Restart);
}

void GameLogic_Legacy::OnDestroy() {
    _dispose.Dispose();
    // A newer loop may have taken the slot in its own Awake; clearing it regardless would hide the
    // one still alive.
    if (_instance == this) {
        _instance.Reset();
    }
}

void GameLogic_Legacy::ResetStates() {
    if (States.IsAlive()) {
        return;
    }
    States = Engine::Ref<GameState::GameStateHandler>(
        GetSceneObject().GetComponentInChildren<GameState::GameStateHandler>(true));
}

bool GameLogic_Legacy::IsStarted() const {
    const GameState::GameStateHandler* states = States.Get();
    return states && states->IsStarted;
}

void GameLogic_Legacy::PrepareGame() {
    EventManager::Invoke(MainEnumEvent::Clear);
    // A copy: the payload must not change under the listeners when one of them
    // generates a level.
    const LevelPayload current = LevelManager::CurrentLevelData();
    EventManager::Invoke<LevelPayload>(MainEnumEvent::PrepareLevel, current);
    EventManager::Invoke<LevelPayload>(MainEnumEvent::PreparePlayer, current);
    EventManager::Invoke(MainEnumEvent::PrepareGame);
    // Runs last, because the listeners above get the level from before the restart.
    LevelManager::Restart();
}

void GameLogic_Legacy::StartGame() {
    GameState::PlayerStats::SetPlaysCount(GameState::PlayerStats::PlaysCount() + 1);
    // The attempt counter depends on the current level, so this has to run while the level being
    // started is still current.
    GlobalParameters::SetAttemptCount(GlobalParameters::AttemptCount() + 1);
    EventManager::Invoke(PopupsEnum::OpenStartGame);
}

void GameLogic_Legacy::NextLevel() {
    // The unlock has to come before Restart, whose handling here ends in LevelManager::Restart.
    LevelManager::UnlockNextLevel();
    EventManager::Invoke(MainEnumEvent::Restart);
}

void GameLogic_Legacy::SetPause() {
    GameState::GameStateHandler* states = States.Get();
    if (!states) {
        Engine::Log::Warning("GameLogic_Legacy: no game-state handler is set; pause ignored");
        return;
    }
    states->SetPause(!states->IsPaused);
}

void GameLogic_Legacy::LevelWin() {
    if (!IsStarted()) {
        return;
    }
    GameState::PlayerStats::SetWinsCount(GameState::PlayerStats::WinsCount() + 1);
    EventManager::Invoke(GameStatesEM::EndGame);
    EventManager::Invoke(GameStatesEM::OnWin);
    // Scheduled ahead of the camera lookup, whose early return would otherwise cost the win its
    // result sound. AfterWin is 3 seconds unless configured.
    InvokeAtTime(GameLoopDelaysConfig::Instance().AfterWin, [this] { LevelWinPopup(); });
    Cameras::CameraManager* cameras = Cameras::CameraManager::Instance();
    Cameras::CameraStateSwitcher* switcher = cameras ? cameras->States() : nullptr;
    if (!switcher) {
        Engine::Log::Warning("GameLogic_Legacy: no template camera rig in the scene; the camera stays");
        return;
    }
    switcher->SetNextState();
}

void GameLogic_Legacy::LevelFail() {
    if (!IsStarted()) {
        return;
    }
    EventManager::Invoke(GameStatesEM::EndGame);
    EventManager::Invoke(GameStatesEM::OnFail);
    InvokeAtTime(GameLoopDelaysConfig::Instance().AfterLose, [this] { LevelFailPopup(); });
}

void GameLogic_Legacy::LevelWinPopup() {
    Sound::SoundPlayer::PlaySoundFx("Win");
}

void GameLogic_Legacy::LevelFailPopup() {
    Sound::SoundPlayer::PlaySoundFx("Lose");
}

} // namespace Rampart::App::Template
