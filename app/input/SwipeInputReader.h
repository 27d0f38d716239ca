#pragma once
// `SwipeInputReader`: the touch reader, plus: while the pointer is held, a frame in
// which it stays within `_tapMaxDistance` executes the pause command, and the release
// executes the stop-rotate command.

#include "app/input/RotateCommand.h"
#include "app/input/TouchInputReader.h"

#include <memory>
#include <string>

namespace Rampart::App::Input {

class SwipeInputReader : public TouchInputReader {
public:
    // Read by nothing; kept with the reader's editor settings.
    float _swipeMinDistance = 12.0f;

    std::shared_ptr<RotateCommand> RotateLeftCommand;
    std::shared_ptr<RotateCommand> RotateRightCommand;
    std::shared_ptr<ICommand> StopRotateCommand;

    // Whether a move of (xDiff, yDiff) is a turn under the configured control scheme.
    bool IsNeedToRotate(float xDiff, float yDiff) const;
    void SendRotateCommand(float deltaX);
    // Executes the stop-rotate command when one is set.
    void SendStopRotateCommand();
    void OnPointerUp();

    void Update() override;

    std::string TypeName() const override { return "SwipeInputReader"; }

private:
    void OnPointerClamped();
};

} // namespace Rampart::App::Input
