/*
 * Passes show and hide requests to the held provider, skipping those that would change nothing.
 */
#include "core/providers/RootBehavior.h"

#include "core/providers/TransformRoot.h"

#include <stdexcept>
#include <utility>

namespace Rampart::Core::Providers {

RootBehavior::RootBehavior() : _root(std::make_unique<TransformRoot>()) {}

void RootBehavior::Enable() {
    if (_root->IsActive()) {
        return;
    }
    _root->Enable(nullptr);
}

void RootBehavior::Disable() {
    if (!_root->IsActive()) {
        return;
    }
    _root->Disable(nullptr);
}

void RootBehavior::ChangeType(std::unique_ptr<RootProvider> newRoot) {
    if (!newRoot) {
        throw std::invalid_argument("Root is null!");
    }
    // The old provider is destroyed here without a Disable call, so switching while its object is
    // shown does not hide it first.
    _root = std::move(newRoot);
}

void RootBehavior::Reset() {
    _root->Reset(GetSceneObject());
}

} // namespace Rampart::Core::Providers
