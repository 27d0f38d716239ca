/*
 * Holds an element at a fixed world height above its first parent and destroys it when that parent
 * is gone.
 */
#include "core/effects/UIBillboard.h"

#include "engine/objects/SceneObject.h"

namespace Rampart::Core::Effects {

void UIBillboard::Awake() {
    // Must be read before the reparenting below, after which the parent is the camera's transform.
    Target = GetTransform().Parent();
    _camera = Engine::Camera::Main();
    if (Engine::Camera* camera = _camera.Get()) {
        GetTransform().SetParent(&camera->GetTransform(), true);
    }
}

void UIBillboard::Update() {
    const Engine::Transform* target = Target.Get();
    if (target == nullptr) {
        Engine::Object::Destroy(GetSceneObject());
        return;
    }
    GetTransform().SetPosition(target->Position() + Engine::Vector3{0.0f, YOffset, 0.0f});
}

} // namespace Rampart::Core::Effects
