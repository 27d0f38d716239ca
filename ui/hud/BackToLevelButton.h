#pragma once
// `BackToLevelButton`: the map screen's way back: a tap leaves the map for the current
// level (GameContext::LoadLevel). `BuildBackToLevelButton` makes it as the map screen
// shows it: a rounded "Back" button of the interface's look.

#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Rampart::UI::Hud {

class BackToLevelButton final : public Engine::Behaviour {
public:
    // The click of the button on its object; refused (logged) without one.
    void Awake() override;
    // What the click does; without a game context (logged) nothing.
    static void GoBack();

    std::string TypeName() const override { return "BackToLevelButton"; }
};

// The button under `parent` (an element of a screen-space canvas), `size` canvas units,
// its centre at `position` from the parent's lower left corner.
BackToLevelButton& BuildBackToLevelButton(Engine::SceneObject& parent, Engine::Vector2 size,
                                          Engine::Vector2 position);

} // namespace Rampart::UI::Hud
