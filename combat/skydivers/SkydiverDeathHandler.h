#pragma once
// `SkydiverDeathHandler`: how a skydiver dies. Its parachutes go, it stops, its body
// falls as a ragdoll in the death material and sinks away (ActorDeathAnimation), its
// health bar hides, and the skydiver's object is destroyed once the body has sunk.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Rampart::Combat::Actors {
class ActorDeathAnimation;
}
namespace Rampart::Combat::Bars {
class HealthBar;
}
namespace Rampart::Combat::Damage {
class DamageableLight;
}
namespace Rampart::Combat::Movement {
class DirectMovementBehaviour;
}

namespace Rampart::Combat::Skydivers {

class Skydiver;

class SkydiverDeathHandler : public Engine::Behaviour {
public:
    // Set in the editor; the health bar may be unset.
    Engine::Ref<Actors::ActorDeathAnimation> _actorDeathAnimation;
    Engine::Ref<Movement::DirectMovementBehaviour> _movement;
    Engine::Ref<Damage::DamageableLight> _damageable;
    Engine::Ref<Skydiver> _skydiver;
    Engine::Ref<Bars::HealthBar> _bodyHealthBar;

    // Health ends at 0 without a second death. A body that cannot play its death (no
    // animation, or it cannot run) is removed at once rather than left standing.
    void Die();
    // Destroys the skydiver's object.
    void DoDestroy();

    std::string TypeName() const override { return "SkydiverDeathHandler"; }
};

} // namespace Rampart::Combat::Skydivers
