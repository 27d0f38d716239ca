/*
 * Switches a tile's highlight by walking its presets once per change of mode; presets that share a
 * mode light together, and empty views are skipped.
 */
#include "battle/constructor/TileHighlighter.h"

#include "engine/objects/SceneObject.h"

namespace Corvane::Rampart::Core::Constructor {

void TileHighlighter::SetCurrentHighlight(PlacementMode mode) {
    if (mode == _currentHighlight) {
        return;
    }
    _currentHighlight = mode;
    for (const HighlightingViewPreset& preset : _viewPresets) {
        if (Engine::SceneObject* view = preset.View.Get()) {
            view->SetActive(preset.Type == mode);
        }
    }
}

} // namespace Corvane::Rampart::Core::Constructor
