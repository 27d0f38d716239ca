/*
 * Applies layers in two nested passes, over the entries of the given side and then over each
 * entry's objects.
 */
#include "core/visuals/TeamLayerSwitcher.h"

#include "combat/damage/TeamData.h"
#include "engine/objects/SceneObject.h"

namespace Rampart::Core::Visuals {

void TeamLayerSwitcher::SwitchVisual(const Combat::Damage::TeamData& team) {
    for (const LayerSetup& setup : _layerSetup) {
        if (setup.Team != team.Team) {
            continue;
        }
        for (const Engine::Ref<Engine::SceneObject>& object : setup.GOs) {
            // An unset or destroyed object is skipped, and the rest still move.
            if (Engine::SceneObject* live = object.Get()) {
                live->SetLayer(setup.Layer);
            }
        }
    }
}

} // namespace Rampart::Core::Visuals
