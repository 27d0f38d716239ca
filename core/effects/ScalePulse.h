#pragma once
// `ScalePulse`: a breathing scale that calls attention to its object (a block that the
// dragged one may merge into). `Play` swings the local scale between its resting value
// and `_scaleFactor` times it, back and forth without end; `Stop` ends the swing and
// puts the resting scale back. Disabling the component stops it too, so an object never
// keeps a half-swung scale. Put it on a visual child: the object's own scale may carry
// meaning (joint positions are read through it).

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/tweens/Tween.h"

#include <string>

namespace Rampart::Core::Effects {

class ScalePulse : public Engine::Behaviour {
public:
    // Set in the editor: the widest scale, as a multiple of the resting one, and the
    // seconds from rest to the widest scale.
    float _scaleFactor = 1.12f;
    float _halfPeriod = 0.35f;

    bool IsPlaying() const { return _isPlaying; }
    // Starts from the scale the object has now; nothing while already playing.
    void Play();
    // Nothing while not playing.
    void Stop();

    void OnDisable() override;

    std::string TypeName() const override { return "ScalePulse"; }

private:
    Engine::Tween _tween;
    Engine::Vector3 _restingScale = Engine::Vector3::One();
    bool _isPlaying = false;
};

} // namespace Rampart::Core::Effects
