#include "meta/map/scene/DistrictUnlockAnimation.h"

#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

#include <cmath>
#include <utility>

namespace Corvane::Rampart::Core::ProgressionMap {

namespace {

// How far below its place the land starts, in world units, and the overshoot's height.
constexpr float SinkDepth = 1.5f;
constexpr float Overshoot = 0.35f;

// 0 at the start, 1 at the end, a little past 1 on the way (a bounce into place).
float Rise(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t) + Overshoot * std::sin(t * 3.14159265f);
}

} // namespace

void DistrictUnlockAnimation::Play(std::function<void()> endAction) {
    if (IsPlaying()) {
        Engine::Log::Warning("DistrictUnlockAnimation on '{0}': already playing; the second play is refused",
                             GetSceneObject().Name());
        return;
    }
    _endAction = std::move(endAction);
    _onStart.Invoke();
    _playing = StartCoroutine(Animate());
}

Engine::Routine DistrictUnlockAnimation::Animate() {
    Engine::Transform* animated = _animated.Get();
    const Engine::Vector3 place = animated != nullptr ? animated->LocalPosition() : Engine::Vector3{};
    for (float played = 0.0f; played < Seconds; played += Engine::Time::DeltaTime()) {
        if (animated != nullptr) {
            const float t = played / Seconds;
            animated->SetLocalPosition(place + Engine::Vector3{0.0f, SinkDepth * (Rise(t) - 1.0f), 0.0f});
        }
        co_await Engine::NextFrame();
    }
    if (animated != nullptr) {
        animated->SetLocalPosition(place);
    }
    OnEndAnimation();
}

void DistrictUnlockAnimation::OnEndAnimation() {
    _onEnd.Invoke();
    if (std::function<void()> action = std::exchange(_endAction, {})) {
        action();
    }
}

} // namespace Corvane::Rampart::Core::ProgressionMap
