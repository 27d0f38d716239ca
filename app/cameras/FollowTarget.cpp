/*
 * Follows by replacing short linear tweens: each Update drops the previous move, works out a new
 * destination and starts another, then does the same for the first child's turn. Because a
 * replaced tween may not have moved yet, its share of the step is first applied by hand. `_moveTo`
 * and `_turnTo` carry the last ends from one Update to the next for that purpose. The remembered
 * start poses play no part in following.
 */
#include "app/cameras/FollowTarget.h"

#include "app/cameras/CameraRotator.h"
#include "app/gamestate/GameStateHandler.h"
#include "app/template/GameLogic_Legacy.h"
#include "core/extensions/ArgumentOutOfRangeError.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "engine/tweens/Tweens.h"

#include <string>

namespace Rampart::App::Cameras {

namespace {

// A look turn lasts this many frames' time.
constexpr float LookTurnFrames = 10.0f;

Engine::Transform* FirstChild(const Engine::Transform& parent) {
    return parent.ChildCount() > 0 ? &parent.GetChild(0) : nullptr;
}

} // namespace

// The object's own pose is kept in world space and the two below it in local space, so each is put
// back relative to its parent. Where a child is missing, the levels under it are skipped.
void FollowTarget::SetParametersATStart() {
    if (Engine::Camera* camera = inCamera.Get()) {
        startFoV = camera->FieldOfView();
    }
    Engine::Transform& own = GetTransform();
    startPosition1 = own.Position();
    startRotation1 = own.Rotation();
    if (Engine::Transform* child = FirstChild(own)) {
        startPosition2 = child->LocalPosition();
        startRotation2 = child->LocalRotation();
        if (Engine::Transform* grandchild = FirstChild(*child)) {
            startPosition3 = grandchild->LocalPosition();
            startRotation3 = grandchild->LocalRotation();
        }
    }
}

void FollowTarget::ClearParameters() {
    // A camera set after creation has no remembered view to go back to.
    if (Engine::Camera* camera = inCamera.Get(); camera && startFoV > 0.0f) {
        camera->SetFieldOfView(startFoV);
    }
    Engine::Transform& own = GetTransform();
    own.SetPosition(startPosition1);
    own.SetRotation(startRotation1);
    if (Engine::Transform* child = FirstChild(own)) {
        child->SetLocalPosition(startPosition2);
        child->SetLocalRotation(startRotation2);
        if (Engine::Transform* grandchild = FirstChild(*child)) {
            grandchild->SetLocalPosition(startPosition3);
            grandchild->SetLocalRotation(startRotation3);
        }
    }
}

void FollowTarget::AAAAASTOP() {
    if (Engine::Animator* animator = endAnimation.Get()) {
        animator->SetEnabled(false);
    }
}

// Axes that are not followed keep their value from `current`. Offsets are subtracted: with ZX,
// XOffset -1 and ZOffset 0, a target at (5, 2, 10) gives x = 6 and z = 10, and y is unchanged.
Engine::Vector3 FollowTarget::Destination(Engine::Vector3 current, Engine::Vector3 targetPosition) const {
    using Move = Cameras::MoveType;
    bool followZ = false;
    bool followX = false;
    bool followY = false;
    switch (this->MoveType) {
    case Move::OnlyZ:
        followZ = true;
        break;
    case Move::ZX:
        followZ = followX = true;
        break;
    case Move::ZY:
        followZ = followY = true;
        break;
    case Move::ZXY:
        followZ = followX = followY = true;
        break;
    case Move::XY:
        followX = followY = true;
        break;
    case Move::OnlyX:
        followX = true;
        break;
    case Move::OnlyY:
        followY = true;
        break;
    default:
        // The value comes from editor data, so a number outside the enumeration can reach this
        // switch.
        throw Core::Extensions::ArgumentOutOfRangeError(
            "MoveType", "FollowTarget: move type " + std::to_string(static_cast<int>(this->MoveType)) +
                            " is not one of OnlyZ..OnlyY");
    }
    Engine::Vector3 destination = current;
    if (followZ) {
        destination.z = targetPosition.z - ZOffset;
    }
    if (followX) {
        destination.x = targetPosition.x - XOffset;
    }
    if (followY) {
        destination.y = targetPosition.y - YOffset;
    }
    return destination;
}

void FollowTarget::Update() {
    if (!IsGameStarted()) {
        return;
    }
    float delta = Engine::Time::DeltaTime();
    Engine::Transform& own = GetTransform();
    if (Engine::Transform* followed = target.Get()) {
        // No elapsed time means the last tween never stepped; replacing it every frame without
        // this would leave the object standing still. With cameraSpeed 4, the hand-made step
        // covers a quarter of the way to the previous destination. The check on cameraSpeed guards
        // the division.
        if (_move.IsActive() && _move.Elapsed() <= 0.0 && cameraSpeed > 0.0f) {
            // One frame of a move lasting cameraSpeed frames, linear.
            own.SetPosition(Engine::Vector3::Lerp(own.Position(), _moveTo, 1.0f / cameraSpeed));
        }
        // This must come after the test above, which needs to see the old tween still active.
        Engine::Tweens::Kill(own);
        _moveTo = Destination(own.Position(), followed->Position());
        // A larger cameraSpeed makes a longer and so slower move: with a frame of 0.02 s, 0.2
        // gives 0.004 s and 5 gives 0.1 s.
        _move = Engine::Tweens::Move(own, _moveTo, delta * cameraSpeed).SetEase(Engine::Ease::Linear);
    }
    Engine::Transform* lookTarget = LookAtTarget.Get();
    Engine::Transform* child = FirstChild(own);
    if (!lookAt || !lookTarget || !child) {
        return;
    }
    // Standing on the look target there is no direction to face.
    if ((lookTarget->Position() - child->Position()).SqrMagnitude() < 1e-12f) {
        return;
    }
    // The same catch-up as for the move, here a tenth of the turn toward the previous angles.
    if (_turn.IsActive() && _turn.Elapsed() <= 0.0) {
        child->SetRotation(Engine::Quaternion::Slerp(child->Rotation(), Engine::Quaternion::Euler(_turnTo),
                                                     1.0f / LookTurnFrames));
    }
    Engine::Vector3 angles = child->Rotation().EulerAngles();
    // Only the yaw is replaced, so the child keeps its pitch and roll.
    angles.y = CameraRotator::YawTowards(child->Position(), lookTarget->Position());
    Engine::Tweens::Kill(*child);
    _turnTo = angles;
    _turn = Engine::Tweens::Rotate(*child, angles, delta * LookTurnFrames).SetEase(Engine::Ease::Linear);
}

// A missing loop or state handler counts as not started, which makes Update do nothing.
bool FollowTarget::IsGameStarted() {
    auto* loop = Template::GameLogic_Legacy::Instance();
    auto* states = loop ? loop->States.Get() : nullptr;
    return states && states->IsStarted;
}

} // namespace Rampart::App::Cameras
