#pragma once
// `CharacterJoint`: ties the body on its object to a connected body (or, with none, to
// the world) at an anchor, as a shoulder or a hip does: the two may turn against each
// other, the joint body's `Axis` twisting within [LowTwistLimit, HighTwistLimit] and
// swinging away from the connected body's by at most Swing1Limit about `SwingAxis`
// and Swing2Limit about the axis across both. Ragdolls hang their bones together with
// these. Bullet's cone-twist constraint does the work.
//
// The joint needs a Rigidbody on its own object. It is in the physics world while it
// is enabled on an active object and both bodies are in the world; it takes its rest
// pose (the two bodies' placement against each other) from the bodies as they are when
// it joins, at the first step or query after that. A change of any setting takes the
// rest pose again from the bodies as they are then. The two joined bodies do not
// collide with each other unless EnableCollision is set.
//
// Units: the anchor in the joint object's local space (metres, before scaling), axes as
// local directions, limits in degrees: twist within -180..180 with low <= high, swings
// within 0..180. Each limit is a SoftJointLimit; the float forms read and set only its
// angle.

#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/physics/SoftJointLimit.h"

namespace Engine {

class Rigidbody;
struct JointState;

class CharacterJoint final : public Component {
public:
    CharacterJoint() = default;
    ~CharacterJoint() override;

    // Empty: the joint holds its body to the world.
    Rigidbody* ConnectedBody() const;
    void SetConnectedBody(Rigidbody* body);
    Vector3 Anchor() const { return _anchor; }
    void SetAnchor(Vector3 anchor);
    // The twist axis; a zero or non-finite axis is refused.
    Vector3 Axis() const { return _axis; }
    void SetAxis(Vector3 axis);
    // The first swing axis; when it is not square to Axis the part across Axis counts.
    // One along Axis (or zero) is refused.
    Vector3 SwingAxis() const { return _swingAxis; }
    void SetSwingAxis(Vector3 swingAxis);

    float LowTwistLimit() const { return _lowTwist.Limit; }
    float HighTwistLimit() const { return _highTwist.Limit; }
    const SoftJointLimit& LowTwist() const { return _lowTwist; }
    const SoftJointLimit& HighTwist() const { return _highTwist; }
    // Both at once, so that a new range never meets the old one half-way. Refused
    // (logged, nothing changes) for what TwistLimitsProblem names.
    void SetTwistLimits(float low, float high);
    void SetTwistLimits(const SoftJointLimit& low, const SoftJointLimit& high);
    float Swing1Limit() const { return _swing1.Limit; }
    const SoftJointLimit& Swing1() const { return _swing1; }
    // Refused (logged, nothing changes) for what SwingLimitProblem names.
    void SetSwing1Limit(float degrees);
    void SetSwing1Limit(const SoftJointLimit& limit);
    float Swing2Limit() const { return _swing2.Limit; }
    const SoftJointLimit& Swing2() const { return _swing2; }
    void SetSwing2Limit(float degrees);
    void SetSwing2Limit(const SoftJointLimit& limit);

    bool EnableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool enable);

    // Whether the joint is holding its bodies now (both in the world, built).
    bool IsJoined() const;

    void OnEnable() override;
    void OnDisable() override;
    std::string TypeName() const override { return "CharacterJoint"; }

private:
    friend class PhysicsWorld;

    void Changed();
    void SetSwing(SoftJointLimit& swing, const SoftJointLimit& limit, const char* which);

    // Set while the joint is registered with a physics world.
    JointState* _state = nullptr;
    Ref<Rigidbody> _connectedBody;
    Vector3 _anchor;
    Vector3 _axis = Vector3(1.0f, 0.0f, 0.0f);
    Vector3 _swingAxis = Vector3(0.0f, 1.0f, 0.0f);
    SoftJointLimit _lowTwist{-20.0f};
    SoftJointLimit _highTwist{70.0f};
    SoftJointLimit _swing1{40.0f};
    SoftJointLimit _swing2{40.0f};
    bool _enableCollision = false;
};

} // namespace Engine
