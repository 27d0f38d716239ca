/*
 * Turns a screen point into a point in the world by cutting the camera's ray with the plane.
 */
#include "ui/constructor/BuildPlane.h"

#include "engine/camera/Camera.h"

namespace Rampart::UI::Constructor {

Engine::Vector3 PointOnBuildPlane(Engine::Vector2 screen) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        return {};
    }
    const Engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    if (ray.Direction.x == 0.0f) {
        return {};
    }
    // Solves Origin.x + t * Direction.x = 0: origin 10 and direction -0.5 give t = 20.
    return ray.GetPoint(-ray.Origin.x / ray.Direction.x);
}

} // namespace Rampart::UI::Constructor
