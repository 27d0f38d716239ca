#pragma once
// `OpenMapButton`: the build stage's way to the progression map. It shows from the
// level the map opens at (MapSettings::StartingToOpenMap) on, with a mark while the
// stars cover the cheapest district that can open; a tap goes to the map
// (GameContext::LoadMap). The mark is refreshed only by Init, which the head-up display
// calls as the build stage begins. `BuildOpenMapButton` makes it as the head-up display
// shows it: a rounded "Map" button with its mark in the top right corner.

#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"
#include "ui/buttons/ButtonHandler.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Rampart::UI::Hud {

class OpenMapButton final : public Buttons::ButtonHandler {
public:
    // Set in the editor: the mark shown when a district can be bought.
    Engine::Ref<Engine::SceneObject> _availableObject;

    // Shows the button from the map's first level on and the mark when a district can
    // be bought. Without a game context or its map (logged) the button hides.
    void Init();
    void OnClicked();

    void Awake() override;

    std::string TypeName() const override { return "OpenMapButton"; }
};

// The button under `parent` (an element of a screen-space canvas), `size` canvas units,
// its centre at `position` from the parent's top left corner; hidden until Init.
OpenMapButton& BuildOpenMapButton(Engine::SceneObject& parent, Engine::Vector2 size,
                                  Engine::Vector2 position);

} // namespace Rampart::UI::Hud
