#pragma once
// `HelicopterDeathAnimation`: how both helicopter kinds die. The wreck turns to
// AIConfig's death material, its body is let go to fall under gravity, the explosion
// sounds, the death event is raised, and one twist and one push (instant impulses along
// the set axes) send it spinning down. The physics does the rest: nothing removes the
// wreck, which stays until its scene is unloaded.
//
// A death plays once: a second call is refused, so a wreck is never pushed, sounded or
// announced twice. Without a body to fall with, the death is refused whole (a broken
// contract: wire _mainRigidbody), so that no helicopter shows dead while it hangs in
// the air.

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <vector>

namespace Rampart::Combat::Actors {

class AIConfig;

class HelicopterDeathAnimation : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::Rigidbody> _mainRigidbody;
    std::vector<Engine::Ref<Engine::Renderer>> _rendererToChangeMaterial;
    // World axes; the impulses are axis x strength: newton metre seconds of twist,
    // newton seconds of push.
    Engine::Vector3 _torqueAxis{0.0f, 1.0f, 0.0f};
    float _torqueForce = 10.0f;
    Engine::Vector3 _forceAxis{-1.0f, 0.0f, 0.0f};
    float _force = 10.0f;
    Engine::UiEvent<> _onDeathEvent;

    // Takes the configuration.
    void Awake() override;

    // Plays the death. False, with nothing done, when it has played already or when no
    // live body is wired.
    bool PlayDeathAnimation();

    bool HasPlayed() const { return _hasPlayed; }

    std::string TypeName() const override { return "HelicopterDeathAnimation"; }

private:
    const AIConfig* _config = nullptr;
    bool _hasPlayed = false;
};

} // namespace Rampart::Combat::Actors
