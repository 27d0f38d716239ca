#pragma once
// `MoveCommand`: a movement the template game once acted on; executing it does nothing.

#include "app/input/ICommand.h"
#include "engine/math/Vector3.h"

namespace Rampart::App::Input {

class MoveCommand final : public ICommand {
public:
    explicit MoveCommand(Engine::Vector3 movement) : _movement(movement) {}

    void Execute() override {}
    Engine::Vector3 Movement() const { return _movement; }

private:
    Engine::Vector3 _movement;
};

} // namespace Rampart::App::Input
