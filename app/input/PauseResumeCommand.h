#pragma once
// `PauseResumeCommand`: asks the template game loop to toggle its pause, through the
// bus key MainEnumEvent::Pause.

#include "app/input/ICommand.h"

namespace Rampart::App::Input {

class PauseResumeCommand final : public ICommand {
public:
    void Execute() override;
};

} // namespace Rampart::App::Input
