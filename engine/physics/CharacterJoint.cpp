#include "engine/physics/CharacterJoint.h"

#include "engine/log/Contract.h"
#include "engine/loop/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace Engine {
namespace {

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Below this a direction is too short to tell where it points.
constexpr float MinimumAxisLength = 1e-4f;

} // namespace

CharacterJoint::~CharacterJoint() {
    // Normally gone already through OnDisable; the state must not outlive the component.
    if (_state) {
        _state->World->Unregister(*this);
    }
}

void CharacterJoint::OnEnable() {
    Runtime::Current().Physics().Register(*this);
}

void CharacterJoint::OnDisable() {
    if (_state) {
        _state->World->Unregister(*this);
    }
}

Rigidbody* CharacterJoint::ConnectedBody() const {
    return _connectedBody.Get();
}

void CharacterJoint::SetConnectedBody(Rigidbody* body) {
    if (body && &body->GetSceneObject() == &GetSceneObject()) {
        ContractFailed("CharacterJoint '{0}' refused its own body as the connected body: connect another "
                       "object's body, or none for the world",
                       Name());
        return;
    }
    _connectedBody = body;
    Changed();
}

void CharacterJoint::SetAnchor(Vector3 anchor) {
    if (!IsFinite(anchor)) {
        ContractFailed("CharacterJoint anchor refused for '{0}': it must be finite", Name());
        return;
    }
    _anchor = anchor;
    Changed();
}

void CharacterJoint::SetAxis(Vector3 axis) {
    if (!IsFinite(axis) || axis.Magnitude() < MinimumAxisLength) {
        ContractFailed("CharacterJoint axis refused for '{0}': it must be a finite direction", Name());
        return;
    }
    _axis = axis;
    Changed();
}

void CharacterJoint::SetSwingAxis(Vector3 swingAxis) {
    Vector3 across = swingAxis - _axis.Normalized() * Vector3::Dot(swingAxis, _axis.Normalized());
    if (!IsFinite(swingAxis) || across.Magnitude() < MinimumAxisLength) {
        ContractFailed("CharacterJoint swing axis refused for '{0}': it must be a finite direction not along "
                       "the twist axis",
                       Name());
        return;
    }
    _swingAxis = swingAxis;
    Changed();
}

void CharacterJoint::SetTwistLimits(float low, float high) {
    if (!(low >= -180.0f && low <= high && high <= 180.0f)) {
        ContractFailed(
            "CharacterJoint twist limits {0}..{1} refused for '{2}': they must satisfy -180 <= low "
            "<= high <= 180",
            low, high, Name());
        return;
    }
    _lowTwistLimit = low;
    _highTwistLimit = high;
    Changed();
}

void CharacterJoint::SetSwing(float& limit, float degrees, const char* which) {
    if (!(degrees >= 0.0f && degrees <= 180.0f)) {
        ContractFailed("CharacterJoint {0} limit {1} refused for '{2}': it must lie in 0..180", which,
                       degrees, Name());
        return;
    }
    limit = degrees;
    Changed();
}

void CharacterJoint::SetSwing1Limit(float degrees) {
    SetSwing(_swing1Limit, degrees, "swing 1");
}

void CharacterJoint::SetSwing2Limit(float degrees) {
    SetSwing(_swing2Limit, degrees, "swing 2");
}

void CharacterJoint::SetEnableCollision(bool enable) {
    if (_enableCollision == enable) {
        return;
    }
    _enableCollision = enable;
    Changed();
}

bool CharacterJoint::IsJoined() const {
    return _state && _state->Constraint && !_state->Dirty;
}

void CharacterJoint::Changed() {
    if (_state) {
        _state->World->JointChanged(*this);
    }
}

} // namespace Engine
