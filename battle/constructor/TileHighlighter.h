#pragma once
// `TileHighlighter`: the placement highlight of a build tile: of its view presets it
// shows exactly those made for the current mode.

#include "battle/constructor/PlacementMode.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Corvane::Rampart::Core::Constructor {

class TileHighlighter final : public Engine::Behaviour {
public:
    struct HighlightingViewPreset {
        PlacementMode Type = PlacementMode::None;
        Engine::Ref<Engine::SceneObject> View;
    };

    // Set in the editor.
    std::vector<HighlightingViewPreset> _viewPresets;

    PlacementMode CurrentHighlight() const { return _currentHighlight; }
    // A new mode is stored, then every preset's view is shown exactly when its type is
    // that mode (in preset order); the same mode again does nothing.
    void SetCurrentHighlight(PlacementMode mode);

    std::string TypeName() const override { return "TileHighlighter"; }

private:
    PlacementMode _currentHighlight = PlacementMode::None;
};

} // namespace Corvane::Rampart::Core::Constructor
