/*
 * Looks up the preset's common material and shares it among the listed renderers in one call.
 */
#include "core/visuals/VisualChanger.h"

#include "core/visuals/VisualPreset.h"
#include "engine/render/Material.h"

namespace Rampart::Core::Visuals {

void VisualChanger::UpdateVisual(const VisualPreset& preset) {
    WearSharedMaterial(_renderer, FindPresetMaterial(preset.CommonMaterial, Name()));
}

} // namespace Rampart::Core::Visuals
