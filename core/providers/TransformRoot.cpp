/*
 * Switches a root object on and off, handing the completion callback to the matching effect, or
 * running it directly when there is none. A refused call reports the broken contract and drops the
 * callback.
 */
#include "core/providers/TransformRoot.h"

#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"

#include <utility>

namespace Rampart::Core::Providers {

bool TransformRoot::IsActive() const {
    const Engine::SceneObject* root = Root();
    // A missing root counts as hidden, so TryEnable goes on to Enable and reports it, while
    // TryDisable returns silently.
    return root != nullptr && root->ActiveSelf();
}

Engine::SceneObject* TransformRoot::Root() const {
    Engine::Transform* transform = _root.Get();
    return transform ? &transform->GetSceneObject() : nullptr;
}

void TransformRoot::Enable(CompleteAction onComplete) {
    Engine::Transform* transform = _root.Get();
    if (!transform) {
        Engine::ContractFailed("TransformRoot.Enable refused: no live root transform; set _root first");
        return;
    }
    transform->GetSceneObject().SetActive(true);
    if (_activationEffect) {
        _activationEffect->Apply(*transform, std::move(onComplete));
        return;
    }
    if (onComplete) {
        onComplete();
    }
}

void TransformRoot::Disable(CompleteAction onComplete) {
    Engine::Transform* transform = _root.Get();
    if (!transform) {
        Engine::ContractFailed("TransformRoot.Disable refused: no live root transform; set _root first");
        return;
    }
    // Holds a Ref to the object and not `this`, since a tween may end after the provider is gone.
    auto finish = [root = Engine::Ref<Engine::SceneObject>(transform->GetSceneObject()),
                   done = std::move(onComplete)]() {
        if (done) {
            done();
        }
        // Looked up only after the callback, which may itself have destroyed the root.
        if (Engine::SceneObject* live = root.Get()) {
            live->SetActive(false);
        }
    };
    if (_deactivationEffect) {
        _deactivationEffect->Apply(*transform, std::move(finish));
        return;
    }
    finish();
}

void TransformRoot::Reset(Engine::SceneObject& parent) {
    _root = Engine::Ref<Engine::Transform>(parent.GetTransform());
}

} // namespace Rampart::Core::Providers
