/*
 * Stores the player's choice of visual variant as a position in the configured list and turns it
 * back into a variant on request. Config picks the list, SelectedVisual checks the saved position
 * against it, and SetSelectedVisual goes the other way, from variant to position, then notifies.
 * NextVisual joins the two. Because only a position is stored, reordering the list changes which
 * variant an existing save names.
 */
#include "app/visuals/VisualManager.h"

#include "app/saving/SaveSystem.h"
#include "engine/log/Log.h"

#include <stdexcept>
#include <string>

namespace Rampart::App::Visuals {

using Saving::SaveSystem;

const VisualConfig& VisualManager::Config() {
    if (_override) {
        return *_override;
    }
    return VisualConfig::Instance();
}

void VisualManager::UseConfig(std::shared_ptr<const VisualConfig> config) {
    _override = std::move(config);
}

VisualData VisualManager::SelectedVisual() {
    const VisualConfig& config = Config();
    const int index = SaveSystem::Load(SelectedVisualKey, -1);
    // Tested before the range check, so that having nothing saved gives the start variant without
    // a warning.
    if (index == -1) {
        return config.SelectedFromStart;
    }
    if (index < 0 || static_cast<size_t>(index) >= config.AllVisualVatiantsInGame.size()) {
        Engine::Log::Warning("Saved \"{}\" is {}, beyond the {} variants; the start variant is used",
                             SelectedVisualKey, index, config.AllVisualVatiantsInGame.size());
        return config.SelectedFromStart;
    }
    return config.AllVisualVatiantsInGame[static_cast<size_t>(index)];
}

void VisualManager::SetSelectedVisual(const VisualData& value) {
    const auto& all = Config().AllVisualVatiantsInGame;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].SameVariant(value)) {
            // Saved before the event is raised, since VisualVariant's handler ignores its argument
            // and reads the selection back from the store.
            SaveSystem::Save(SelectedVisualKey, static_cast<int>(i));
            // A copy: a handler may change the configuration in use.
            const VisualData selected = all[i];
            OnChangeVisual.Raise(selected);
            return;
        }
    }
    throw std::invalid_argument("виузал " + value.Name + " не задан в конфигах как используемый в игре!");
}

void VisualManager::NextVisual() {
    const auto& all = Config().AllVisualVatiantsInGame;
    if (all.empty()) {
        return;
    }
    const VisualData current = SelectedVisual();
    size_t position = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].SameVariant(current)) {
            position = i;
            break;
        }
    }
    // Wraps round the end: with 3 variants, position 2 gives (2 + 1) % 3 = 0. A list of one
    // selects the same variant again, and OnChangeVisual is still raised.
    const VisualData next = all[(position + 1) % all.size()];
    SetSelectedVisual(next);
}

} // namespace Rampart::App::Visuals
