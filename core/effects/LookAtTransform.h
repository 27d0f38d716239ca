#pragma once
// `LookAtTransform`: turns its object toward a target at a constant angular speed. The
// fight lies in the y-z plane, so only the target's angle in that plane counts; the
// axis setting picks which Euler angle of the starting rotation that angle replaces.

#include "engine/math/Quaternion.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

#include <string>

namespace Rampart::Core::Effects {

enum class Axis { X = 0, Y = 1, Z = 2, XInverse = 3 };

class LookAtTransform : public Engine::Behaviour {
public:
    // Set in the editor.
    Axis RotationAxis = Axis::X;
    // Degrees per second.
    float RotationSpeed = 360.0f;

    Engine::Transform* Target() const { return _target.Get(); }
    // Null: stop turning.
    void SetTarget(Engine::Transform* target) { _target = target; }

    void Awake() override { _startingRotation = GetTransform().Rotation(); }
    void Update() override { ForceLook(); }

    // One turning step of the frame's scaled time, outside the frame cycle too.
    void ForceLook();
    // The rotation the object turns toward for a target at `targetPosition`.
    Engine::Quaternion WantedRotation(Engine::Vector3 targetPosition) const;

    std::string TypeName() const override { return "LookAtTransform"; }

private:
    Engine::Ref<Engine::Transform> _target;
    Engine::Quaternion _startingRotation;
};

} // namespace Rampart::Core::Effects
