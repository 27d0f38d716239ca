/*
 * Gives wrapper actions one guarded way to fire an inner action: FireInner resolves the reference
 * at each call and falls back to LogSkipped.
 */
#include "core/triggers/ActionBase.h"

#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"

namespace Rampart::Core::Triggers {

void ActionBase::Fire() {
    Engine::Log::Info("Override ActionBase!");
}

void ActionBase::FireInner(const Engine::Ref<ActionBase>& inner, const char* role) const {
    if (ActionBase* action = inner.Get()) {
        action->Fire();
        return;
    }
    LogSkipped(role);
}

void ActionBase::LogSkipped(const char* what) const {
    // TypeName is virtual, so the log names the concrete kind of action.
    Engine::Log::Error("{0} on '{1}' has no {2}; nothing done. Set it in the builder.", TypeName(),
                       GetSceneObject().Name(), what);
}

} // namespace Rampart::Core::Triggers
