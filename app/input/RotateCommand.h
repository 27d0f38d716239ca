#pragma once
// `RotateCommand`: a turn by an angle that the template game once acted on; executing
// it, with or without an angle, does nothing.

#include "app/input/ICommand.h"

namespace Rampart::App::Input {

class RotateCommand final : public ICommand {
public:
    explicit RotateCommand(float angle) : _angle(angle) {}

    void Execute() override {}
    void Execute(float angle) { (void)angle; }
    float Angle() const { return _angle; }

private:
    float _angle;
};

} // namespace Rampart::App::Input
