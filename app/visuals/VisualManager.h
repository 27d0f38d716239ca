#pragma once
// Visuals: the visual variants of the game (themes, looks of the world). One variant is
// selected at a time and saved; `VisualVariant` objects show themselves only while
// theirs is selected, and skins are chosen per selected variant. Unlockable variants
// (`UnlockableVisualData`) add an identifier, a saved lock and a saved progress, and
// `VisualChangeHandlerBase<T>` keeps one family of them. `SkyParameters`,
// `FogParameters` and `SkyboxHandler` describe a level's sky and fog.
//
// This folder owns those and the saved keys "SELECTED_VISUAL_VARIANT",
// "Selected_Visual_ID", "STATIC_Selected_ID_InProgress", "PROGRESS_SELECTED_" + id and
// id + "_locked". It uses the configuration assets, the save system, the behaviour
// helpers and the engine's objects, camera, materials and resources. Main thread only.
//
// `VisualManager`: the selection lives only in the save system (the variant's index in
// `VisualConfig::AllVisualVatiantsInGame`, -1 for the start variant); every read goes
// to the store again. A saved index that names no entry (a list shortened by an update,
// a damaged save) reads as the start variant.

#include "app/visuals/VisualConfig.h"
#include "app/visuals/VisualData.h"
#include "core/behaviours/Multicast.h"

#include <memory>
#include <string_view>

namespace Rampart::App::Visuals {

class VisualManager {
public:
    VisualManager() = delete;

    static constexpr std::string_view SelectedVisualKey = "SELECTED_VISUAL_VARIANT";

    // Raised with the newly selected variant, synchronously, after it is saved.
    static inline Core::Behaviours::Multicast<VisualManager, const VisualData&> OnChangeVisual;

    // The configuration in use: the one given to UseConfig, else the asset.
    static const VisualConfig& Config();
    // For tests and tools: a configuration of one's own; null goes back to the asset.
    static void UseConfig(std::shared_ptr<const VisualConfig> config);

    static VisualData SelectedVisual();
    // Saves the first index at which the list holds `value` and raises OnChangeVisual.
    // A variant that is not in the list throws std::invalid_argument and changes
    // nothing.
    static void SetSelectedVisual(const VisualData& value);
    // The variant after the selected one, the first after the last; a selection not in
    // the list counts as position 0. Nothing happens when the list is empty.
    static void NextVisual();

private:
    static inline std::shared_ptr<const VisualConfig> _override;
};

} // namespace Rampart::App::Visuals
