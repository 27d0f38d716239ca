/*
 * Finds the main camera and converts points between world, viewport and screen. The screen
 * functions only scale by the picture size and leave the perspective work to the viewport pair,
 * which uses the field of view, the aspect and the object's position and rotation. Picking rays
 * are built on the same path, so a change to the viewport maths moves them as well. The two
 * viewport functions must stay inverses of each other.
 */
#include "engine/camera/Camera.h"

#include "engine/log/Contract.h"
#include "engine/loop/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/math/TransformMath.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Screen.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"

#include <cmath>

namespace Engine {
namespace {

// Distances closer than this to the camera's plane would divide by (nearly) zero;
// such points are pushed to this distance, keeping their side.
constexpr float MinimumDepth = 1e-6f;

Camera* FindMainIn(const Scene& scene) {
    Camera* found = nullptr;
    for (int i = 0; i < scene.RootCount() && !found; ++i) {
        scene.Root(i).VisitHierarchy(
            [&found](SceneObject& object) {
                if (!object.CompareTag(Camera::MainCameraTag)) {
                    return true;
                }
                // Walked in place: Main is asked several times a frame (picking,
                // world-space UI, rendering) and must not allocate.
                for (int c = 0; c < object.ComponentCount(); ++c) {
                    auto* camera = dynamic_cast<Camera*>(&object.ComponentAt(c));
                    // A tagged object without an enabled camera does not end the search; the walk
                    // goes on to later objects.
                    if (camera && camera->IsActiveAndEnabled()) {
                        found = camera;
                        return false;
                    }
                }
                return true;
            },
            false);
    }
    return found;
}

} // namespace

Camera* Camera::Main() {
    if (!Runtime::HasCurrent()) {
        return nullptr;
    }
    SceneManager& scenes = Runtime::Current().Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        if (Camera* found = FindMainIn(scenes.GetSceneAt(i))) {
            return found;
        }
    }
    // The persistent scene comes last, so a main camera in a loaded scene wins over one kept
    // there.
    return FindMainIn(scenes.PersistentScene());
}

void Camera::SetFieldOfView(float degrees) {
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        ContractFailed("Camera '{0}': field of view {1} refused; give degrees between 0 and 180", Name(),
                       degrees);
        return;
    }
    _fieldOfView = degrees;
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    if (!(nearPlane > 0.0f && farPlane > nearPlane)) {
        ContractFailed("Camera '{0}': clip planes {1}..{2} refused; need 0 < near < far", Name(), nearPlane,
                       farPlane);
        return;
    }
    _nearClipPlane = nearPlane;
    _farClipPlane = farPlane;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    return WorldToLocalRigidMatrix(GetTransform());
}

Matrix4x4 Camera::ProjectionMatrix() const {
    return Matrix4x4::Perspective(_fieldOfView, Aspect(), _nearClipPlane, _farClipPlane);
}

float Camera::PixelWidth() const {
    return static_cast<float>(Screen::Width());
}

float Camera::PixelHeight() const {
    return static_cast<float>(Screen::Height());
}

float Camera::Aspect() const {
    // Both sizes are floats, so 1920 by 1080 gives about 1.78 and not 1.
    return PixelWidth() / PixelHeight();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& transform = GetTransform();
    // Moves the point relative to the camera, then undoes the camera's rotation, which leaves z as
    // the distance along the forward axis.
    Vector3 local = Quaternion::Inverse(transform.Rotation()) * (world - transform.Position());
    float depth = local.z;
    if (std::fabs(depth) < MinimumDepth) {
        depth = depth < 0.0f ? -MinimumDepth : MinimumDepth;
    }
    // Half the picture's height at distance 1. At 60 degrees it is about 0.577, so a point 1 up
    // and 2 ahead has ndcY 0.866 and viewport y 0.933.
    float halfHeight = std::tan(_fieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfWidth = halfHeight * Aspect();
    float ndcX = local.x / (depth * halfWidth);
    float ndcY = local.y / (depth * halfHeight);
    // Returns the true z, not the adjusted depth. Behind the camera the negative depth mirrors x
    // and y, so callers need the sign of z to tell such points apart.
    return {ndcX * 0.5f + 0.5f, ndcY * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform& transform = GetTransform();
    float halfHeight = std::tan(_fieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfWidth = halfHeight * Aspect();
    float ndcX = viewport.x * 2.0f - 1.0f;
    float ndcY = viewport.y * 2.0f - 1.0f;
    // The view widens in proportion to distance, hence the factor z on x and y. With z at 0 every
    // viewport point lands on the camera's position.
    Vector3 local{ndcX * halfWidth * viewport.z, ndcY * halfHeight * viewport.z, viewport.z};
    return transform.Position() + transform.Rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * PixelWidth(), viewport.y * PixelHeight(), viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint({screen.x / PixelWidth(), screen.y / PixelHeight(), screen.z});
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    Vector3 origin = GetTransform().Position();
    // Any positive distance gives the same direction; 0 would give the origin itself and leave the
    // ray without one.
    Vector3 through = ScreenToWorldPoint({screen.x, screen.y, 1.0f});
    return Ray(origin, through - origin);
}

} // namespace Engine
