#pragma once
// Level progression: the saved count of completed levels, the level number every
// level-dependent rule reads, the level index that picks the level data (the tutorial
// levels once, then the main levels in an endless loop), and the start of a reload.
//
// This folder owns the levels manager and the level base (LevelBase.h). It uses the
// levels configuration (app/levels), the save system (app/saving), the project
// context's splash screen (app/startup, app/loading) and the level loader
// (battle/loading).

#include "app/levels/LevelsConfig.h"
#include "app/levels/SceneLevelData.h"
#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Corvane::Rampart::Core::Levels {

class LevelsManager : public Engine::Behaviour {
public:
    static constexpr const char* CompletedLevelKey = "COMPLETED_LEVELS";

    // Raised by UnlockNextLevel with the new completed count, after it is saved.
    ::Rampart::Core::Behaviours::Multicast<LevelsManager, int> LevelIndexChanged;

    // Takes the levels configuration from the configuration cache; throws as that
    // lookup does when the asset is missing or broken.
    void Init();
    // The same with a configuration of the caller's, which must outlive this manager
    // (tests, tools). One without a main level is a broken contract: refused, and the
    // manager keeps what it had.
    void Init(const ::Rampart::App::Levels::LevelsConfig& config);
    bool IsInitialised() const { return _levelsConfig != nullptr; }

    // The saved count of completed levels: loaded on the first read (0 when absent),
    // then kept. Setting stores it and saves it at once; a negative count is a broken
    // contract and refused.
    int CompletedLevels();
    void SetCompletedLevels(int count);

    // The current level number: the completed count. 0 on the very first level.
    int ActualLevel() { return CompletedLevels(); }

    // The completed count while it is below the number of levels; past that, the
    // tutorial count plus the remainder over the main levels. Before Init, a broken
    // contract: 0.
    int LevelIndex();

    // The entry at a level position (app/levels/LevelPosition.h). Throws
    // std::domain_error for a negative index. Before Init, a broken contract: null.
    std::shared_ptr<const ::Rampart::App::Levels::LevelDataBase> GetLevelData(int levelIndex) const;
    // The current level's data; null when that entry is another kind of level data
    // (logged), or before Init.
    std::shared_ptr<const ::Rampart::App::Levels::SceneLevelData> GetCurrentLevelData();

    // False only while no level is completed and the current level scene's name
    // contains "cut" (the opening cut scene).
    bool IsPlayableLevel();

    // One more completed level, saved at once, then LevelIndexChanged.
    void UnlockNextLevel();

    // Logs the level numbers, then reloads the current level behind the project
    // context's splash screen. Without a project context or its splash screen,
    // nothing is loaded (logged).
    void LoadLevel();

    // Written by the level loader each time it makes a level scene active.
    int NumberOfTimesLevelWasLoaded() const { return _numberOfTimesLevelWasLoaded; }
    void SetNumberOfTimesLevelWasLoaded(int count) { _numberOfTimesLevelWasLoaded = count; }
    const std::string& CurrentSceneName() const { return _currentSceneName; }
    void SetCurrentSceneName(std::string name) { _currentSceneName = std::move(name); }

    std::string TypeName() const override { return "LevelsManager"; }

private:
    // The cached asset (never freed) or the caller's; null before Init.
    const ::Rampart::App::Levels::LevelsConfig* _levelsConfig = nullptr;
    std::optional<int> _completedLevels;
    int _numberOfTimesLevelWasLoaded = 0;
    std::string _currentSceneName;
};

} // namespace Corvane::Rampart::Core::Levels
