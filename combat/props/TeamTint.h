#pragma once
// `TeamTint`: a prop's own look by side, for props whose look is not one of the side's
// level presets (a shield bubble is a see-through sphere in the side's colour; a
// parachute's canopy is dyed in it). Like the other team switchers it follows its
// holder, usually the prop's DamageableLight, so a side change re-dyes it at once.

#include "combat/damage/Team.h"
#include "core/visuals/TeamVisualSwitcherBase.h"
#include "engine/objects/Ref.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Rampart::Combat::Props {

class TeamTint : public Core::Visuals::TeamVisualSwitcherBase {
public:
    // Set in the editor: the renderers to dye and one material per side, by the
    // side's value (Player, Enemy, Neitral). An empty slot leaves the look as it is.
    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    std::array<std::shared_ptr<Engine::Material>, 3> _materials;

    void SwitchVisual(const Damage::TeamData& team) override;

    std::string TypeName() const override { return "TeamTint"; }
};

} // namespace Rampart::Combat::Props
