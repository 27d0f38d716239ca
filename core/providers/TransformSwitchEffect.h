#pragma once
// `TransformSwitchEffect`: a tween that plays on a root as it is shown or hidden
// (TransformRoot), calling back when it ends.

#include "core/providers/RootProvider.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Rampart::Core::Providers {

class TransformSwitchEffect {
public:
    virtual ~TransformSwitchEffect() = default;

    Engine::Vector3 InitialValue{0.0f, 0.0f, 0.0f};

    // `onComplete` (may be empty) runs when the tween ends; never when a later
    // effect on the same target stops it first, or when the target dies.
    virtual void Apply(Engine::Transform& target, CompleteAction onComplete) = 0;
};

} // namespace Rampart::Core::Providers
