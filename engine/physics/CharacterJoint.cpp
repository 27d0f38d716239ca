/*
 * Holds the settings of a joint between this object's body and another body or the world, and
 * keeps the physics world informed of them. Enabling registers the joint; disabling or destroying
 * it unregisters it if it still has state. Each setter checks its input first, so a refused value
 * leaves the old settings whole and reports nothing. Accepted values are stored and passed on
 * through Changed, which reaches the world only while the joint has state.
 */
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

// The float setters change a limit's angle and keep how the bone meets it.
SoftJointLimit WithAngle(SoftJointLimit limit, float degrees) {
    // `limit` is a copy, so the joint's own limit stays untouched until the checks have passed.
    limit.Limit = degrees;
    return limit;
}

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
    // Null skips this test and is accepted: it joins the body to the world.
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
    // Only the length is checked; the axis is stored as given, not normalized, so code that needs
    // a unit vector must normalize it.
    if (!IsFinite(axis) || axis.Magnitude() < MinimumAxisLength) {
        ContractFailed("CharacterJoint axis refused for '{0}': it must be a finite direction", Name());
        return;
    }
    _axis = axis;
    Changed();
}

void CharacterJoint::SetSwingAxis(Vector3 swingAxis) {
    // The part of the swing axis perpendicular to the current twist axis. With twist axis (2, 0,
    // 0), a swing axis of (3, 1, 0) leaves (0, 1, 0) and is accepted, while (3, 0, 0) leaves
    // nothing and is refused.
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
    SetTwistLimits(WithAngle(_lowTwist, low), WithAngle(_highTwist, high));
}

void CharacterJoint::SetTwistLimits(const SoftJointLimit& low, const SoftJointLimit& high) {
    // Both ends are checked as a pair and stored together, so a range can move past its old bounds
    // in one call and is never left half changed.
    std::string_view problem = TwistLimitsProblem(low, high);
    if (!problem.empty()) {
        ContractFailed("CharacterJoint twist limits {0}..{1} refused for '{2}': {3}", low.Limit, high.Limit,
                       Name(), problem);
        return;
    }
    _lowTwist = low;
    _highTwist = high;
    Changed();
}

// Shared by both swing limits: `swing` refers to the member to overwrite, and `which` only names
// it in the message.
void CharacterJoint::SetSwing(SoftJointLimit& swing, const SoftJointLimit& limit, const char* which) {
    std::string_view problem = SwingLimitProblem(limit);
    if (!problem.empty()) {
        ContractFailed("CharacterJoint {0} limit {1} refused for '{2}': {3}", which, limit.Limit, Name(),
                       problem);
        return;
    }
    swing = limit;
    Changed();
}

void CharacterJoint::SetSwing1Limit(float degrees) {
    SetSwing(_swing1, WithAngle(_swing1, degrees), "swing 1");
}

void CharacterJoint::SetSwing1Limit(const SoftJointLimit& limit) {
    SetSwing(_swing1, limit, "swing 1");
}

void CharacterJoint::SetSwing2Limit(float degrees) {
    SetSwing(_swing2, WithAngle(_swing2, degrees), "swing 2");
}

void CharacterJoint::SetSwing2Limit(const SoftJointLimit& limit) {
    SetSwing(_swing2, limit, "swing 2");
}

void CharacterJoint::SetEnableCollision(bool enable) {
    // An unchanged flag is not reported, so setting it repeatedly does not mark the joint as
    // changed. The other setters report equal values too.
    if (_enableCollision == enable) {
        return;
    }
    _enableCollision = enable;
    Changed();
}

bool CharacterJoint::IsJoined() const {
    // A constraint whose state is marked dirty does not count, so this can be false while a
    // constraint exists.
    return _state && _state->Constraint && !_state->Dirty;
}

void CharacterJoint::Changed() {
    // Without state there is no world to tell; the setter's value is already stored in the
    // component by then.
    if (_state) {
        _state->World->JointChanged(*this);
    }
}

} // namespace Engine
