#include "engine/input/ColliderPointerEvents.h"

#include "engine/camera/Camera.h"
#include "engine/input/IColliderPointerHandler.h"
#include "engine/input/Input.h"
#include "engine/loop/PerRuntime.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/Component.h"
#include "engine/objects/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine {
namespace {

// Reused between deliveries; a handler that adds components while it is called does not
// disturb the walk of this frame's list.
std::vector<IColliderPointerHandler*>& HandlerScratch() {
    static std::vector<IColliderPointerHandler*> handlers;
    return handlers;
}

SceneObject* HitUnderPointer() {
    Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return nullptr;
    }
    Vector2 pointer = Input::MousePosition();
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f}), hit) ||
        hit.Collider == nullptr) {
        return nullptr;
    }
    return &hit.Collider->GetSceneObject();
}

void Deliver(SceneObject& object, void (IColliderPointerHandler::*call)()) {
    std::vector<IColliderPointerHandler*>& handlers = HandlerScratch();
    handlers.clear();
    object.GetComponents<IColliderPointerHandler>(handlers);
    // The handlers' objects are named by Ref, so a handler destroyed by an earlier one in
    // this delivery is skipped.
    for (IColliderPointerHandler* handler : handlers) {
        auto* component = dynamic_cast<Component*>(handler);
        if (component == nullptr || !Ref<Component>(component).IsAlive() ||
            !component->IsActiveAndEnabled()) {
            continue;
        }
        (handler->*call)();
    }
}

} // namespace

ColliderPointerEvents* ColliderPointerEvents::EnsureInstalled() {
    return PerRuntime<ColliderPointerEvents>::Ensure(FramePhase::Input);
}

void ColliderPointerEvents::RunFrame() {
    if (Input::GetMouseButtonDown(0)) {
        SceneObject* hit = HitUnderPointer();
        _pressed = hit;
        if (hit != nullptr) {
            Deliver(*hit, &IColliderPointerHandler::OnColliderPointerDown);
        }
        return;
    }
    SceneObject* pressed = _pressed.Get();
    if (pressed == nullptr) {
        return;
    }
    if (Input::GetMouseButtonUp(0)) {
        _pressed = {};
        Deliver(*pressed, &IColliderPointerHandler::OnColliderPointerUp);
        return;
    }
    if (Input::GetMouseButton(0)) {
        Deliver(*pressed, &IColliderPointerHandler::OnColliderPointerHeld);
        return;
    }
    // The release was lost (the state recovers from a missed event): forget the press.
    _pressed = {};
}

} // namespace Engine
