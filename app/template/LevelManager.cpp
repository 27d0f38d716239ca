/*
 * Tracks progress through the levels with two saved numbers, a position that wraps and a count of
 * opened levels, and turns a chosen position into a running level. The Load methods and Restart
 * pick level data from the configuration and pass it to Generate, which drives the generators of
 * the manager in the scene. Progress and current level are static, so they outlive that component;
 * Awake and OnDestroy only decide whose generator list is used.
 */
#include "app/template/LevelManager.h"

#include "app/levels/LevelsConfig.h"
#include "app/saving/SaveSystem.h"
#include "app/template/LevelGeneratorBase.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"

#include <vector>

namespace Rampart::App::Template {

using Levels::LevelDataBase;
using Saving::SaveSystem;

int LevelManager::ReadCount(std::string_view key) {
    const int value = SaveSystem::Load(key, 0);
    if (value < 0) {
        Engine::Log::Warning("Saved \"{}\" is {}, below 0; it reads as 0", key, value);
        return 0;
    }
    return value;
}

int LevelManager::LevelIndex() {
    // The save is read on the first call only; afterwards SetLevelIndex keeps this cached value
    // current.
    if (!_levelIndex) {
        _levelIndex = ReadCount(LevelIndexKey);
    }
    return *_levelIndex;
}

void LevelManager::SetLevelIndex(int value) {
    if (value < 0) {
        Engine::ContractFailed("LevelManager: level position {} refused; positions start at 0", value);
        return;
    }
    // Cached before the event is raised, so a listener that calls LevelIndex() already gets the
    // new position.
    _levelIndex = value;
    LevelIndexChanged.Raise(value);
    SaveSystem::Save(LevelIndexKey, value);
}

int LevelManager::LastOpenedLevelIndex() {
    return ReadCount(RealLevelIndexKey);
}

void LevelManager::SetLastOpenedLevelIndex(int value) {
    if (value < 0) {
        Engine::ContractFailed("LevelManager: {} opened levels refused; the count starts at 0", value);
        return;
    }
    SaveSystem::Save(RealLevelIndexKey, value);
}

const Levels::LevelsConfig& LevelManager::Config() {
    if (_config) {
        return *_config;
    }
    return Levels::LevelsConfig::Instance();
}

void LevelManager::UseConfig(std::shared_ptr<const Levels::LevelsConfig> config) {
    _config = std::move(config);
}

std::shared_ptr<LevelDataBase> LevelManager::LastLevelBlueprint() {
    return Config().GetLevel(LevelIndex());
}

std::shared_ptr<LevelDataBase> LevelManager::PreviewLevelBlueprint(int levelIndex) {
    return Config().GetLevel(levelIndex - 1);
}

std::shared_ptr<LevelDataBase> LevelManager::NextLevelBlueprint(int levelIndex) {
    return Config().GetLevel(levelIndex + 1);
}

void LevelManager::LoadPreviewLevel() {
    auto level = PreviewLevelBlueprint(_currentLevelIndex);
    --_currentLevelIndex;
    Generate(level);
}

void LevelManager::LoadNextLevel() {
    auto level = NextLevelBlueprint(_currentLevelIndex);
    ++_currentLevelIndex;
    Generate(level);
}

void LevelManager::NextLevel() {
    // With 7 levels opened, a player replaying position 4 just moves on to 5 and nothing is
    // unlocked; at 7 the count becomes 8.
    if (_currentLevelIndex != LastOpenedLevelIndex()) {
        LoadNextLevel();
        return;
    }
    UnlockNextLevel();
    Restart();
}

void LevelManager::UnlockNextLevel() {
    SetLevelIndex(LevelIndex() + 1);
    SetLastOpenedLevelIndex(LastOpenedLevelIndex() + 1);
    const auto& config = Config();
    const int tutorialCount = static_cast<int>(config.Tutorial.size());
    // With 2 tutorial and 3 main levels, going on from position 4 gives 5; 5 - 2 = 3 reaches the
    // main count, so the position returns to 2 and the tutorial is not repeated. LevelIndexChanged
    // is raised for both 5 and 2.
    if (LevelIndex() - tutorialCount >= static_cast<int>(config.Main.size())) {
        SetLevelIndex(tutorialCount);
    }
}

void LevelManager::Restart() {
    // After a wrap the two numbers differ: in a 2 + 3 configuration with 5 levels opened, this
    // becomes 5 while the level generated is the one at position 2.
    _currentLevelIndex = LastOpenedLevelIndex();
    Generate(LastLevelBlueprint());
}

bool LevelManager::IsTutorialLevelIndex(int index) {
    const auto& tutorial = Config().Tutorial;
    if (index < 0 || static_cast<size_t>(index) >= tutorial.size()) {
        return false;
    }
    // Compares pointers, not contents: the current level must be the very object held in the
    // tutorial list.
    return _currentLevelData && _currentLevelData == tutorial[static_cast<size_t>(index)];
}

void LevelManager::Generate(const std::shared_ptr<LevelDataBase>& level) {
    if (!level) {
        Engine::ContractFailed(
            "LevelManager::Generate refused: no level data; give a level of the configuration");
        return;
    }
    LevelManager* manager = _instance.Get();
    if (!manager) {
        Engine::ContractFailed("LevelManager::Generate refused: no level manager in the scene; add one");
        return;
    }
    // A copy: a generator may change the list of the manager (or destroy it) as it runs.
    const std::vector<Engine::Ref<LevelGeneratorBase>> generators = manager->Generators;
    // The flag is static, so after a scene reload CleanUp also reaches new generators that have
    // built nothing yet, and they must cope with that.
    if (!_isFirstInit) {
        for (const auto& generator : generators) {
            if (LevelGeneratorBase* live = generator.Get()) {
                live->CleanUp();
            }
        }
    }
    for (const auto& generator : generators) {
        if (LevelGeneratorBase* live = generator.Get()) {
            live->Generate(level);
        }
    }
    LevelLoaded.Raise();
    _currentLevelData = level;
    _isFirstInit = false;
}

void LevelManager::ResetForTests() {
    _levelIndex.reset();
    _currentLevelData.reset();
    _currentLevelIndex = 0;
    _isFirstInit = true;
    _config.reset();
}

void LevelManager::Awake() {
    _instance = Engine::Ref<LevelManager>(*this);
}

void LevelManager::OnDestroy() {
    // A newer manager may have taken the reference in its own Awake; the older one must not clear
    // it.
    if (_instance == this) {
        _instance.Reset();
    }
}

} // namespace Rampart::App::Template
