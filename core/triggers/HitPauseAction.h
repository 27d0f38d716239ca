#pragma once
// `HitPauseAction`: freezes game time for a few frames. Fire sets the time scale to 0;
// on the `FramesToPause`-th update after it, the scale goes back to exactly 1 (not to
// what it was). Firing again during the pause restarts the count.

#include "core/triggers/ActionBase.h"
#include "engine/time/Time.h"

namespace Rampart::Core::Triggers {

class HitPauseAction : public ActionBase {
public:
    // Set in the builder.
    int FramesToPause = 5;

    void Fire() override {
        Engine::Time::SetTimeScale(0.0f);
        _counter = FramesToPause;
    }

    void Update() override {
        if (_counter <= 0) {
            return;
        }
        --_counter;
        if (_counter == 0) {
            Engine::Time::SetTimeScale(1.0f);
        }
    }

    int Counter() const { return _counter; }
    std::string TypeName() const override { return "HitPauseAction"; }

private:
    int _counter = 0;
};

} // namespace Rampart::Core::Triggers
