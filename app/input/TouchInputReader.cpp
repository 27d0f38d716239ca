/*
 * Recognises a double press by comparing the time of a press with the stored time of the one
 * before. Both count from Awake in scaled time, so a changed time scale stretches or shrinks the
 * window.
 */
#include "app/input/TouchInputReader.h"

#include "app/input/InputProviderBase.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace Rampart::App::Input {

void TouchInputReader::Awake() {
    _sceneStartTime = Engine::Time::ScaledTime();
}

void TouchInputReader::Update() {
    if (IsTemplateGameStarted() && Engine::Input::GetMouseButtonDown(0)) {
        OnPointerDown();
    }
}

void TouchInputReader::OnPointerDown() {
    LastPosition = Engine::Input::MousePosition();
    // Checked before this press's time is stored; afterwards the difference would be 0 and every
    // press would count as double.
    if (IsDoubleClick()) {
        SendStartOrPauseCommand();
    }
    // Stored after a double press too, so presses at 3.0, 3.1 and 3.2 seconds execute the command
    // twice.
    _lastClickTime = TimeSinceSceneLoad();
}

bool TouchInputReader::IsDoubleClick() const {
    return TimeSinceSceneLoad() - _lastClickTime <= _doubleClickTime;
}

void TouchInputReader::SendStartOrPauseCommand() {
    if (PauseResumeCommand) {
        PauseResumeCommand->Execute();
    }
}

double TouchInputReader::TimeSinceSceneLoad() const {
    return Engine::Time::ScaledTime() - _sceneStartTime;
}

} // namespace Rampart::App::Input
