/*
 * Spawns an assault tower, leans it toward the player and sends it rolling to the end point of its
 * side. Spawn takes the tower from CreateActor, then TurnTowardPlayer changes only its rotation,
 * so the z that EndPoint receives is still the one it appeared at. The player, once found, is kept
 * for later spawns and looked up again when gone.
 */
#include "battle/spawners/AssaultTowerSpawner.h"

#include "app/gamestate/Player.h"
#include "battle/enemytowers/AssaultTower.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"

#include <algorithm>

namespace Corvane::Rampart::Core::Fighting {

Spawner::ActorHolder* AssaultTowerSpawner::Spawn(const ActorConfig& actorConfig, SpawnType spawnType) {
    auto* tower = CreateActor<::Rampart::Combat::EnemyTowers::AssaultTower>(actorConfig, spawnType);
    if (!tower) {
        return nullptr;
    }
    Engine::Transform& transform = tower->GetTransform();
    TurnTowardPlayer(transform);
    const Engine::Transform* end = EndPoint(transform.Position().z);
    if (!end) {
        Engine::Log::Error("'{0}' has no end point for '{1}' at z = {2} (give it two points); the tower stays "
                           "where it appeared",
                           Name(), tower->Name(), transform.Position().z);
        return tower;
    }
    tower->SetEndPoint(end->Position());
    tower->StartMove();
    return tower;
}

const Engine::Transform* AssaultTowerSpawner::Player() {
    if (!_player) {
        _player = ::Rampart::App::GameState::Player::Instance();
    }
    const auto* player = _player.Get();
    return player ? &player->GetTransform() : nullptr;
}

void AssaultTowerSpawner::TurnTowardPlayer(Engine::Transform& tower) {
    const Engine::Transform* player = Player();
    if (!player) {
        if (!_toldNoPlayer) {
            _toldNoPlayer = true;
            Engine::Log::Warning("'{0}' finds no player to turn its towers toward; they keep the way they face",
                                 Name());
        }
        return;
    }
    Engine::Vector3 toPlayer = player->Position() - tower.Position();
    toPlayer.y = 0.0f;
    Engine::Vector3 front = tower.Rotation() * Engine::Vector3::Left();
    front.y = 0.0f;
    // Right above or below the player, or a tower lying on its side: no way to lean.
    if (toPlayer.SqrMagnitude() < 1e-8f || front.SqrMagnitude() < 1e-8f) {
        return;
    }
    const float toward = Engine::Vector3::SignedAngle(front, toPlayer, Engine::Vector3::Up());
    // With _facingTurn at 20, a player 90 degrees round gives a turn of 20 and one at -5 gives -5.
    // _facingTurn must not be negative, as clamp needs its low bound at or below its high one.
    const float turn = std::clamp(toward, -_facingTurn, _facingTurn);
    tower.SetRotation(Engine::Quaternion::AngleAxis(turn, Engine::Vector3::Up()) * tower.Rotation());
}

const Engine::Transform* AssaultTowerSpawner::EndPoint(float z) const {
    // A z of 0 counts as the first side; with a single point, a tower at z = -3 asks for index 1
    // and gets null.
    const std::size_t index = z >= 0.0f ? 0 : 1;
    return index < _points.size() ? _points[index].Get() : nullptr;
}

} // namespace Corvane::Rampart::Core::Fighting
