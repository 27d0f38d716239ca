#pragma once
// Show/hide providers: how one view's root object is switched on and off, and when
// the switch has finished. `RootProvider` is the strategy a view holds (TransformRoot,
// AnimatorRoot, CanvasGroupRoot); `RootBehavior` holds one for objects without a view
// class; the trigger providers tell AnimatorRoot when its animation starts and ends;
// the transform effects are the optional tweens of TransformRoot.
//
// Completion callbacks hold references to scene objects, never to the provider, so a
// transition that ends after its owner died does not reach freed memory. Uses the
// engine's objects, tweens, UI toolkit, animator and routines, and core/behaviours.
// Main thread only.

#include <functional>

namespace Engine {
class SceneObject;
}

namespace Rampart::Core::Providers {

// Called once when a transition has ended; may be empty.
using CompleteAction = std::function<void()>;

class RootProvider {
public:
    virtual ~RootProvider() = default;

    virtual bool IsActive() const = 0;
    // The object switched on and off; null when the provider was never wired.
    virtual Engine::SceneObject* Root() const = 0;
    virtual void Enable(CompleteAction onComplete) = 0;
    virtual void Disable(CompleteAction onComplete) = 0;
    // Editor-time wiring from `parent`'s tree; the base has nothing to wire.
    virtual void Reset(Engine::SceneObject& parent) { (void)parent; }

    // Only when hidden; a root already shown never hears `onComplete`.
    void TryEnable() { TryEnable(nullptr); }
    void TryEnable(CompleteAction onComplete);
    // Restarts the show transition even of a root already shown.
    void ForceEnable() { Enable(nullptr); }
    // Only when shown; a root already hidden never hears `onComplete`.
    void TryDisable() { TryDisable(nullptr); }
    void TryDisable(CompleteAction onComplete);
    // Hides the root at once, with no effect and no callback of its own. A show in
    // progress must not bring a fast-closed view back: each strategy ends its own
    // running show first (StopShowing), while its completion callback still runs.
    void DisableInstantly();

protected:
    // Ends a running show so that it cannot switch the root on again; its completion
    // callback still runs, so nothing waits for ever. Strategies whose show never
    // switches the root on by itself keep this empty default.
    virtual void StopShowing() {}
};

} // namespace Rampart::Core::Providers
