#pragma once
// Fly-to-target tweens: the game's own small tween engine that flies scene objects to
// a target along a curve at a fixed pace and reports each arrival. The target may move
// while the object flies. One `ReceivingAnimation` component steps all its flights
// once per frame, in scaled time, from a pool of reusable flight records
// (`MoveToTransformTween`); the shapes are `BezierMovement` and `ParabolaMovement`.
//
// This folder owns the flight records, their shapes and the receiving components. It
// uses the engine's objects, math and time, and the framework's object pools. Main
// thread only.

#include "core/flytweens/MoveToTransformTween.h"
#include "core/pools/ObjectPool.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Rampart::Core::FlyTweens {

// T: the flights' shape; V: the component type of the flying objects.
template <class T, class V>
class ReceivingAnimation : public Engine::Behaviour {
public:
    using Tween = MoveToTransformTween<T, V>;
    using EndCallback = typename Tween::CompleteAction;
    using EndPointFunction = typename Tween::TargetFunction;

    // Records made at creation; the pool makes more when more fly at once.
    static constexpr int InitialRecords = 25;
    // At progress 1 every shape returns the target itself, so any small distance
    // works; this one only absorbs the rounding of world placement through parents.
    static constexpr float ArrivalDistance = 0.01f;

    // Units per second, for the flights started from now on.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    void Awake() override {
        _tweens.reserve(InitialRecords);
        _tweensPoolComponents.Initialize(InitialRecords, [this] {
            return std::make_unique<Tween>(InitializeMovementTypeBase(), Engine::Vector3{}, ArrivalDistance);
        });
    }

    void Update() override { Step(Engine::Time::DeltaTime()); }

    // Flies `target` to a fixed point, facing the way this component's object faces
    // when `isLookAtForward`. While this component is not active and enabled there is
    // no flight: the target becomes a child of this object (keeping its world
    // placement) and `endCallback` runs at once.
    void PlayAnimation(V& target, Engine::Vector3 endPoint, bool isLookAtForward, EndCallback endCallback) {
        if (!IsActiveAndEnabled()) {
            LandAtOnce(target, endCallback);
            return;
        }
        Tween& tween = _tweensPoolComponents.Get();
        tween.StartTween(target, endPoint, _speed, isLookAtForward ? &GetTransform() : nullptr,
                         std::move(endCallback));
        _tweens.push_back(&tween);
    }

    // As above, following the function's value. The record while it flies (valid
    // until this component is destroyed; it is reused after the flight); null when
    // there was no flight.
    Tween* PlayAnimation(V& target, EndPointFunction endPoint, bool isLookAtForward,
                         EndCallback endCallback) {
        return PlayAnimation(target, std::move(endPoint), isLookAtForward ? &GetTransform() : nullptr,
                             std::move(endCallback));
    }

    // As above, facing the way `lookForwardTr` faces when it is given.
    Tween* PlayAnimation(V& target, EndPointFunction endPoint, Engine::Transform* lookForwardTr,
                         EndCallback endCallback) {
        if (!IsActiveAndEnabled()) {
            LandAtOnce(target, endCallback);
            return nullptr;
        }
        Tween& tween = _tweensPoolComponents.Get();
        tween.StartTween(target, std::move(endPoint), _speed, lookForwardTr, std::move(endCallback));
        _tweens.push_back(&tween);
        return &tween;
    }

    // Stops every flight where it is, with no callbacks, and gives the records back.
    // Safe from inside a completion callback: the frame's step stops walking the
    // records it was stepping.
    void ClearAllTweens() {
        ++_clearCount;
        for (Tween* tween : _tweens) {
            tween->Kill();
            _tweensPoolComponents.Return(*tween);
        }
        _tweens.clear();
    }

    // One step of every flight by `dt` seconds; Update calls it with the frame's
    // scaled step. Flights started by completion callbacks take their first step on
    // the next call.
    void Step(float dt) {
        const std::uint64_t clearCount = _clearCount;
        const size_t count = _tweens.size();
        for (size_t i = 0; i < count; ++i) {
            _tweens[i]->Update(dt);
            if (_clearCount != clearCount) {
                // The list was emptied and its records returned: nothing of it is ours
                // to step or to return again.
                return;
            }
        }
        // Decided by the record's state, not the step's result: a callback may have
        // started its own record again.
        size_t kept = 0;
        for (Tween* tween : _tweens) {
            if (tween->IsFinished()) {
                _tweensPoolComponents.Return(*tween);
            } else {
                _tweens[kept++] = tween;
            }
        }
        _tweens.resize(kept);
    }

    int RunningCount() const { return static_cast<int>(_tweens.size()); }
    int PooledCount() const { return _tweensPoolComponents.InPoolCount(); }

protected:
    // The shape of one record; called once for each record the pool makes.
    virtual std::unique_ptr<T> InitializeMovementTypeBase() = 0;

private:
    void LandAtOnce(V& target, const EndCallback& endCallback) {
        target.GetTransform().SetParent(&GetTransform(), true);
        if (endCallback) {
            endCallback(target);
        }
    }

    float _speed = 0.0f;
    std::vector<Tween*> _tweens;
    Pools::ObjectPool<Tween> _tweensPoolComponents;
    // Counts ClearAllTweens calls, so that a step can tell one happened under it.
    std::uint64_t _clearCount = 0;
};

} // namespace Rampart::Core::FlyTweens
