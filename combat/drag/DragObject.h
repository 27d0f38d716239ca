#pragma once
// Drag: the component that lets a tower module follow the player's finger in the build
// stage.
//
// This folder owns `DragObject`. It uses the engine's objects, input, camera, physics
// and wired events, the behaviour helpers, and the drag hub of battle/constructor, to
// which every drag reports by design. Main thread only.
//
// `DragObject`: a drag starts from `TryStartDrag` (only while `Active`) or
// `ForceStartDrag`, and ends in the frame the primary pointer is released. Start and
// end run the builder-wired events first, then the object's own events, then tell the
// drag hub (`DragManager`). Starting while already dragged reports the start again.
//
// While dragged, each frame casts from the main camera through the pointer (shifted by
// `_offsetForRaycast`) into `_groundMask` and glides toward the point `_yOffsetForRay`
// back along the ray from the nearest ground hit, plus `_objectOffset`, never lower
// than `_minYPos`. With no ground under the pointer it holds still. It never decides
// where the module lands: the constructor reads the last cast's colliders through
// `GetHitColliersNonAlloc`.
//
// A drag cannot outlive what it needs: disabling or destroying the object while it is
// dragged ends the drag, and so does a frame with no main camera (before any cast), so
// the hub never keeps reporting a module that cannot follow the pointer.
//
// The hit buffer is shared by every drag object and lives for the run; it holds the
// newest cast's hits (one object is dragged at a time). A frame of dragging allocates
// nothing.

#include "core/behaviours/Multicast.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/UiEvent.h"

#include <array>
#include <span>
#include <string>

namespace Engine {
class Camera;
class Collider;
} // namespace Engine

namespace Rampart::Combat::Drag {

class DragObject : public Engine::Behaviour {
public:
    enum class RaycastMethod : int {
        Box = 0,
        Sphere = 1,
        Single = 2,
    };

    struct CallbackEvents {
        Engine::UiEvent<> StartDrag;
        Engine::UiEvent<> EndDrag;
    };

    // Entries of the shared hit buffer: the most hits one cast keeps (the nearest).
    static constexpr int RaycastContainerLength = 32;
    // Metres: the length of every cast.
    static constexpr float MaxDistance = 900.0f;

    // Set in the builder.
    Engine::LayerMask _groundMask;
    // Added to the followed point, metres.
    Engine::Vector3 _objectOffset;
    // Shift of the cast's screen point, in fractions of the screen's width (x) and height (y).
    Engine::Vector2 _offsetForRaycast;
    CallbackEvents _events;
    RaycastMethod _raycastMethod = RaycastMethod::Box;
    // Seconds the smoothing takes to catch up, and its speed limit in metres per second.
    float _smoothTime = 0.2f;
    float _maxSpeed = 10.0f;
    // The lowest world height of the object while dragged, metres.
    float _minYPos = 1.0f;
    // How far back along the ray from the ground hit the object stays, metres.
    float _yOffsetForRay = 1.0f;
    // Full size of the box cast, and radius of the sphere cast, metres.
    Engine::Vector3 _boxCastSize{0.1f, 0.1f, 0.1f};
    float _castRadius = 0.1f;

    Core::Behaviours::Multicast<DragObject> OnDragStarted;
    Core::Behaviours::Multicast<DragObject> OnDragEnded;

    // Whether TryStartDrag may start a drag; off until the builder turns it on.
    bool Active() const { return _isActive; }
    void SetActive(bool active) { _isActive = active; }
    bool IsDrag() const { return _isDrag; }

    void TryStartDrag();
    void ForceStartDrag();
    void EndDrag();

    // Copies the live colliders of the last cast's hits into `hits`, in the order of
    // the buffer (nearest first), as many as fit; the number copied. Colliders gone
    // since the cast are left out, so every copied entry is usable. Valid until the
    // next cast of any drag object. Pass at least RaycastContainerLength entries to
    // see every hit; the constructor passes the shared 50-entry collider buffer.
    int GetHitColliersNonAlloc(std::span<Engine::Collider*> hits) const;
    // Hits of the last cast, including the object's own colliders when they lie on
    // the ground layers; 0 when no ground was under the pointer.
    int LastHitsCount() const { return _lastHitsCount; }

    // The cast of `_raycastMethod` along `ray` (MaxDistance long, against `_groundMask`)
    // into the shared buffer; the number of hits, at most RaycastContainerLength.
    int Raycast(const Engine::Ray& ray);

    void Update() override;
    void OnDisable() override;

    std::string TypeName() const override { return "DragObject"; }

private:
    void StartDrag();
    // The main camera, kept between frames: the engine's search for it walks the scenes
    // and allocates. Looked up again once the kept one is gone or switched off.
    Engine::Camera* MainCamera();
    // Moves one frame toward the ground under `ray`; holds still when the last cast
    // found nothing but the object itself.
    void FollowGround(const Engine::Ray& ray);
    // The distance along the ray to the nearest hit that is not the object itself;
    // false when every hit is the object's own.
    bool TryFindNearestGround(float& distance) const;

    static inline std::array<Engine::RaycastHit, RaycastContainerLength> _raycastContainer{};
    // The colliders of the buffer's hits, held past the frame of the cast: a hit's own
    // pointer may dangle once its object is destroyed at the end of that frame.
    static inline std::array<Engine::Ref<Engine::Collider>, RaycastContainerLength> _hitColliders{};

    Engine::Ref<Engine::Camera> _mainCamera;
    bool _isDrag = false;
    bool _isActive = false;
    float _lastRaycastPoint = 0.0f;
    int _lastHitsCount = 0;
    Engine::Vector3 _dragVelocity;
};

} // namespace Rampart::Combat::Drag
