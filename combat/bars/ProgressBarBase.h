#pragma once
// Progress and health bars: `ProgressBarBase` holds a maximum and a current value and
// leaves the drawing to its kind; `FillProgressBar` draws the ratio as an image's fill
// and can hide itself when empty or full; `HealthBar` ties a bar to a DamageableLight
// and redraws it on every health change. Actor templates carry them; the level display
// sets up its time and progress bars directly.
//
// This folder owns those components. It uses the engine's objects and interface images
// and the hittable component (combat/damage). Main thread only.

#include "engine/objects/Behaviour.h"

namespace Rampart::Combat::Bars {

class ProgressBarBase : public Engine::Behaviour {
public:
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value) { _maxValue = value; }
    float CurValue() const { return _curValue; }
    void SetCurValue(float value) { _curValue = value; }

    // The maximum becomes `max`, then the bar shows `cur`.
    void SetupProgressbar(float max, float cur);

    virtual void UpdateProgressBar(float value) = 0;

protected:
    ProgressBarBase() = default;

private:
    float _maxValue = 0.0f;
    float _curValue = 0.0f;
};

} // namespace Rampart::Combat::Bars
