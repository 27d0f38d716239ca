/*
 * Dyes the listed renderers with the material found at the side's numeric value.
 */
#include "combat/props/TeamTint.h"

#include "combat/damage/TeamData.h"
#include "core/visuals/VisualPreset.h"

#include <cstddef>

namespace Rampart::Combat::Props {

void TeamTint::SwitchVisual(const Damage::TeamData& team) {
    // A negative value would wrap to a huge index, so the one upper test refuses it too.
    const auto index = static_cast<std::size_t>(team.Team);
    if (index >= _materials.size()) {
        return;
    }
    Core::Visuals::WearSharedMaterial(_renderers, _materials[index]);
}

} // namespace Rampart::Combat::Props
