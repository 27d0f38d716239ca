#pragma once
// `GameEnterPoint`: the game scene's entry object; it hands control to the game
// context.

#include "battle/context/EnterPoint.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Corvane::Rampart::Core::Games {
class GameContext;
}

namespace Rampart::App::Startup {

class GameEnterPoint : public Corvane::Rampart::Core::EnterPoint {
public:
    // Set in the editor.
    Engine::Ref<Corvane::Rampart::Core::Games::GameContext> _gameContext;

    // GameContext::Init() of `_gameContext`; a missing context is logged.
    void Init() override;

    std::string TypeName() const override { return "GameEnterPoint"; }
};

} // namespace Rampart::App::Startup
