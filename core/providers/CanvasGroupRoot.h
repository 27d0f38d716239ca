#pragma once
// `CanvasGroupRoot`: shows and hides by fading a canvas group's alpha.

#include "core/providers/RootProvider.h"
#include "engine/objects/Ref.h"
#include "engine/ui/CanvasGroup.h"

#include <memory>

namespace Rampart::Core::Providers {

class CanvasGroupRoot : public RootProvider {
public:
    // Set in the editor; the group's object is the root.
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _animationDuration = 0.2f; // seconds

    bool IsActive() const override;
    Engine::SceneObject* Root() const override;
    // Alpha 0, root on, fade to 1; at the end alpha 1 and root on again, then
    // `onComplete`. A fast close (DisableInstantly) during the fade ends it at once:
    // the root stays off and `onComplete` still runs.
    void Enable(CompleteAction onComplete) override;
    // Fade to 0; at the end root off, then `onComplete`. The alpha stays 0.
    void Disable(CompleteAction onComplete) override;
    // The first canvas group among `parent`'s active descendants.
    void Reset(Engine::SceneObject& parent) override;

protected:
    void StopShowing() override;

private:
    // Bumped by every fast close; a show's end that sees it moved leaves the root off.
    // Shared with the completion callbacks, which must not hold the provider itself.
    std::shared_ptr<int> _fastCloses = std::make_shared<int>(0);
};

} // namespace Rampart::Core::Providers
