#pragma once
// `TransformRoot`: the default provider. Switches the root object itself, with an
// optional move or scale tween on the way in and on the way out.

#include "core/providers/RootProvider.h"
#include "core/providers/TransformSwitchEffect.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

#include <memory>

namespace Rampart::Core::Providers {

class TransformRoot : public RootProvider {
public:
    // Set in the editor; either effect may be empty.
    Engine::Ref<Engine::Transform> _root;
    std::unique_ptr<TransformSwitchEffect> _activationEffect;
    std::unique_ptr<TransformSwitchEffect> _deactivationEffect;

    // Whether the root is active itself (its parents aside).
    bool IsActive() const override;
    Engine::SceneObject* Root() const override;
    // Activates the root; `onComplete` runs when the activation effect ends, or
    // inside this call without one.
    void Enable(CompleteAction onComplete) override;
    // `onComplete` runs while the root is still active; the root is deactivated
    // right after it.
    void Disable(CompleteAction onComplete) override;
    void Reset(Engine::SceneObject& parent) override;
};

} // namespace Rampart::Core::Providers
