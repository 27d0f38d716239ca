/*
 * Looks the player up at each call and wraps its transform in a reference, which stays empty while
 * no player exists.
 */
#include "combat/movement/PlayerTarget.h"

#include "app/gamestate/Player.h"
#include "engine/objects/Transform.h"

namespace Rampart::Combat::Movement {

Engine::Ref<Engine::Transform> PlayerTransform() {
    const App::GameState::Player* player = App::GameState::Player::Instance().Get();
    return player ? Engine::Ref<Engine::Transform>(player->GetTransform()) : Engine::Ref<Engine::Transform>();
}

} // namespace Rampart::Combat::Movement
