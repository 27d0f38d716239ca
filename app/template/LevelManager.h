#pragma once
// `LevelManager`: the template's level progression, placed once in a template scene.
// Its generator list belongs to the component; everything else is static and lasts
// the whole run. Positions in the level lists follow the one position rule
// (app/levels/LevelPosition.h) over the levels configuration.
//
// Saved: "LevelIndex" (the position, wrapping back to the first main level after the
// last) and "RealLevelIndex" (the number of opened levels, never wrapping). A saved
// value below 0 (a damaged save) reads as 0 with a warning. `CurrentLevelIndex` is not
// saved: `Restart` derives it from "RealLevelIndex" again.

#include "app/levels/LevelDataBase.h"
#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Rampart::App::Levels {
class LevelsConfig;
}

namespace Rampart::App::Template {

class LevelGeneratorBase;

class LevelManager : public Engine::Behaviour {
public:
    static constexpr std::string_view LevelIndexKey = "LevelIndex";
    static constexpr std::string_view RealLevelIndexKey = "RealLevelIndex";

    // Set in the editor (the scene builder); run in list order.
    std::vector<Engine::Ref<LevelGeneratorBase>> Generators;

    // Raised after the generators ran, before CurrentLevelData changes: listeners still
    // see the level that was current before.
    static inline Core::Behaviours::Multicast<LevelManager> LevelLoaded;
    // Raised with the new position, before it is saved.
    static inline Core::Behaviours::Multicast<LevelManager, int> LevelIndexChanged;

    // The manager created last while it lives; null otherwise.
    static LevelManager* Instance() { return _instance.Get(); }

    static int LevelIndex();
    // A negative position is refused (broken contract) and nothing changes.
    static void SetLevelIndex(int value);
    static int LastOpenedLevelIndex();
    // A negative number is refused (broken contract) and nothing changes.
    static void SetLastOpenedLevelIndex(int value);

    // The configuration in use: the one given to UseConfig, else the asset.
    static const Levels::LevelsConfig& Config();
    // For tests and tools: a configuration of one's own; null goes back to the asset.
    static void UseConfig(std::shared_ptr<const Levels::LevelsConfig> config);

    static const std::shared_ptr<Levels::LevelDataBase>& CurrentLevelData() { return _currentLevelData; }
    static void SetCurrentLevelData(std::shared_ptr<Levels::LevelDataBase> data) {
        _currentLevelData = std::move(data);
    }
    static int CurrentLevelIndex() { return _currentLevelIndex; }
    static void SetCurrentLevelIndex(int value) { _currentLevelIndex = value; }

    // The level at position LevelIndex.
    static std::shared_ptr<Levels::LevelDataBase> LastLevelBlueprint();
    // The levels at levelIndex - 1 and levelIndex + 1. A position below 0 throws
    // std::domain_error.
    static std::shared_ptr<Levels::LevelDataBase> PreviewLevelBlueprint(int levelIndex);
    static std::shared_ptr<Levels::LevelDataBase> NextLevelBlueprint(int levelIndex);

    // The previous or next level by CurrentLevelIndex. The position is checked before
    // CurrentLevelIndex moves: at 0 the preview throws std::domain_error and nothing
    // changes.
    static void LoadPreviewLevel();
    static void LoadNextLevel();
    // While an older level is replayed, the next one is loaded; otherwise the next
    // level is unlocked and the last opened one generated.
    static void NextLevel();
    static void UnlockNextLevel();
    // CurrentLevelIndex becomes the number of opened levels; the level at LevelIndex is
    // generated.
    static void Restart();
    static bool IsTutorialLevelIndex(int index);

    // Cleans up every generator (not at the first generation of the run), generates
    // with every one, raises LevelLoaded, then makes `level` current. A null level, or
    // no manager in the scene, is a broken contract and nothing runs. An exception from
    // a generator reaches the caller; the level is then not made current.
    static void Generate(const std::shared_ptr<Levels::LevelDataBase>& level);

    // For tests: back to the start of a run (no cache, no current level, first
    // generation pending, no configuration of one's own).
    static void ResetForTests();

    void Awake() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "LevelManager"; }

private:
    static int ReadCount(std::string_view key);

    inline static Engine::Ref<LevelManager> _instance;
    inline static std::optional<int> _levelIndex;
    inline static std::shared_ptr<Levels::LevelDataBase> _currentLevelData;
    inline static int _currentLevelIndex = 0;
    inline static bool _isFirstInit = true;
    inline static std::shared_ptr<const Levels::LevelsConfig> _config;
};

} // namespace Rampart::App::Template
