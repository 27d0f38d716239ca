/*
 * Chooses looks by index arithmetic on levels. The enemy look is computed ahead, at construction
 * and on each level change, and kept as an index and a pointer that `GetPreset` and
 * `GetPresetIndex` read. The player look is worked out on each request from the level passed in.
 */
#include "core/visuals/VisualHandler.h"

#include "battle/levels/LevelsManager.h"
#include "battle/tower/BattleFieldConfig.h"
#include "core/visuals/VisualSettings.h"
#include "engine/log/Log.h"

#include <cstdint>
#include <vector>

namespace Rampart::Core::Visuals {

namespace {

using Combat::Damage::Team;

// `value` mod `count` with the remainder truncating toward zero, as the look rules are
// written; a negative remainder names no entry, and entry 0 stands for it. `count` is
// not 0.
int EntryIndex(std::int64_t value, std::size_t count) {
    // The cast keeps the division signed. With an unsigned count, a value of -1 could turn into a
    // huge positive number and pick an arbitrary entry.
    const std::int64_t remainder = value % static_cast<std::int64_t>(count);
    return remainder < 0 ? 0 : static_cast<int>(remainder);
}

} // namespace

VisualHandler::VisualHandler(Corvane::Rampart::Core::Levels::LevelsManager& levelsManager)
    : VisualHandler(levelsManager, ::Rampart::Battle::Tower::BattleFieldConfig::Instance().VisualSettings) {}

VisualHandler::VisualHandler(Corvane::Rampart::Core::Levels::LevelsManager& levelsManager,
                             const VisualSettings& settings)
    : _levelsManager(levelsManager), _settings(&settings) {
    // The callback holds `this`, which is why the destructor unsubscribes and the handler cannot
    // be copied.
    _levelChangedSubscription =
        levelsManager.LevelIndexChanged.Subscribe([this](int level) { OnLevelChanged(level); });
    // The event tells only of later changes, so the first enemy look is taken here.
    UpdatePreset();
}

VisualHandler::~VisualHandler() {
    if (auto* levelsManager = _levelsManager.Get()) {
        levelsManager->LevelIndexChanged.Unsubscribe(_levelChangedSubscription);
    }
}

int VisualHandler::Level() const {
    auto* levelsManager = _levelsManager.Get();
    if (!levelsManager) {
        Engine::Log::Warning("VisualHandler: its levels manager is gone; the enemy look is that of level 0");
        return 0;
    }
    return levelsManager->ActualLevel();
}

int VisualHandler::CalculateEnemyIndex() const {
    const std::vector<VisualPreset>& presets = _settings->_visualPresets;
    if (presets.empty()) {
        return 0;
    }
    const int step = _settings->Step;
    // With Step 3 and two looks, levels 1 to 3 give group 0, levels 4 to 6 group 1, and level 7
    // gives (7 - 1) / 3 = 2, which wraps to look 0. Widening before the subtraction keeps the
    // lowest int from overflowing.
    const std::int64_t group = step == 0 ? 0 : (std::int64_t{Level()} - 1) / step;
    return EntryIndex(group, presets.size());
}

void VisualHandler::UpdatePreset() {
    _enemyPresetIndex = CalculateEnemyIndex();
    const std::vector<VisualPreset>& presets = _settings->_visualPresets;
    // Points at an element of the settings' vector, so that list must not be resized while the
    // handler uses it.
    _enemyPreset = presets.empty() ? nullptr : &presets[static_cast<std::size_t>(_enemyPresetIndex)];
}

void VisualHandler::OnLevelChanged(int level) {
    // The announced count is the manager's own, which Level reads anyway.
    (void)level;
    UpdatePreset();
}

const VisualPreset* VisualHandler::GetPreset(Team team, int level) {
    if (team != Team::Player) {
        if (!_enemyPreset) {
            Engine::Log::Warning("VisualHandler: the visual settings hold no enemy look");
        }
        return _enemyPreset;
    }
    const std::vector<VisualPreset>& presets = _settings->PlayerPreset;
    if (presets.empty()) {
        Engine::Log::Warning("VisualHandler: the visual settings hold no player look");
        return nullptr;
    }
    // With three looks, level 3 takes entry 2 and level 4 wraps to entry 0; level 0 gives -1 and
    // so entry 0.
    return &presets[static_cast<std::size_t>(EntryIndex(std::int64_t{level} - 1, presets.size()))];
}

int VisualHandler::GetPresetIndex(Team team) {
    // Without enemy looks the stored index is 0, so other sides still get 1.
    return team == Team::Player ? 0 : _enemyPresetIndex + 1;
}

} // namespace Rampart::Core::Visuals
