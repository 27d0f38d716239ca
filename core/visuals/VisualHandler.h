#pragma once
// Team visuals: how tower blocks, enemy actors and their ammunition are coloured by the
// side they fight for and the level being played. `VisualHandler` is the visual service
// (`IVisualService`) that picks a side's look (`VisualPreset`, from `VisualSettings`);
// the scene components re-skin objects: `TeamVisualSwitcher` (materials by team) and
// `TeamLayerSwitcher` (layers by team) on their base `TeamVisualSwitcherBase`, and
// `VisualChanger` (one look's common material on a list of renderers); TeamMaterials.h
// registers the materials that the looks name.
//
// This folder owns the service, the preset records and those components. It uses the
// engine's objects, renderers and resources and the damage contract's sides and team
// holders (combat/damage); of the later folders, only what the looks depend on: the
// levels manager (battle/levels), the battle-field configuration (battle/tower) and
// the game context that owns the service (battle/context). Main thread only.
//
// `VisualHandler`: the player's look follows the visual level it is asked for; the
// enemies' look is recomputed from the levels manager's completed-level count whenever
// that manager announces a level change, and changes every `Step` levels.

#include "core/visuals/IVisualService.h"
#include "engine/objects/Ref.h"

#include <cstddef>

namespace Corvane::Rampart::Core::Levels {
class LevelsManager;
}

namespace Rampart::Core::Visuals {

struct VisualSettings;

class VisualHandler final : public IVisualService {
public:
    // Follows `levelsManager`'s level changes with the battle-field configuration's
    // settings. Throws as that configuration's lookup does when the asset is missing or
    // broken.
    explicit VisualHandler(Corvane::Rampart::Core::Levels::LevelsManager& levelsManager);
    // The same with settings of the caller's, which must outlive the handler (tests,
    // tools).
    VisualHandler(Corvane::Rampart::Core::Levels::LevelsManager& levelsManager,
                  const VisualSettings& settings);
    // Stops following the levels manager, which may outlive the game context that owns
    // this handler.
    ~VisualHandler() override;
    VisualHandler(const VisualHandler&) = delete;
    VisualHandler& operator=(const VisualHandler&) = delete;

    // The completed-level count of the levels manager; 0 on the very first level, and 0
    // (logged) once the manager is gone.
    int Level() const;
    // ((Level - 1) / Step) mod the number of enemy looks, truncating toward zero; a Step
    // of 0 gives 0. A negative result (the very first level with a Step of 1) names no
    // look, and 0 stands for it. 0 without enemy looks.
    int CalculateEnemyIndex() const;
    // Takes the enemy look of the present level progress.
    void UpdatePreset();

    // IVisualService. The player's look at visual level L is entry (L - 1) mod the
    // number of player looks, entry 0 where that is negative.
    const VisualPreset* GetPreset(Combat::Damage::Team team, int level) override;
    int GetPresetIndex(Combat::Damage::Team team) override;

private:
    void OnLevelChanged(int level);

    Engine::Ref<Corvane::Rampart::Core::Levels::LevelsManager> _levelsManager;
    // The configuration's (kept for the run) or the caller's.
    const VisualSettings* _settings;
    // Points into `_settings`; null without enemy looks.
    const VisualPreset* _enemyPreset = nullptr;
    int _enemyPresetIndex = 0;
    int _levelChangedSubscription = 0;
};

} // namespace Rampart::Core::Visuals
