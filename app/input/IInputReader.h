#pragma once
// `IInputReader`: a reader of gestures that holds the start and pause commands it
// executes. The commands are shared with whoever built them; an empty one is simply
// not executed.

#include "app/input/ICommand.h"

#include <memory>

namespace Rampart::App::Input {

class IInputReader {
public:
    virtual ~IInputReader() = default;
    virtual std::shared_ptr<ICommand> GetStartGameCommand() const = 0;
    virtual void SetStartGameCommand(std::shared_ptr<ICommand> command) = 0;
    virtual std::shared_ptr<ICommand> GetPauseResumeCommand() const = 0;
    virtual void SetPauseResumeCommand(std::shared_ptr<ICommand> command) = 0;
};

} // namespace Rampart::App::Input
