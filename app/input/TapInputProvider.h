#pragma once
// `TapInputProvider`: each press of the pointer starts a short routine that raises
// `Value` by the configured step in every frame for `minumumTapDuration` seconds and
// then clears it; a press during the routine restarts it without clearing first.

#include "app/input/InputProviderBase.h"
#include "engine/routines/RoutineScheduler.h"

#include <string>

namespace Rampart::App::Input {

class TapInputProvider : public InputProviderBase<float> {
public:
    // Seconds the value keeps growing after a tap.
    float minumumTapDuration = 0.1f;

    void OnPonterDown() override;
    void UpdateValue() override;
    // Stops the running increase routine, when there is one, and starts a new one.
    virtual void OnTap();
    void StopTap();

    float GetTapDuration() const { return minumumTapDuration; }
    void SetTapDuration(float duration) { minumumTapDuration = duration; }
    float GetTapMultiplier() const { return _tapSensetivityMultiplier; }
    void SetTapMultiplier(float multiplier) { _tapSensetivityMultiplier = multiplier; }

    // Whether an increase routine is running.
    bool IsIncreasing() const;

    void Update() override;

    std::string TypeName() const override { return "TapInputProvider"; }

protected:
    float _tapSensetivityMultiplier = 1.0f;

private:
    Engine::Routine Increase();

    Engine::RoutineHandle _increaseRoutine;
};

} // namespace Rampart::App::Input
