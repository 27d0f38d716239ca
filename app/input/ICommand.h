#pragma once
// `ICommand`: one thing a reader asks the game to do.

namespace Rampart::App::Input {

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
};

} // namespace Rampart::App::Input
