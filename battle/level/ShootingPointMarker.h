#pragma once
// `ShootingPointMarker`: the crosshair drawn in the world at an aim point. It shows
// while the point is active and shown (a finger on the screen in the fight), in its
// reload look while the tower gets ready, with a bar that fills with the point's
// `ReloadProgress`, and in its shooting look once the tower fires. Off the fight (the
// build stage, after the fight) it stays hidden whatever the finger does.
//
// Looked at after every frame's updates, so it shows what the point decided this frame.
// Nothing here allocates.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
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
};

} // namespace Corvane::Rampart::Core::Fighting::ShootingTarget
