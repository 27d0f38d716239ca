/*
 * Each frame projects the target's offset position through the main camera and puts the element on
 * that pixel; while the target or the camera is missing, the element keeps its last place.
 */
#include "ui/map/WorldAnchor.h"

#include "engine/camera/Camera.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

namespace Rampart::UI::Map {

void WorldAnchor::LateUpdate() {
    Follow();
}

void WorldAnchor::Follow() {
    const Engine::Transform* target = _target.Get();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (target == nullptr || camera == nullptr) {
        return;
    }
    const Engine::Vector3 screen = camera->WorldToScreenPoint(target->Position() + _offset);
    // A root screen-space canvas's world units are the picture's pixels.
    GetSceneObject().GetTransform().SetPosition({screen.x, screen.y, 0.0f});
}

} // namespace Rampart::UI::Map
