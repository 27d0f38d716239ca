/*
 * Moves an object under the pointer while the left button is held. Each frame of a drag casts from
 * the camera through the offset pointer, stores the hits, and eases the object towards a point
 * just short of the nearest ground. The hit array and its count are shared state: the cast writes
 * them, and both the ground search and outside readers of the colliders use them. Starting and
 * ending a drag each notify the wired events, then the code subscribers, then DragManager.
 */
#include "combat/drag/DragObject.h"

#include "battle/constructor/DragManager.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace Rampart::Combat::Drag {

using Corvane::Rampart::Core::Constructor::DragManager;

void DragObject::Update() {
    if (!_isDrag) {
        return;
    }
    // Tested before the cast, so the release frame neither moves the object nor refreshes the
    // hits; listeners to the end still read those of the last cast.
    if (Engine::Input::GetMouseButtonUp(0)) {
        EndDrag();
        return;
    }
    Engine::Camera* camera = MainCamera();
    if (camera == nullptr) {
        // Nothing to cast from: with no camera the module cannot follow the pointer,
        // and a drag left running would keep the constructor reading stale hits.
        EndDrag();
        return;
    }
    // The offset is a fraction of the screen, not pixels: 0.1 on a 1000 pixel wide screen shifts
    // the cast 100 pixels right, whatever the resolution.
    Engine::Vector2 pointer = Engine::Input::MousePosition();
    Engine::Vector3 screenPoint{
        pointer.x + _offsetForRaycast.x * static_cast<float>(Engine::Screen::Width()),
        pointer.y + _offsetForRaycast.y * static_cast<float>(Engine::Screen::Height()), 0.0f};
    Engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    _lastHitsCount = Raycast(ray);
    // With nothing under the pointer the object stays where it is and the drag goes on.
    if (_lastHitsCount == 0) {
        return;
    }
    FollowGround(ray);
}

void DragObject::OnDisable() {
    // Update stops while disabled, so the release would go unseen and the drag would
    // never end; a destroyed object passes here too.
    if (_isDrag) {
        EndDrag();
    }
}

// Keeps the camera between frames and looks up the main one again only when the kept one is gone
// or disabled.
Engine::Camera* DragObject::MainCamera() {
    Engine::Camera* camera = _mainCamera.Get();
    if (camera == nullptr || !camera->IsActiveAndEnabled()) {
        camera = Engine::Camera::Main();
        _mainCamera = camera;
    }
    return camera;
}

int DragObject::Raycast(const Engine::Ray& ray) {
    Engine::RaycastHit* hits = _raycastContainer.data();
    int count = 0;
    switch (_raycastMethod) {
    case RaycastMethod::Box:
        // The cast takes half extents, hence the 0.5: a size of 2 reaches 1 to each side of the
        // ray.
        count = Engine::Physics::BoxCastNonAlloc(ray.Origin, _boxCastSize * 0.5f, ray.Direction, hits,
                                                 RaycastContainerLength, Engine::Quaternion::Identity(),
                                                 MaxDistance, _groundMask);
        break;
    case RaycastMethod::Sphere:
        count = Engine::Physics::SphereCastNonAlloc(ray.Origin, _castRadius, ray.Direction, hits,
                                                    RaycastContainerLength, MaxDistance, _groundMask);
        break;
    case RaycastMethod::Single:
        count = Engine::Physics::RaycastNonAlloc(ray, hits, RaycastContainerLength, MaxDistance, _groundMask);
        break;
    }
    // Kept as references beside the raw hits, so a collider destroyed after the cast reads as null
    // later.
    for (int i = 0; i < count; ++i) {
        _hitColliders[static_cast<size_t>(i)] = Engine::Ref<Engine::Collider>(hits[i].Collider);
    }
    return count;
}

// Distance is written only when ground is found, and its incoming value is never compared. The
// dragged object's own transform is skipped, or it would chase itself: hits at 7 (own), 12 and 9
// give 9.
bool DragObject::TryFindNearestGround(float& distance) const {
    const Engine::Transform* own = &GetTransform();
    bool found = false;
    for (int i = 0; i < _lastHitsCount; ++i) {
        const Engine::RaycastHit& hit = _raycastContainer[static_cast<size_t>(i)];
        if (hit.Transform == own) {
            continue;
        }
        if (!found || hit.Distance < distance) {
            distance = hit.Distance;
            found = true;
        }
    }
    return found;
}

void DragObject::FollowGround(const Engine::Ray& ray) {
    float nearest = 0.0f;
    if (!TryFindNearestGround(nearest)) {
        return;
    }
    _lastRaycastPoint = nearest;
    // Backs off along the ray, not straight up: ground at 10 with an offset of 2 gives the point 8
    // from the ray's origin.
    Engine::Vector3 point = ray.GetPoint(_lastRaycastPoint - _yOffsetForRay);
    Engine::Vector3 target{point.x + _objectOffset.x, std::max(_minYPos, point.y + _objectOffset.y),
                           point.z + _objectOffset.z};

    Engine::Transform& transform = GetTransform();
    Engine::Vector3 current = transform.Position();
    // SmoothDamp updates _dragVelocity, which must survive between frames for the motion to stay
    // smooth.
    Engine::Vector3 next =
        Engine::Vector3::SmoothDamp(current, target, _dragVelocity, _smoothTime, _maxSpeed);
    // The spring is damped as a whole, not per axis: a sideways turn of the target can
    // carry a falling object on past its lowest height. One that starts below it
    // (picked up from the ground) still rises to it.
    if (next.y < _minYPos && current.y >= _minYPos) {
        next.y = _minYPos;
        _dragVelocity.y = 0.0f;
    }
    transform.SetPosition(next);
}

// Copies the live colliders packed to the front and returns their number. With three hits, the
// second destroyed, and room for two, it gives the first and third. The object's own collider is
// not filtered out here.
int DragObject::GetHitColliersNonAlloc(std::span<Engine::Collider*> hits) const {
    int copied = 0;
    const int available = std::min(_lastHitsCount, RaycastContainerLength);
    for (int i = 0; i < available && copied < static_cast<int>(hits.size()); ++i) {
        if (Engine::Collider* collider = _hitColliders[static_cast<size_t>(i)].Get()) {
            hits[static_cast<size_t>(copied++)] = collider;
        }
    }
    return copied;
}

void DragObject::TryStartDrag() {
    if (!_isActive) {
        return;
    }
    StartDrag();
}

// Skips the _isActive test that TryStartDrag makes.
void DragObject::ForceStartDrag() {
    StartDrag();
}

void DragObject::StartDrag() {
    _isDrag = true;
    _events.StartDrag.Invoke();
    OnDragStarted.Raise();
    DragManager::StartDrag(*this);
}

void DragObject::EndDrag() {
    // Cleared before the events, so a listener that disables this object does not make OnDisable
    // end the drag a second time.
    _isDrag = false;
    _events.EndDrag.Invoke();
    OnDragEnded.Raise();
    DragManager::EndDrag();
}

} // namespace Rampart::Combat::Drag
