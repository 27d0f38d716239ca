/*
 * Projects six screen points onto the ground plane and keeps the result in `_bound`. Update
 * refreshes it on each call, while GetBound returns the stored value and computes only when there
 * is none, so a camera or screen change shows after the next Update or RecalculateBound. The
 * public static functions work through the one instance that last ran Awake.
 */
#include "core/screen/ScreenBound.h"

#include "core/math/Mathff.h"
#include "engine/camera/Camera.h"
#include "engine/log/Contract.h"
#include "engine/math/Plane.h"
#include "engine/objects/Transform.h"
#include "engine/render/Screen.h"

#include <stdexcept>

namespace Rampart::Core::Screen {

namespace {
// Never cleared on destruction; the reference reads as empty once the instance dies.
Engine::Ref<ScreenBound>& InstanceSlot() {
    static Engine::Ref<ScreenBound> slot;
    return slot;
}

Engine::Vector2 TopDown(Engine::Vector3 point) {
    return {point.x, point.z};
}
} // namespace

void ScreenBound::Awake() {
    InstanceSlot() = Engine::Ref<ScreenBound>(this);
}

void ScreenBound::Update() {
    TryComputeBound();
}

ScreenBound& ScreenBound::LiveInstance(const char* message) {
    ScreenBound* instance = InstanceSlot().Get();
    if (instance == nullptr) {
        throw std::runtime_error(message);
    }
    return *instance;
}

ScreenBound::Bound ScreenBound::GetBound() {
    ScreenBound& instance = LiveInstance("Screen bound instacne not found");
    if (!instance._bound) {
        instance.TryComputeBound();
    }
    // Still empty when no live camera was found; the caller then gets a default Bound and no
    // exception.
    return instance._bound.value_or(Bound{});
}

void ScreenBound::RecalculateBound() {
    LiveInstance("Screen bound instance not found").TryComputeBound();
}

bool ScreenBound::IsContainTopDown(Engine::Vector3 pos) {
    Bound bound = GetBound();
    Engine::Vector2 point = TopDown(pos);
    Engine::Vector2 leftUp = TopDown(bound.LeftUpBound);
    Engine::Vector2 rightDown = TopDown(bound.RightDownBound);
    // The area is split along the diagonal from left-up to right-down, because a tilted
    // perspective camera sees a trapezoid on the ground and not a rectangle. A point in either
    // triangle is inside.
    return Math::Mathff::IsPointInTriangle(point, leftUp, TopDown(bound.LeftDownBound), rightDown) ||
           Math::Mathff::IsPointInTriangle(point, leftUp, TopDown(bound.RightUpBound), rightDown);
}

bool ScreenBound::TryComputeBound() {
    const Engine::Camera* cam = MainCamera.Get();
    if (cam == nullptr) {
        Engine::ContractFailed("ScreenBound on '{}': no live camera is set", GetSceneObject().Name());
        return false;
    }
    auto width = static_cast<float>(Engine::Screen::Width());
    auto height = static_cast<float>(Engine::Screen::Height());
    // With Offset 0.85 and a height of 1920 the line lies at pixel 1632.
    float line = Offset * height;
    _bound = Bound{ScreenToWorld({0.0f, 0.0f}, *cam),   ScreenToWorld({width, 0.0f}, *cam),
                   ScreenToWorld({0.0f, line}, *cam),   ScreenToWorld({width, line}, *cam),
                   ScreenToWorld({0.0f, height}, *cam), ScreenToWorld({width, height}, *cam)};
    return true;
}

Engine::Vector3 ScreenBound::ScreenToWorld(Engine::Vector2 screenPos, const Engine::Camera& cam) const {
    Engine::Ray ray = cam.ScreenPointToRay({screenPos.x, screenPos.y, GetCameraZOffset(cam)});
    Engine::Plane ground(Engine::Vector3::Up(), Engine::Vector3::Zero());
    float enter = 0.0f;
    ground.Raycast(ray, enter);
    return ray.GetPoint(enter);
}

float ScreenBound::GetCameraZOffset(const Engine::Camera& cam) const {
    float z = cam.GetTransform().Position().z;
    switch (CameraZOffsetMode) {
    case ZOffsetMode::MinusPos:
        return -z;
    case ZOffsetMode::Pos:
        return z;
    case ZOffsetMode::Value:
        return CameraZOffsetValue;
    }
    // Reached only when the mode holds a number outside the enumeration, since each named case
    // returns.
    throw std::out_of_range("ScreenBound: camera z offset mode out of range");
}

} // namespace Rampart::Core::Screen
