/*
 * Measures how far a clicked point lies from the two opposite sides of a mesh. Update turns a
 * click into a call to Press, which casts a ray, works out both side points in the object's local
 * space and moves the markers there in world space. `ClickCount` carries the axis from one press
 * to the next, and the markers made in Start are reused for each measurement.
 */
#include "core/grid/MeshBoundsTest.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMeshes.h"

namespace Rampart::Core::Grid {

namespace {
Engine::Ref<Engine::Transform> MakeMarker() {
    Engine::SceneObject& marker = Engine::PrimitiveMeshes::CreatePrimitive(Engine::PrimitiveType::Sphere);
    marker.GetTransform().SetLocalScale(Engine::Vector3::One() * MeshBoundsTest::MarkerScale);
    return Engine::Ref<Engine::Transform>(marker.GetTransform());
}
} // namespace

void MeshBoundsTest::Start() {
    Marker1 = MakeMarker();
    Marker2 = MakeMarker();
}

void MeshBoundsTest::Update() {
    if (!Engine::Input::GetMouseButtonDown(0)) {
        return;
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        Engine::ContractFailed("MeshBoundsTest on '{}': there is no main camera", GetSceneObject().Name());
        // Press is not reached here, so the axis is advanced by hand; a failed press still counts
        // as a turn.
        ClickCount = ClickCount == 0 ? 1 : 0;
        return;
    }
    Press(*camera, Engine::Input::MousePosition());
}

bool MeshBoundsTest::Press(const Engine::Camera& camera, Engine::Vector2 screenPoint) {
    // The axis is read and flipped before any early return, so a press that hits nothing still
    // uses up its turn: after a miss on x, the next press measures across z.
    bool acrossX = ClickCount == 0;
    ClickCount = acrossX ? 1 : 0;

    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(camera.ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f}), hit) ||
        hit.Transform == nullptr) {
        return false;
    }
    Engine::Transform& object = *hit.Transform;
    const Engine::MeshFilter* filter = object.GetSceneObject().GetComponent<Engine::MeshFilter>();
    if (filter == nullptr || !filter->SharedMesh()) {
        return false;
    }
    Engine::Vector3 extents = filter->SharedMesh()->Bounds().Extents;
    Engine::Vector3 p = object.InverseTransformPoint(hit.Point);
    // Only the measured axis is replaced; the other two stay at the pressed point. With extents x
    // 2 and a local hit at (0.5, 0, 1), the points are (-2, 0, 1) and (2, 0, 1), which at unit
    // scale lie 2.5 and 1.5 away.
    Engine::Vector3 first =
        acrossX ? Engine::Vector3{-extents.x, p.y, p.z} : Engine::Vector3{p.x, p.y, -extents.z};
    Engine::Vector3 second =
        acrossX ? Engine::Vector3{extents.x, p.y, p.z} : Engine::Vector3{p.x, p.y, extents.z};

    Engine::Transform* marker1 = Marker1.Get();
    Engine::Transform* marker2 = Marker2.Get();
    if (marker1 == nullptr || marker2 == nullptr) {
        // Markers come from Start; a press before it, or after one was destroyed, has nothing to move.
        return false;
    }
    // Converted back to world space, so the logged distances include the object's scale.
    marker1->SetPosition(object.TransformPoint(first));
    marker2->SetPosition(object.TransformPoint(second));
    Engine::Log::Info("Distance 1: {}", Engine::Vector3::Distance(marker1->Position(), hit.Point));
    Engine::Log::Info("Distance 2: {}", Engine::Vector3::Distance(marker2->Position(), hit.Point));
    return true;
}

} // namespace Rampart::Core::Grid
