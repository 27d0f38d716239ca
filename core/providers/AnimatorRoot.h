#pragma once
// `AnimatorRoot`: shows and hides by playing an animator state ("Open", "Close"),
// ending when its trigger provider reports the animation's end.

#include "core/providers/RootProvider.h"
#include "core/providers/TriggerProvider.h"
#include "engine/animation/Animator.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"

#include <string>

namespace Rampart::Core::Providers {

class AnimatorRoot : public RootProvider {
public:
    struct AnimationKeys {
        std::string EnableKey = "Open";
        std::string DisableKey = "Close";
    };

    // Set in the editor.
    Engine::Ref<Engine::SceneObject> _subRoot;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<TriggerProvider> _triggerProvider;
    AnimationKeys _keys;

    // Active in the hierarchy: itself and all its parents.
    bool IsActive() const override;
    Engine::SceneObject* Root() const override { return _subRoot.Get(); }
    // Activates the root and plays EnableKey; `onComplete` when the provider reports
    // the end.
    void Enable(CompleteAction onComplete) override;
    // Plays DisableKey; at the reported end deactivates the root, then `onComplete`.
    void Disable(CompleteAction onComplete) override;
    // The first animator and trigger provider under `parent`, inactive ones included.
    void Reset(Engine::SceneObject& parent) override;
};

} // namespace Rampart::Core::Providers
