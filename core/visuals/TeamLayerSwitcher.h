#pragma once
// `TeamLayerSwitcher`: moves scene objects to the physics layer set for their side, so
// that the other side's weapons and detectors find them. Each entry names a side, a
// layer and the objects; only the entries of the holder's side are applied, in order,
// so for an object listed twice the later entry wins. The layer stored with the side in
// the damage configuration is not used here.

#include "combat/damage/Team.h"
#include "core/visuals/TeamVisualSwitcherBase.h"
#include "engine/objects/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Rampart::Core::Visuals {

class TeamLayerSwitcher : public TeamVisualSwitcherBase {
public:
    struct LayerSetup {
        Combat::Damage::Team Team = Combat::Damage::Team::Player;
        // 0..31; another number is refused by the object (logged) and leaves its layer.
        int Layer = 0;
        std::vector<Engine::Ref<Engine::SceneObject>> GOs;
    };

    // Set in the editor.
    std::vector<LayerSetup> _layerSetup;

    void SwitchVisual(const Combat::Damage::TeamData& team) override;

    std::string TypeName() const override { return "TeamLayerSwitcher"; }
};

} // namespace Rampart::Core::Visuals
