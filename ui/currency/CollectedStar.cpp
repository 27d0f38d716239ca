/*
 * Flies an object to a point in a coroutine, one step per frame, keeping the callback in _callback
 * until arrival.
 */
#include "ui/currency/CollectedStar.h"

#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

#include <cmath>
#include <utility>

namespace Rampart::UI::Economic {

void CollectedStar::StartTween(Engine::Vector3 to, std::function<void()> callback) {
    StartTween(GetTransform().Position(), to, std::move(callback));
}

void CollectedStar::StartTween(Engine::Vector3 from, Engine::Vector3 to, std::function<void()> callback) {
    StopCoroutine(_flight);
    GetTransform().SetPosition(from);
    _callback = std::move(callback);
    _flight = StartCoroutine(Fly(from, to));
}

Engine::Routine CollectedStar::Fly(Engine::Vector3 from, Engine::Vector3 to) {
    const bool arrives = _speed > 0.0f && std::isfinite(_speed);
    float progress = arrives ? 0.0f : 1.0f;
    while (progress < 1.0f) {
        // At speed 2 a flight lasts about half a second; the last step may carry progress past 1.
        progress += Engine::Time::DeltaTime() * _speed;
        GetTransform().SetPosition(Engine::Vector3::Lerp(from, to, _motionCurve.Evaluate(progress)));
        const float scale = _scaleCurve.Evaluate(progress);
        GetTransform().SetLocalScale({scale, scale, scale});
        co_await Engine::NextFrame();
    }
    // Lands exactly on the target, whatever the curve gave last. Scale is not touched, so an
    // immediate arrival keeps the former one.
    GetTransform().SetPosition(to);
    // The callback may start the next flight of this star (a pool hands it out again).
    std::function<void()> callback = std::move(_callback);
    // Cleared before the call, since clearing afterwards would wipe the callback of a flight
    // started inside it.
    _callback = nullptr;
    if (callback) {
        callback();
    }
}

} // namespace Rampart::UI::Economic
