#pragma once
// `TweenAnimation`: a tween set up in data rather than code — a scene builder fills
// in what moves (position, rotation or scale of a transform, or a punch of its scale),
// to what, for how long, with which ease, delay and loops, and whether it plays by
// itself. It makes its tween when it wakes (unless `AutoGenerate` is off) and plays it
// at start when `AutoPlay` is on; `OnComplete` runs when that tween reaches its end,
// which is how builders chain animations one after another.
//
// With `AutoKill` off the finished tween stays, so `Play`/`Restart` can run it again;
// with it on (the default) a finished tween is gone and `Play` does nothing until
// `CreateTween` makes a new one.

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/UiEvent.h"

#include <cstdint>
#include <string>

namespace Engine {

class Transform;

enum class TweenAnimationType : uint8_t {
    Move,        // world position to `EndValue`
    LocalMove,   // local position to `EndValue`
    Rotate,      // world Euler angles to `EndValue` (degrees)
    LocalRotate, // local Euler angles to `EndValue` (degrees)
    Scale,       // local scale to `EndValue`
    PunchScale,  // local scale swings by `EndValue` and back
};

class TweenAnimation : public Behaviour {
public:
    TweenAnimationType AnimationType = TweenAnimationType::Move;
    // What moves; never set means this object's own transform (a set target that has
    // died makes no tween).
    Ref<Transform> Target;
    Vector3 EndValue;
    // Seconds; a negative or non-finite duration makes no tween (logged).
    float Duration = 1.0f;
    float Delay = 0.0f;
    Engine::Ease EaseType = Engine::Ease::OutQuad;
    // >= 1, or -1 for endless.
    int Loops = 1;
    Engine::LoopType LoopType = Engine::LoopType::Restart;
    bool IsRelative = false;
    // Rotations through the angles as given, past 360, instead of the shorter way.
    bool RotateBeyond360 = false;
    bool AutoGenerate = true;
    bool AutoPlay = true;
    bool AutoKill = true;
    // Runs each time the tween reaches its end.
    UiEvent<> OnComplete;

    void Awake() override;
    void Start() override;

    // Makes the tween (paused unless `andPlay`). An existing live tween is kept unless
    // `regenerateIfExists`, which kills it first. Returns the tween (inactive when the
    // settings make none).
    Tween CreateTween(bool regenerateIfExists = false, bool andPlay = true);
    // The tween made last; inactive once it was killed or finished with auto-kill.
    Tween GetTween() const { return _tween; }
    // Plays the tween from where it is (nothing without one).
    void Play();
    // Back to its start and playing again (nothing without one).
    void Restart();

    std::string TypeName() const override { return "TweenAnimation"; }

private:
    Tween StartTween(Transform& target) const;

    Tween _tween;
};

} // namespace Engine
