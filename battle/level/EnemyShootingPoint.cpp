/*
 * Keeps the aim point on the player's transform, looking the player up again whenever the held
 * transform is gone.
 */
#include "battle/level/EnemyShootingPoint.h"

#include "app/gamestate/Player.h"
#include "engine/objects/Transform.h"

namespace Corvane::Rampart::Core::Fighting::ShootingTarget {

void EnemyShootingPoint::Follow() {
    if (!_target.IsAlive()) {
        const ::Rampart::App::GameState::Player* player = ::Rampart::App::GameState::Player::Instance().Get();
        _target = player != nullptr ? Engine::Ref<Engine::Transform>(player->GetTransform())
                                    : Engine::Ref<Engine::Transform>();
    }
    const Engine::Transform* target = _target.Get();
    if (target == nullptr) {
        SetMode(Mode::None);
        return;
    }
    // The position is set before the mode, so the point is already on the target when it turns to
    // Shoot.
    GetTransform().SetPosition(target->Position());
    SetMode(Mode::Shoot);
}

} // namespace Corvane::Rampart::Core::Fighting::ShootingTarget
