#pragma once
// `CameraMover`: moves the rig a share of the way toward a point, in the physics step,
// on the axes it is allowed to use.

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"

#include <functional>
#include <string>

namespace Rampart::App::Cameras {

class CameraMover : public Engine::Behaviour {
public:
    // Per-axis weights of the destination; 0 pulls that coordinate toward 0.
    Engine::Vector3 _availableDirections{1.0f, 1.0f, 1.0f};

    // Tweens this object's position a share `speed` (clamped to 0..1) of the way from
    // where it is to the weighted `target` over `time` seconds, advanced in the physics
    // step; `onComplete` (may be empty) runs at the end.
    void MoveTowards(Engine::Vector3 target, float speed, float time, std::function<void()> onComplete);

    // `movement` weighted per axis.
    Engine::Vector3 GetTargetPosition(Engine::Vector3 movement) const;

    std::string TypeName() const override { return "CameraMover"; }
};

} // namespace Rampart::App::Cameras
