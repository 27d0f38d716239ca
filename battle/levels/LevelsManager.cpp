/*
 * Keeps the count of completed levels and derives from it which level to play. CompletedLevels
 * loads the count once, LevelIndex maps it to a position in the configuration, and
 * GetCurrentLevelData fetches that entry as scene data. Init has to come before an index or level
 * data is asked for, while the count works without it. UnlockNextLevel advances the count but
 * loads nothing; LoadLevel is the separate step that hands the loading to the splash screen.
 */
#include "battle/levels/LevelsManager.h"

#include "app/loading/SplashScreen.h"
#include "app/saving/SaveSystem.h"
#include "app/startup/ProjectContext.h"
#include "battle/loading/LoadingLevel.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"

#include <cstddef>

namespace Corvane::Rampart::Core::Levels {

using ::Rampart::App::Levels::LevelDataBase;
using ::Rampart::App::Levels::LevelsConfig;
using ::Rampart::App::Levels::SceneLevelData;
using ::Rampart::App::Saving::SaveSystem;

void LevelsManager::Init() {
    Init(LevelsConfig::Instance());
}

void LevelsManager::Init(const LevelsConfig& config) {
    // Checked here because LevelIndex takes a remainder by this size, and an integer remainder by
    // 0 is undefined.
    if (config.Main.empty()) {
        Engine::ContractFailed("LevelsManager::Init refused: the levels configuration has no main level; the "
                               "level index wraps over the main levels, so give it at least one");
        return;
    }
    _levelsConfig = &config;
}

int LevelsManager::CompletedLevels() {
    // The optional tells "not loaded yet" apart from a loaded count of 0, so the save is read once
    // even on the first level.
    if (!_completedLevels) {
        int saved = SaveSystem::Load<int>(CompletedLevelKey, 0);
        if (saved < 0) {
            // A damaged save must not pick a level before the first; the count
            // starts again from the beginning, and the save is left as it is until
            // the next unlock writes a sound count.
            Engine::Log::Warning("LevelsManager: the saved {0} is {1}, below 0; read as 0", CompletedLevelKey,
                                 saved);
            saved = 0;
        }
        _completedLevels = saved;
    }
    return *_completedLevels;
}

void LevelsManager::SetCompletedLevels(int count) {
    if (count < 0) {
        Engine::ContractFailed(
            "LevelsManager::SetCompletedLevels refused: {0} is below 0; the completed count "
            "only grows from 0",
            count);
        return;
    }
    _completedLevels = count;
    SaveSystem::Save<int>(CompletedLevelKey, count);
}

int LevelsManager::LevelIndex() {
    if (!_levelsConfig) {
        Engine::ContractFailed("LevelsManager::LevelIndex: the manager is not initialised; call Init first");
        return 0;
    }
    const int completed = CompletedLevels();
    // The sizes are unsigned; converting them to a wide signed type keeps the comparison and the
    // subtraction below from wrapping around.
    const auto tutorialCount = static_cast<long long>(_levelsConfig->Tutorial.size());
    const auto mainCount = static_cast<long long>(_levelsConfig->Main.size());
    if (completed < tutorialCount + mainCount) {
        return completed;
    }
    // With 2 tutorial and 5 main levels, a count of 6 returns above as it is, 7 gives 2 + 5 % 5 =
    // 2, the first main level again, and 9 gives 2 + 7 % 5 = 4.
    return static_cast<int>(tutorialCount + (completed - tutorialCount) % mainCount);
}

std::shared_ptr<const LevelDataBase> LevelsManager::GetLevelData(int levelIndex) const {
    if (!_levelsConfig) {
        Engine::ContractFailed(
            "LevelsManager::GetLevelData: the manager is not initialised; call Init first");
        return nullptr;
    }
    return _levelsConfig->GetLevel(levelIndex);
}

std::shared_ptr<const SceneLevelData> LevelsManager::GetCurrentLevelData() {
    if (!_levelsConfig) {
        Engine::ContractFailed(
            "LevelsManager::GetCurrentLevelData: the manager is not initialised; call Init first");
        return nullptr;
    }
    const int index = LevelIndex();
    std::shared_ptr<const LevelDataBase> data = GetLevelData(index);
    auto sceneData = std::dynamic_pointer_cast<const SceneLevelData>(data);
    // The cast also yields null for a null entry, so that case is logged and returned the same way
    // as another kind of level.
    if (!sceneData) {
        Engine::Log::Error("LevelsManager: the level at index {0} is not scene level data; the tower game "
                           "plays only SceneLevelData levels",
                           index);
    }
    return sceneData;
}

bool LevelsManager::IsPlayableLevel() {
    // Once a level is completed the name no longer matters. The search is case sensitive and
    // matches anywhere in the name, inside a longer word too.
    return CompletedLevels() > 0 || _currentSceneName.find("cut") == std::string::npos;
}

void LevelsManager::UnlockNextLevel() {
    // Reading CompletedLevels first fills the optional, so the dereference in the raise below has
    // a value. Subscribers are told only after the new count is stored.
    SetCompletedLevels(CompletedLevels() + 1);
    LevelIndexChanged.Raise(*_completedLevels);
}

void LevelsManager::LoadLevel() {
    // ActualLevel repeats the completed count, so the last two numbers agree; the first falls
    // behind them once the main levels start to repeat.
    Engine::Log::Info("LI: {0} C: {1} A: {2}", LevelIndex(), CompletedLevels(), ActualLevel());
    auto* project = ::Rampart::App::Startup::ProjectContext::Instance();
    ::Rampart::App::Loading::SplashScreen* splash = project ? project->SplashScreen.Get() : nullptr;
    if (!splash) {
        Engine::Log::Error("LevelsManager: no project context with a splash screen; the level is not loaded");
        return;
    }
    splash->Execute({std::make_shared<Umbra::Common::Loading::LoadingLevel>(false)});
}

} // namespace Corvane::Rampart::Core::Levels
