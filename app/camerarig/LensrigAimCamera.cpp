/*
 * Computes a camera position that frames a box and writes it over the rig's own after one pipeline
 * stage. The distance is the larger of what width and height need, optionally raised by a
 * compensation pass, and is laid off backward from the box centre. A vertical bias may then shift
 * the result. The compensation and bias steps cast rays from the candidate position, with
 * directions taken from the main camera, onto a plane that is cached once built.
 */
#include "app/camerarig/LensrigAimCamera.h"

#include "app/camerarig/VectorText.h"
#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace Rampart::App::CameraRig {
namespace {

using Engine::Vector3;

float TanHalf(float degrees) {
    return std::tan(degrees * 0.5f * Engine::Mathf::Deg2Rad);
}

// The horizontal field of view, degrees, of a vertical one at an aspect.
float HorizontalFieldOfView(float fov, float aspect) {
    // Widens the half-angle's tangent, not the angle: 60 degrees at aspect 16:9 gives about 91.5,
    // not 106.7.
    return 2.0f * std::atan(TanHalf(fov) * aspect) * Engine::Mathf::Rad2Deg;
}

// At 0 degrees the tangent used as a divisor is zero, and at 180 the half-angle reaches 90, where
// the tangent has no finite value.
bool UsableLens(float fov, float aspect) {
    return fov > 0.0f && fov < 180.0f && aspect > 0.0f;
}

} // namespace

void LensrigAimCamera::PostPipelineStageCallback(Engine::VirtualCamera& camera, Engine::RigStage stage,
                                                 Engine::RigCameraState& state, float deltaTime) {
    (void)camera;
    (void)deltaTime;
    if (!_boxCollider || stage != _applyAfter) {
        return;
    }
    // Without a main camera there is no view to frame along, and a degenerate lens would
    // put the camera at an infinite distance: the rig's own placement stands.
    if (!Camera() || !UsableLens(state.Lens.FieldOfView, state.Lens.Aspect)) {
        return;
    }
    // Only the lens is taken from the state; the position the rig had computed is replaced, not
    // adjusted.
    state.RawPosition = CalcPosition(state);
}

const Engine::Plane& LensrigAimCamera::RaycastPlane() {
    Engine::Camera* camera = Camera();
    // A zero normal marks a plane not built yet. Once built it keeps its direction and point even
    // if the camera turns or the box moves.
    if (_plane.Normal == Vector3::Zero() && camera && _boxCollider) {
        // The box's own centre offset, as the framing has always used.
        _plane = Engine::Plane(-camera->GetTransform().Forward(), _boxCollider->Center());
    }
    return _plane;
}

Engine::Camera* LensrigAimCamera::Camera() {
    if (!_camera) {
        _camera = Engine::Camera::Main();
    }
    return _camera.Get();
}

Engine::Bounds LensrigAimCamera::Bounds() const {
    const Engine::BoxCollider* box = _boxCollider.Get();
    return box ? box->GetBounds() : Engine::Bounds();
}

// A half-width, which is why the distance divides it by the tangent of half the angle.
float LensrigAimCamera::Width() const {
    Engine::Bounds bounds = Bounds();
    return _widthAxis == Axis::X ? bounds.Extents.x + _extraBounds.x : bounds.Extents.z + _extraBounds.z;
}

float LensrigAimCamera::Height() const {
    Engine::Bounds bounds = Bounds();
    // The world y of the box top plus margin, measured from y = 0, not a half-height: centre 1,
    // extent 2 and margin 0.5 give 3.5.
    return bounds.Center.y + bounds.Extents.y + _extraBounds.y;
}

float LensrigAimCamera::WidthCenter() const {
    Engine::Bounds bounds = Bounds();
    return _widthAxis == Axis::X ? bounds.Center.x : bounds.Center.z;
}

Vector3 LensrigAimCamera::CalcPosition(const Engine::RigCameraState& state) {
    Vector3 position = CalcCameraPosition(state.Lens.FieldOfView, state.Lens.Aspect);
    return _aimVerticalBias ? CalcVerticalBias(position) : position;
}

