#pragma once
// `TestScreenPoint`: a level-building aid that, at start, puts two markers at the
// main camera's world points of the screen's lower-left and upper-right corners.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

#include <string>

namespace Rampart::Core::Screen {

class TestScreenPoint final : public Engine::Behaviour {
public:
    // Set in the editor; a marker left unset is not placed.
    Engine::Ref<Engine::Transform> MinBounds;
    Engine::Ref<Engine::Transform> MaxBounds;

    // Without a main camera it is a broken contract and nothing moves.
    void Start() override;

    std::string TypeName() const override { return "TestScreenPoint"; }
};

} // namespace Rampart::Core::Screen
