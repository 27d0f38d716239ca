/*
 * Connects the player announcement on the event bus to the virtual camera found in Awake. Each
 * announcement runs `SetPlayer`, until OnDestroy disposes the subscription.
 */
#include "app/camerarig/LensrigPlayerTargetSetter.h"

#include "app/gamestate/Player.h"
#include "core/events/EventManager.h"
#include "core/events/GenerateEnumEM.h"
#include "engine/objects/Transform.h"
#include "engine/rig/VirtualCamera.h"

namespace Rampart::App::CameraRig {

using GameState::Player;
using Tq::EventManager::EventManager;

void LensrigPlayerTargetSetter::Awake() {
    _virtualCamera = GetComponent<Engine::VirtualCamera>();
    _disposal.Add(EventManager::Add<Engine::Ref<Player>>(
        GenerateEnumEM::SetPlayer, [this](const Engine::Ref<Player>& player) { SetPlayer(player.Get()); }));
}

void LensrigPlayerTargetSetter::OnDestroy() {
    _disposal.Dispose();
}

void LensrigPlayerTargetSetter::SetPlayer(Player* player) {
    Engine::VirtualCamera* camera = _virtualCamera.Get();
    // An absent player keeps the earlier follow target, and an object without a virtual camera
    // ignores the announcement.
    if (!player || !camera) {
        return;
    }
    camera->Follow = &player->GetTransform();
}

} // namespace Rampart::App::CameraRig
