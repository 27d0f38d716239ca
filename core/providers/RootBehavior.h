#pragma once
// `RootBehavior`: a scene component that holds a show/hide provider for an object
// that has no view class of its own.

#include "core/providers/RootProvider.h"
#include "engine/objects/Behaviour.h"

#include <memory>

namespace Rampart::Core::Providers {

class RootBehavior : public Engine::Behaviour {
public:
    // A TransformRoot with no root until the builder sets another provider.
    RootBehavior();

    bool IsActive() const { return _root->IsActive(); }
    // Show when hidden, hide when shown; no callback either way.
    void Enable();
    void Disable();
    void DisableInstantly() { _root->DisableInstantly(); }

    // Replaces the provider. Null throws std::invalid_argument ("Root is null!") and
    // keeps the provider there was.
    void ChangeType(std::unique_ptr<RootProvider> newRoot);
    RootProvider& Provider() const { return *_root; }

    // Editor-time wiring: the provider wired to this component's own object.
    void Reset();

    std::string TypeName() const override { return "RootBehavior"; }

private:
    // Never null.
    std::unique_ptr<RootProvider> _root;
};

} // namespace Rampart::Core::Providers
