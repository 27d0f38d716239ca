/*
 * Guards the strategies' own Enable and Disable by the current state, and offers a hide that
 * bypasses their transitions.
 */
#include "core/providers/RootProvider.h"

#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"

#include <utility>

namespace Rampart::Core::Providers {

void RootProvider::TryEnable(CompleteAction onComplete) {
    if (IsActive()) {
        return;
    }
    Enable(std::move(onComplete));
}

void RootProvider::TryDisable(CompleteAction onComplete) {
    if (!IsActive()) {
        return;
    }
    Disable(std::move(onComplete));
}

void RootProvider::DisableInstantly() {
    Engine::SceneObject* root = Root();
    if (!root) {
        Engine::ContractFailed("DisableInstantly refused: the provider has no root; wire it first");
        return;
    }
    // Ended before the switch-off, so that a show still running cannot activate the root again
    // afterwards.
    StopShowing();
    root->SetActive(false);
}

} // namespace Rampart::Core::Providers
