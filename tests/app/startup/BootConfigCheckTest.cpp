/*
 * Checks that a levels configuration naming a scene the boot cannot load is refused, with a
 * message that points at the file and the field. Each test registers the game's scenes with its
 * own runtime and loads the shipped configuration anew. One test expects that configuration to
 * pass as it is; the parameterized one first lets a table row spoil a single field, then compares
 * the message with that row.
 */
#include "app/startup/BootConfigCheck.h"

#include "app/levels/LevelsConfig.h"
#include "app/levels/SceneLevelData.h"
#include "app/startup/GameScenes.h"
#include "engine/loop/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Rampart::App::Levels::LevelDataBase;
using Rampart::App::Levels::LevelsConfig;
using Rampart::App::Levels::SceneLevelData;
using Rampart::App::Startup::TryCheckBootConfigs;
using Rampart::App::Startup::TryCheckLevelsConfig;

// The scene level data at `index` of `levels`, replaced by a copy that may be changed
// (the entries are shared with the cached configuration).
SceneLevelData& Own(std::vector<std::shared_ptr<LevelDataBase>>& levels, std::size_t index) {
    // The cast to a reference throws std::bad_cast if the entry is of another level type, and at()
    // throws on an index out of range, so a changed configuration fails the test instead of
    // corrupting memory.
    auto copy = std::make_shared<SceneLevelData>(dynamic_cast<const SceneLevelData&>(*levels.at(index)));
    levels[index] = copy;
    return *copy;
}

struct BrokenScene {
    const char* Name;
    // Must be a lambda without captures, since only those convert to a plain function pointer.
    void (*Break)(LevelsConfig& config);
    // The field the message names, and a part of its reason.
    const char* Field;
    const char* Reason;
};

// Each row makes one change to an otherwise valid configuration, so the refusal can only come from
// that field. Rows for list entries go through Own, because writing to the shared entry directly
// would leak into later tests.
const BrokenScene BrokenScenes[] = {
    {"EmptyUIScene", [](LevelsConfig& c) { c.UIScene.clear(); }, "UIScene", "is empty"},
    {"BootAsGameScene", [](LevelsConfig& c) { c.GameScene = Rampart::App::BootSceneName; }, "GameScene",
     "names the boot scene 'Boot'"},
    {"BootAsUIScene", [](LevelsConfig& c) { c.UIScene = Rampart::App::BootSceneName; }, "UIScene",
     "names the boot scene 'Boot'"},
    {"UnknownGameScene", [](LevelsConfig& c) { c.GameScene = "Gmae"; }, "GameScene",
     "no scene named 'Gmae' is registered"},
    {"BootAsMapScene", [](LevelsConfig& c) { c.MapScene = Rampart::App::BootSceneBuildIndex; }, "MapScene",
     "names the boot scene (build index 0)"},
    {"BootAsTutorialLevel", [](LevelsConfig& c) { Own(c.Tutorial, 0).BuildIndex = 0; },
     "Tutorial[0].BuildIndex", "names the boot scene (build index 0)"},
    {"UnknownEnvironment", [](LevelsConfig& c) { Own(c.Main, 1).EnvironmentScene = 99; },
     "Main[1].EnvironmentScene", "no scene with build index 99 is registered"},
};

// The game's own scene list, without loading any of it.
class BootConfigCheckTest : public ::testing::TestWithParam<BrokenScene> {
protected:
    // The check looks names and build indices up among the registered scenes; without this step
    // even the shipped configuration would name unknown ones.
    BootConfigCheckTest() { Rampart::App::RegisterGameScenes(runtime.Scenes()); }

    // A fresh copy of the shipped levels configuration.
    static LevelsConfig Shipped() {
        std::optional<LevelsConfig> config =
            Engine::Resources::LoadJson<LevelsConfig>("Configs/LevelsConfig");
        // A fatal ASSERT cannot be used in a function that returns a value, so a failed load is
        // recorded here and an empty configuration is returned to let the test finish.
        EXPECT_TRUE(config.has_value());
        return config ? std::move(*config) : LevelsConfig{};
    }

    Engine::Runtime runtime;
};

TEST_F(BootConfigCheckTest, TheShippedConfigurationPasses) {
    std::string error;
    EXPECT_TRUE(TryCheckLevelsConfig(Shipped(), runtime.Scenes(), error)) << error;
    EXPECT_TRUE(TryCheckBootConfigs(runtime.Scenes(), error)) << error;
}

TEST_P(BootConfigCheckTest, ASceneTheBootCannotLoadIsRefusedNamingTheFileAndTheField) {
    LevelsConfig config = Shipped();
    GetParam().Break(config);
    std::string error;
    EXPECT_FALSE(TryCheckLevelsConfig(config, runtime.Scenes(), error));
    // rfind with position 0 can only match at the very start, so a result of 0 means "starts
    // with". For BootAsTutorialLevel the message has to begin with "Configs/LevelsConfig.json:
    // field 'Tutorial[0].BuildIndex': ".
    EXPECT_EQ(error.rfind(std::string("Configs/LevelsConfig.json: field '") + GetParam().Field + "': ", 0),
              0u)
        << error;
    EXPECT_NE(error.find(GetParam().Reason), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(LevelScenes, BootConfigCheckTest, ::testing::ValuesIn(BrokenScenes),
                         [](const ::testing::TestParamInfo<BrokenScene>& testInfo) {
                             return std::string(testInfo.param.Name);
                         });

} // namespace
