#pragma once
// `ActorDeathAnimation`: how soldiers and raiders die. The body turns to the death
// material and falls as a ragdoll, with the actor's own collider out of the way; once
// it has lain its corpse time and come to rest it stops being physical and sinks to the
// disposal height, after which the actor's end callback runs (raiders and skydivers
// destroy themselves there). Times, speeds and heights come from AIConfig.
//
// A death plays once: a second call while a death plays is refused, so a body never
// sinks twice nor runs its end callback twice.

#include "combat/ragdoll/Ragdoll.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Routine.h"
#include "engine/ui/UiEvent.h"

#include <functional>
#include <string>
#include <vector>

namespace Rampart::Combat::Actors {

class AIConfig;

class ActorDeathAnimation : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Ragdoll::Ragdoll> _ragdoll;
    Engine::Ref<Engine::Collider> _mainEnemyCollider;
    Engine::Ref<Engine::Rigidbody> _mainRigidbody;
    std::vector<Engine::Ref<Engine::Renderer>> _rendererToChangeMaterial;
    Engine::UiEvent<> _onDie;

    // Takes the configuration.
    void Awake() override;

    // Plays the death; `endCallback` (may be empty) runs when the body has sunk. False,
    // with nothing done, while a death is already playing, or when the component cannot
    // run its routine (disabled or inactive).
    bool PlayDeathAnimation(std::function<void()> endCallback);

    bool IsPlaying() const { return _isPlaying; }

    std::string TypeName() const override { return "ActorDeathAnimation"; }

private:
    Engine::Routine Corpse();
    void Sink();
    bool IsMoving() const;

    const AIConfig* _config = nullptr;
    std::function<void()> _endCallback;
    bool _isPlaying = false;
};

} // namespace Rampart::Combat::Actors
