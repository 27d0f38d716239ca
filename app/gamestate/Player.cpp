/*
 * Maintains the shared player reference: each Awake overwrites it, whichever marker held it
 * before.
 */
#include "app/gamestate/Player.h"

namespace Rampart::App::GameState {

void Player::Awake() {
    _instance = Engine::Ref<Player>(this);
}

void Player::OnDestroy() {
    if (_instance.Id() == Id()) {
        _instance.Reset();
    }
}

} // namespace Rampart::App::GameState
