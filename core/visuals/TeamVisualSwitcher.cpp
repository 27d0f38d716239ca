/*
 * Turns a side into a material and puts it on the renderers: the game context gives the service,
 * the service gives the preset, and `_type` picks one path of it. Any step that yields null ends
 * the chain before a renderer is touched.
 */
#include "core/visuals/TeamVisualSwitcher.h"

#include "battle/context/GameContext.h"
#include "combat/damage/TeamData.h"
#include "core/visuals/IVisualService.h"
#include "core/visuals/VisualPreset.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"

namespace Rampart::Core::Visuals {

IVisualService* TeamVisualSwitcher::VisualService() {
    // The raw pointer alone cannot show that its owner is gone, so both are tested. A context that
    // gave a null service is asked again on the next call.
    if (_visualService && _serviceOwner) {
        return _visualService;
    }
    _visualService = nullptr;
    auto* context = Corvane::Rampart::Core::Games::GameContext::Instance();
    if (!context) {
        Engine::Log::Warning("'{0}': no game context gives team looks; the look stays as it is", Name());
        return nullptr;
    }
    _visualService = context->VisualService();
    _serviceOwner = Engine::Ref<Corvane::Rampart::Core::Games::GameContext>(context);
    return _visualService;
}

std::shared_ptr<Engine::Material> TeamVisualSwitcher::GetMaterial(const VisualPreset& preset) const {
    switch (_type) {
    case MaterialType::Rocket:
        return FindPresetMaterial(preset.RocketMaterial, Name());
    case MaterialType::Bullet:
        return FindPresetMaterial(preset.BulletMaterial, Name());
    case MaterialType::Block:
        return FindPresetMaterial(preset.BlockMaterial, Name());
    // Leaves the switch rather than returning, so a stored number outside the enum also ends at
    // the common material.
    case MaterialType::Common:
        break;
    }
    return FindPresetMaterial(preset.CommonMaterial, Name());
}

void TeamVisualSwitcher::SwitchVisual(const Combat::Damage::TeamData& team) {
    IVisualService* service = VisualService();
    if (!service) {
        return;
    }
    const VisualPreset* preset = service->GetPreset(team.Team, _visualLevel);
    if (!preset) {
        return;
    }
    WearSharedMaterial(_renderers, GetMaterial(*preset));
}

} // namespace Rampart::Core::Visuals