Vector3 LensrigAimCamera::CalcCameraPosition(float fov, float aspect) {
    // The larger distance satisfies both limits. With width 5, height 3.5, 60 degrees and aspect 1
    // they are about 8.66 and 6.06, so 8.66 is used.
    float distance = std::max(GetMinDistanceByWidth(fov, aspect), GetMinDistanceByHeight(fov));
    if (_distanceCompensation) {
        // The compensation is measured from the position at the first distance, and the maximum
        // keeps it from pulling the camera closer.
        distance = std::max(distance, CalcCompensationDistance(GetCameraPosition(distance), fov, aspect));
    }
    return GetCameraPosition(distance);
}

float LensrigAimCamera::GetMinDistanceByWidth(float fov, float aspect) const {
    return Width() / TanHalf(HorizontalFieldOfView(fov, aspect));
}

float LensrigAimCamera::GetMinDistanceByHeight(float fieldOfView) const {
    return Height() / TanHalf(fieldOfView);
}

Vector3 LensrigAimCamera::GetCameraPosition(float distance) {
    Engine::Camera* camera = Camera();
    Vector3 backward = camera ? -camera->GetTransform().Forward() : Vector3::Back();
    return Bounds().Center + backward * distance;
}

float LensrigAimCamera::CalcCompensationDistance(Vector3 cameraPos, float fov, float aspect) {
    float edge = GetCompensationWidth(cameraPos) - WidthCenter();
    float width = Width();
    // The shortfall is added to the half-width: width 5 with an edge at 4 asks for 6, while an
    // edge at 5 or beyond leaves 5.
    float covered = edge < width ? width + (width - edge) : width;
    return covered / TanHalf(HorizontalFieldOfView(fov, aspect));
}

float LensrigAimCamera::GetCompensationWidth(Vector3 cameraPos) {
    Engine::Camera* camera = Camera();
    if (!camera) {
        return 0.0f;
    }
    float sampleX = _compensationSaveZone * static_cast<float>(Engine::Screen::Width());
    Engine::Ray ray(cameraPos, camera->ScreenPointToRay({sampleX, 0.0f, 0.0f}).Direction);
    VisualizeRay(ray.Origin, ray.Direction, Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    float enter = 0.0f;
    if (!RaycastPlane().Raycast(ray, enter)) {
        return 0.0f;
    }
    Vector3 hit = ray.GetPoint(enter);
    return _widthAxis == Axis::X ? hit.x : hit.z;
}

Vector3 LensrigAimCamera::CalcVerticalBias(Vector3 cameraPos) {
    Engine::Camera* camera = Camera();
    Engine::Bounds bounds = Bounds();
    // Starting at the box centre makes the shift zero when there is no camera or the ray misses
    // the plane.
    float reference = bounds.Center.y;
    if (camera) {
        Vector3 sample{static_cast<float>(Engine::Screen::Width()) * 0.5f,
                       _biasOffset * static_cast<float>(Engine::Screen::Height()), 0.0f};
        Engine::Ray ray(cameraPos, camera->ScreenPointToRay(sample).Direction);
        VisualizeRay(ray.Origin, ray.Direction, Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
        float enter = 0.0f;
        if (RaycastPlane().Raycast(ray, enter)) {
            reference = ray.GetPoint(enter).y;
        }
    }
    // Moves the camera by centre minus hit height: centre 2 and hit 5 lower it by 3.
    return {cameraPos.x, cameraPos.y + bounds.Center.y - reference, cameraPos.z};
}

Vector3 LensrigAimCamera::FocusCamera(Vector3 pos) const {
    Engine::Bounds bounds = Bounds();
    // The coordinate along the width axis and the height come from the box; the remaining one, the
    // depth, stays as given.
    if (_widthAxis == Axis::X) {
        return {bounds.Center.x, bounds.Center.y, pos.z};
    }
    return {pos.x, bounds.Center.y, bounds.Center.z};
}

void LensrigAimCamera::VisualizeRay(Vector3 origin, Vector3 direction, Engine::Color color) const {
    if (!_debug) {
        return;
    }
    Engine::Log::Debug("{0} ray from {1} along {2}", Name(), VectorText(origin), VectorText(direction));
    (void)color;
}

} // namespace Rampart::App::CameraRig
