#pragma once
// `CollectedStar`: one star image that flies to a point over frames, its position
// following `_motionCurve` and its scale `_scaleCurve` of the flight's progress, and
// calls back when it is there. Progress grows by frame time × `_speed`; a speed that is
// not above 0 (or not finite) would never arrive, so the star then arrives at once.

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/routines/Routine.h"

#include <functional>

namespace Rampart::UI::Economic {

class CollectedStar : public Engine::Behaviour {
public:
    // Set in the editor: over progress 0..1.
    Engine::AnimationCurve _motionCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve _scaleCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);

    void Init(float speed) { _speed = speed; }
    // From where it is (or first jumping to `from`) to `to`, in world units; then
    // `callback`. A new flight replaces the one running, whose callback is dropped.
    void StartTween(Engine::Vector3 to, std::function<void()> callback);
    void StartTween(Engine::Vector3 from, Engine::Vector3 to, std::function<void()> callback);

    std::string TypeName() const override { return "CollectedStar"; }

private:
    Engine::Routine Fly(Engine::Vector3 from, Engine::Vector3 to);

    std::function<void()> _callback;
    float _speed = 1.0f;
    Engine::RoutineHandle _flight;
};

} // namespace Rampart::UI::Economic
