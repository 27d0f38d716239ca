#pragma once
// `KeyListener`: a keyboard key and the handlers wired to it in a scene builder. It
// has no behaviour of its own: whatever reads it polls Engine::Input::GetKeyDown(Key)
// and runs OnPressed. (The phone engine's named virtual buttons map onto keys.)

#include "engine/input/KeyCode.h"
#include "engine/objects/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace Rampart::Core::Timers {

class KeyListener : public Engine::Behaviour {
public:
    Engine::KeyCode Key = Engine::KeyCode::None;
    // Empty at construction.
    std::vector<std::function<void()>> OnPressed;

    std::string TypeName() const override { return "KeyListener"; }
};

} // namespace Rampart::Core::Timers
