/*
 * Adds held-pointer and release handling to the double-press handling of the base reader. Each
 * held frame compares the pointer with LastPosition and then moves LastPosition on, so the
 * distances tested are per frame and not per gesture.
 */
#include "app/input/SwipeInputReader.h"

#include "app/input/InputConfig.h"
#include "engine/input/Input.h"

#include <cmath>

namespace Rampart::App::Input {

void SwipeInputReader::Update() {
    // Runs first: when the base accepts a press it sets LastPosition, so the held check below
    // measures from the press and not from where the previous hold ended.
    TouchInputReader::Update();
    if (Engine::Input::GetMouseButton(0)) {
        OnPointerClamped();
    }
    if (Engine::Input::GetMouseButtonUp(0)) {
        SendStopRotateCommand();
    }
}

void SwipeInputReader::OnPointerClamped() {
    Engine::Vector2 position = Engine::Input::MousePosition();
    float dx = position.x - LastPosition.x;
    float dy = position.y - LastPosition.y;
    // Both axes must stay under the limit: with the default 0.1, a move of (0.05, 0.2) is not
    // still.
    if (std::abs(dx) < _tapMaxDistance && std::abs(dy) < _tapMaxDistance) {
        SendStartOrPauseCommand();
    }
    if (IsNeedToRotate(dx, dy)) {
        SendRotateCommand(dx);
    }
    LastPosition = position;
}

bool SwipeInputReader::IsNeedToRotate(float xDiff, float yDiff) const {
    ControlType type = InputConfig::Instance().Type;
    // Both comparisons are strict, so an exact diagonal such as (5, -5) is a turn under neither
    // scheme, while (8, 3) is one under LeftRigthSwipe only.
    return (type == ControlType::LeftRigthSwipe && std::abs(xDiff) > std::abs(yDiff)) ||
           (type == ControlType::UpDownSwipe && std::abs(yDiff) > std::abs(xDiff));
}

void SwipeInputReader::SendRotateCommand(float deltaX) {
    // The turn itself was never wired to anything; the pointer is read and no more.
    (void)deltaX;
    (void)Engine::Input::MousePosition();
}

void SwipeInputReader::SendStopRotateCommand() {
    if (StopRotateCommand) {
        StopRotateCommand->Execute();
    }
}

void SwipeInputReader::OnPointerUp() {
    SendStopRotateCommand();
}

} // namespace Rampart::App::Input
