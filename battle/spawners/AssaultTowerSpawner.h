#pragma once
// `AssaultTowerSpawner`: makes assault towers, each turned toward the player's object
// and rolling to the end point on its side of the field: the first point when it
// appears at z ≥ 0, the second below.
//
// The turn is bounded. The modules of an enemy tower face its local −x, the side from
// which the fight is watched; a full look rotation toward the player (who stands along
// the field's z axis from it) leaves a tower from z < 0 as it is but turns one from
// z > 0 half round, showing the camera its modules' backs. So the tower turns about the
// vertical toward the player by at most `_facingTurn` degrees from the way its modules
// face: it leans toward the player and still shows its fronts.

#include "battle/spawners/Spawner.h"

#include <string>
#include <vector>

namespace Engine {
class Transform;
}
namespace Rampart::App::GameState {
class Player;
}

namespace Corvane::Rampart::Core::Fighting {

class AssaultTowerSpawner : public Spawner {
public:
    // Set in the editor: the end points for towers appearing at z ≥ 0 and at z < 0.
    std::vector<Engine::Ref<Engine::Transform>> _points;
    // Degrees: the widest turn toward the player, below 90 so the fronts stay in view.
    float _facingTurn = 0.0f;

    // The common steps, then the turn toward the player (none without a player, logged
    // once), the end point of its side, and off it goes. Without that end point
    // (fewer than two points, or one gone) it stays where it appeared (logged). A
    // template whose actor is no AssaultTower is destroyed again (logged).
    ActorHolder* Spawn(const ActorConfig& actorConfig, SpawnType spawnType) override;

    std::string TypeName() const override { return "AssaultTowerSpawner"; }

private:
    // Taken from Player::Instance on first use, and again once it is gone.
    const Engine::Transform* Player();
    void TurnTowardPlayer(Engine::Transform& tower);
    const Engine::Transform* EndPoint(float z) const;

    Engine::Ref<::Rampart::App::GameState::Player> _player;
    bool _toldNoPlayer = false;
};

} // namespace Corvane::Rampart::Core::Fighting
