/*
 * A press while the provider is active starts a coroutine that grows Value frame by frame and
 * clears the input at the end. The stored handle links presses: each new tap stops the routine of
 * the one before.
 */
#include "app/input/TapInputProvider.h"

#include "app/input/InputConfig.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace Rampart::App::Input {

void TapInputProvider::Update() {
    if (!IsActive() || !Engine::Input::GetMouseButtonDown(0)) {
        return;
    }
    OnPonterDown();
    UpdateValue();
}

void TapInputProvider::OnPonterDown() {
    IsPointerDown = true;
}

void TapInputProvider::UpdateValue() {
    OnTap();
}

void TapInputProvider::OnTap() {
    // Without this, two routines would add to Value at once and the older one would clear it in
    // the middle of the newer tap.
    StopTap();
    _increaseRoutine = StartCoroutine(Increase());
}

void TapInputProvider::StopTap() {
    if (_increaseRoutine) {
        _increaseRoutine.Stop();
        _increaseRoutine = {};
    }
}

bool TapInputProvider::IsIncreasing() const {
    return _increaseRoutine && _increaseRoutine.IsRunning();
}

Engine::Routine TapInputProvider::Increase() {
    // Read once per tap, so a sensitivity changed meanwhile counts from the next tap.
    const float step = InputConfig::Instance().Sensetivity * _tapSensetivityMultiplier;
    float elapsed = 0.0f;
    // The step is added per frame, not per second: with 0.1 seconds and frames of 0.04, it is
    // added three times, at elapsed 0, 0.04 and 0.08.
    while (elapsed < minumumTapDuration) {
        Value += step;
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    ClearInput();
}

} // namespace Rampart::App::Input
