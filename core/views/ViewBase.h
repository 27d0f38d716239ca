#pragma once
// Value views: small interface components that show one number, a fraction in 0..1
// (FloatView and its kinds: image fills, a tweened fill, a slider, texts, a swinging
// arrow) or a count against its limit (RangeView), each shown and hidden through its
// show/hide provider. Uses the engine's objects, UI toolkit and tweens, and
// core/providers. Main thread only.
//
// `ViewBase`: the provider and the show/hide pair every view has.

#include "core/providers/RootProvider.h"
#include "engine/objects/Behaviour.h"

#include <memory>

namespace Rampart::Core::Views {

class ViewBase : public Engine::Behaviour {
public:
    // Set in the editor. A view that is asked to show or hide without one refuses
    // (a broken contract).
    std::unique_ptr<Providers::RootProvider> Root;

    // TryEnable / TryDisable on Root: nothing when already in that state.
    virtual void Enable();
    virtual void Disable();
};

} // namespace Rampart::Core::Views
