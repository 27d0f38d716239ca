#pragma once
// `ShootingPointMarker`: the crosshair drawn in the world at an aim point. It shows
// while the point is active and shown (a finger on the screen in the fight), in its
// reload look while the tower gets ready, with a bar that fills with the point's
// `ReloadProgress`, and in its shooting look once the tower fires. Off the fight (the
// build stage, after the fight) it stays hidden whatever the finger does.
//
// While shown, the cross turns about the vertical to face the main camera: its arms lie
// in the fight's plane for a view across the fight, and a view down the field from
// behind the tower sees it whole rather than edge-on.
//
// Looked at after every frame's updates, so it shows what the point decided this frame.
// Nothing here allocates.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Camera;
class SceneObject;
class Transform;
} // namespace Engine

namespace Corvane::Rampart::Core::Fighting::ShootingTarget {

class ShootingPointBase;

class ShootingPointMarker final : public Engine::Behaviour {
public:
    // Set in the editor. The fill's local scale along y follows the readiness.
    Engine::Ref<ShootingPointBase> _shootingPoint;
    Engine::Ref<Engine::SceneObject> _reloadLook;
    Engine::Ref<Engine::SceneObject> _shootLook;
    Engine::Ref<Engine::Transform> _reloadFill;

    void LateUpdate() override;

    std::string TypeName() const override { return "ShootingPointMarker"; }

private:
    void FaceCamera();

    // The main camera, found once.
    Engine::Ref<Engine::Camera> _camera;
};

} // namespace Corvane::Rampart::Core::Fighting::ShootingTarget
