#pragma once
// `MoveToTransformTween<T, U>`: one flight record of the fly-to-target tweens. It flies
// a component's object (U, the flying object's component type; Engine::Transform for
// a bare object) to a target that may move: a transform, a function giving a point,
// or a fixed point. T is the flight's shape (a MovementTypeBase type).
//
// Records are reusable: made once (by a ReceivingAnimation's pool), started many
// times. A record holds its flying object and target transforms as Refs, so a
// destroyed one reads as gone; it owns its shape, and shares an override shape with
// whoever gave it.

#include "core/flytweens/MovementTypeBase.h"
#include "engine/log/Contract.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Rampart::Core::FlyTweens {

template <class T, class U>
class MoveToTransformTween {
    static_assert(std::is_base_of_v<MovementTypeBase, T>, "T must be a MovementTypeBase type");

public:
    using CompleteAction = std::function<void(U&)>;
    using TargetFunction = std::function<Engine::Vector3()>;

    // The record starts finished. `minimumDistance`: how near the target counts as
    // arrived (units).
    MoveToTransformTween(std::unique_ptr<T> movementTypeBase, Engine::Vector3 targetOffset,
                         float minimumDistance)
        : _movementType(std::move(movementTypeBase)), _targetOffset(targetOffset),
          _minimumDistance(minimumDistance) {}

    // Follows `target` as it moves. Keeps the facing transform of the last start.
    void StartTween(U& object, Engine::Transform& target, float speed, CompleteAction onComplete,
                    std::shared_ptr<T> overrideMovementType = nullptr) {
        SetTarget(&target, nullptr, target.Position());
        Begin(object, speed, std::move(onComplete), std::move(overrideMovementType));
    }
    // Follows the function's value. Keeps the facing transform of the last start.
    void StartTween(U& object, TargetFunction target, float speed, CompleteAction onComplete,
                    std::shared_ptr<T> overrideMovementType = nullptr) {
        if (!target) {
            Engine::ContractFailed("MoveToTransformTween.StartTween: the target function is empty; "
                                   "pass a point or a transform instead");
            return;
        }
        SetTarget(nullptr, std::move(target), {});
        Begin(object, speed, std::move(onComplete), std::move(overrideMovementType));
    }
    // Flies to a fixed point; faces the way `forwardLooking` faces when it is given.
    void StartTween(U& object, Engine::Vector3 target, float speed, Engine::Transform* forwardLooking,
                    CompleteAction onComplete, std::shared_ptr<T> overrideMovementType = nullptr) {
        SetTarget(nullptr, nullptr, target);
        _forward = forwardLooking;
        Begin(object, speed, std::move(onComplete), std::move(overrideMovementType));
    }
    // Follows the function's value; faces the way `forwardLooking` faces when given.
    void StartTween(U& object, TargetFunction target, float speed, Engine::Transform* forwardLooking,
                    CompleteAction onComplete, std::shared_ptr<T> overrideMovementType = nullptr) {
        if (!target) {
            Engine::ContractFailed("MoveToTransformTween.StartTween: the target function is empty; "
                                   "pass a point or a transform instead");
            return;
        }
        SetTarget(nullptr, std::move(target), {});
        _forward = forwardLooking;
        Begin(object, speed, std::move(onComplete), std::move(overrideMovementType));
    }

    // The target transform's position while it lives, else the function's value, else
    // the stored point. A target transform that dies mid-flight leaves its last seen
    // position as the stored point, so the object lands where the target was.
    Engine::Vector3 TargetPosition() const {
        if (const Engine::Transform* target = _targetTransform.Get()) {
            return target->Position();
        }
        if (_getTarget) {
            return _getTarget();
        }
        return _targetPosition;
    }

    // One frame of `dt` seconds (the frame's scaled step). True when the record is
    // finished after it: it had finished, its object is gone (no callback), or it
    // arrived (the completion action ran). A record that its own completion action
    // started again reports false.
    bool Update(float dt) {
        if (_isFinished) {
            return true;
        }
        U* object = _tweenObject.Get();
        if (object == nullptr) {
            _isFinished = true;
            return true;
        }
        if (const Engine::Transform* target = _targetTransform.Get()) {
            _targetPosition = target->Position();
        }
        Engine::Transform& transform = object->GetTransform();
        transform.SetPosition(MovementType().NextPosition(TargetPosition(), dt));
        const float distance = Engine::Vector3::Distance(transform.Position(), TargetPosition());
        if (const Engine::Transform* forward = _forward.Get()) {
            transform.SetRotation(Engine::Quaternion::LookRotation(forward->Forward()));
        }
        if (distance > _minimumDistance) {
            return false;
        }
        _isFinished = true;
        // Moved out first: the action may start this very record again (directly, or
        // through its owner's pool) and so replace the action while it runs.
        CompleteAction action = std::move(_completeAction);
        _completeAction = nullptr;
        if (action) {
            action(*object);
        }
        return _isFinished;
    }

    // Stops the flight where it is: no callback, no snap to the target.
    void Kill() {
        _isFinished = true;
        _completeAction = nullptr;
    }

    bool IsFinished() const { return _isFinished; }
    // The override shape of this flight when one was given, else the record's own.
    T& MovementType() const { return _overrideMovementType ? *_overrideMovementType : *_movementType; }
    // Given at construction for the caller's use; the flight itself does not apply it.
    Engine::Vector3 TargetOffset() const { return _targetOffset; }
    // The flying object; empty when finished long enough ago that it died.
    U* TweenObject() const { return _tweenObject.Get(); }

private:
    void SetTarget(Engine::Transform* transform, TargetFunction function, Engine::Vector3 point) {
        _targetTransform = transform;
        _getTarget = std::move(function);
        _targetPosition = point;
    }

    void Begin(U& object, float speed, CompleteAction onComplete, std::shared_ptr<T> overrideMovementType) {
        if (!_movementType && !overrideMovementType) {
            Engine::ContractFailed("MoveToTransformTween.StartTween: the record has no movement type and "
                                   "none was given; make records with a movement type");
            return;
        }
        _tweenObject = &object;
        _isFinished = false;
        _overrideMovementType = std::move(overrideMovementType);
        T& movement = MovementType();
        movement.Speed = speed;
        movement.Init(object.GetTransform().Position(), TargetPosition());
        _completeAction = std::move(onComplete);
    }

    std::unique_ptr<T> _movementType;
    std::shared_ptr<T> _overrideMovementType;
    Engine::Vector3 _targetOffset;
    float _minimumDistance;
    Engine::Ref<U> _tweenObject;
    Engine::Ref<Engine::Transform> _targetTransform;
    TargetFunction _getTarget;
    Engine::Vector3 _targetPosition;
    Engine::Ref<Engine::Transform> _forward;
    CompleteAction _completeAction;
    bool _isFinished = true;
};

} // namespace Rampart::Core::FlyTweens
