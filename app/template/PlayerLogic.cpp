/*
 * Passes player events along the bus while the component lives. PreparePlayer leads to a
 * GeneratePlayer event, which this component hears itself and answers by sending SetPlayer with
 * the current player; a fail event retargets the camera instead. The subscriptions made in Awake
 * are held in one disposal, so OnDestroy ends them together.
 */
#include "app/template/PlayerLogic.h"

#include "app/cameras/CameraManager.h"
#include "app/gamestate/Player.h"
#include "app/levels/LevelDataBase.h"
#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"
#include "core/events/GenerateEnumEM.h"
#include "core/events/MainEnumEvent.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"

#include <memory>

namespace Rampart::App::Template {

using Tq::EventManager::EventManager;

void PlayerLogic::Awake() {
    _instance = Engine::Ref<PlayerLogic>(*this);
    // The level data is not needed to make the player.
    disp.Add(EventManager::Add<std::shared_ptr<Levels::LevelDataBase>>(
        MainEnumEvent::PreparePlayer,
        [this](const std::shared_ptr<Levels::LevelDataBase>&) { Initialize(); }));
    disp.Add(EventManager::Add(MainEnumEvent::GeneratePlayer, [this] { GeneratePlayer(); }));
    disp.Add(EventManager::Add(GameStatesEM::OnFail, [this] { OnFail(); }));
}

void PlayerLogic::OnDestroy() {
    // The handlers capture `this`, so they must leave the bus before the object is gone.
    disp.Dispose();
    if (_instance == this) {
        _instance.Reset();
    }
}

void PlayerLogic::Initialize() {
    // Sent over the bus rather than called directly, so other listeners to GeneratePlayer hear it
    // too.
    EventManager::Invoke(MainEnumEvent::GeneratePlayer);
}

void PlayerLogic::GeneratePlayer() {
    EventManager::Invoke<Engine::Ref<GameState::Player>>(GenerateEnumEM::SetPlayer,
                                                         GameState::Player::Instance());
}

void PlayerLogic::OnFail() {
    Cameras::CameraManager* cameras = Cameras::CameraManager::Instance();
    GameState::Player* player = GameState::Player::Instance().Get();
    if (!cameras || !player) {
        Engine::Log::Warning(
            "PlayerLogic: no camera rig or no player; the camera is not pointed at the player");
        return;
    }
    cameras->SetTarget(player->GetSceneObject().GetTransform());
}

} // namespace Rampart::App::Template
