/*
 * Passes the component's enabled state on to a list of renderers, at wake and on each enable or
 * disable, skipping references that yield no renderer.
 */
#include "core/effects/MeshOutline.h"

#include "engine/render/Renderer.h"

namespace Rampart::Core::Effects {

void MeshOutline::Awake() {
    ShowShell(IsEnabled());
}

void MeshOutline::OnEnable() {
    ShowShell(true);
}

void MeshOutline::OnDisable() {
    ShowShell(false);
}

void MeshOutline::ShowShell(bool shown) {
    for (const Engine::Ref<Engine::Renderer>& renderer : _outlineRenderers) {
        if (Engine::Renderer* live = renderer.Get()) {
            live->SetEnabled(shown);
        }
    }
}

} // namespace Rampart::Core::Effects
