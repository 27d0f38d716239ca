// Runs the real `rampart` executable on a copy of the resources with one configuration
// broken, and checks that the game does not start on it: it exits with status 1 and a
// last line on stderr that names the file, the field and the reason, instead of
// running on behind a hidden loading screen, or crashing.

#include "engine/resources/Resources.h"
#include "tests/engine/platform/TempDirectory.h"
#include "tests/game/GameProcess.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using RampartTests::GameProcess;
using Json = nlohmann::ordered_json;

constexpr std::string_view LevelsFile = "Configs/LevelsConfig.json";
constexpr std::string_view Prefix = "rampart: the game cannot start on a broken configuration: ";

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// How a run ended: its status as a shell tells it (128 + the signal when one ended it)
// and what it wrote on stderr.
struct ProcessResult {
    int Status = -1;
    std::string Err;

    bool Exited() const { return Status >= 0 && Status < 128; }

    std::string LastLine() const {
        std::string_view text = Err;
        while (!text.empty() && text.back() == '\n') {
            text.remove_suffix(1);
        }
        const std::size_t start = text.rfind('\n');
        return std::string(start == std::string_view::npos ? text : text.substr(start + 1));
    }
};

// The game's resources copied into a scratch folder, and the game run on the copy.
class GameOnCopiedResources {
public:
    GameOnCopiedResources() { fs::copy(Engine::Resources::Root(), Resources(), fs::copy_options::recursive); }

    fs::path Resources() const { return _scratch.Path() / "resources"; }

    // Runs the game to its end with `arguments`, its environment changed by `environment`
    // ("NAME=value" sets, "NAME" alone unsets).
    ProcessResult Run(const std::vector<std::string>& arguments, bool headless,
                      std::vector<std::string> environment = {}) const {
        environment.push_back("RAMPART_RESOURCES=" + Resources().string());
        GameProcess game(_scratch.Path() / "data", arguments, _scratch.Path(), "game",
                         {.Headless = headless, .Environment = environment});
        ProcessResult run;
        run.Status = game.Wait();
        run.Err = game.Err();
        return run;
    }

private:
    Engine::Testing::TempDirectory _scratch;
};

// The shipped levels configuration, changed.
std::string Changed(void (*change)(Json& levels)) {
    Json levels = Json::parse(ReadFile(fs::path(Engine::Resources::Root()) / LevelsFile));
    change(levels);
    return levels.dump(4);
}

struct BrokenLevels {
    const char* Name;
    std::string (*Text)();
    // Where the message places the problem and what it says of it.
    const char* Where;
    const char* Reason;
};

const BrokenLevels Cases[] = {
    {"EmptyFile", [] { return std::string(); }, "line 1, column 1", "syntax error"},
    {"InvalidJson", [] { return std::string("{\n    \"GameScene\": \"Game\",\n"); }, "line 3, column 1",
     "syntax error"},
    {"MainRemoved", [] { return Changed([](Json& levels) { levels.erase("Main"); }); }, "field 'Main'",
     "needs at least one main level"},
    {"BuildIndexIsText",
     [] { return Changed([](Json& levels) { levels["Main"][0]["BuildIndex"] = "six"; }); },
     "field 'Main[0].BuildIndex'", "expected an integer, found a string"},
    {"UnknownType", [] { return Changed([](Json& levels) { levels["Main"][0]["$type"] = "NoSuchLevel"; }); },
     "field 'Main[0].$type'", "unknown type tag 'NoSuchLevel'"},
    {"BootAsGameScene", [] { return Changed([](Json& levels) { levels["GameScene"] = "Boot"; }); },
     "field 'GameScene'", "names the boot scene 'Boot'"},
};

class BrokenConfigurationTest : public ::testing::TestWithParam<BrokenLevels> {
protected:
    GameOnCopiedResources game;
};

TEST_P(BrokenConfigurationTest, TheGameDoesNotStartAndSaysWhichFileAndFieldAreWrong) {
    WriteFile(game.Resources() / LevelsFile, GetParam().Text());
    ProcessResult run = game.Run({"--frames", "600"}, true);

    ASSERT_TRUE(run.Exited()) << "ended by signal " << run.Status << "\n" << run.Err;
    EXPECT_EQ(run.Status, 1) << run.Err;
    const std::string expected = std::string(Prefix) + std::string(LevelsFile) + ": " + GetParam().Where;
    EXPECT_EQ(run.LastLine().rfind(expected, 0), 0u) << run.LastLine();
    EXPECT_NE(run.LastLine().find(GetParam().Reason), std::string::npos) << run.LastLine();
    EXPECT_EQ(run.Err.find("Loading screen: shown"), std::string::npos) << "the boot's loads must not start";
}

INSTANTIATE_TEST_SUITE_P(LevelsConfigs, BrokenConfigurationTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<BrokenLevels>& testInfo) {
                             return std::string(testInfo.param.Name);
                         });

// The copy itself is sound: the same run on it boots and exits 0.
TEST(BrokenConfigurationHarnessTest, TheUnchangedCopyBoots) {
    GameOnCopiedResources game;
    ProcessResult run = game.Run({"--frames", "30"}, true);
    ASSERT_TRUE(run.Exited()) << run.Err;
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Err.find("Loading screen: shown"), std::string::npos) << run.Err;
}

// The save configuration is checked before the boot's loads too: a backend of a kind the
// game does not know stops the game before anything is played, rather than letting it
// save through the facade's stand-in.
TEST(BrokenSaveConfigurationTest, AnUnknownBackendStopsTheGameNamingTheFileAndTheField) {
    GameOnCopiedResources game;
    constexpr std::string_view saveFile = "Configs/SaveConfig.json";
    WriteFile(game.Resources() / saveFile, R"({"SavingBackend": {"$type": "CloudSavingType"}})");

    ProcessResult run = game.Run({"--frames", "600"}, true);

    ASSERT_TRUE(run.Exited()) << "ended by signal " << run.Status << "\n" << run.Err;
    EXPECT_EQ(run.Status, 1) << run.Err;
    const std::string expected =
        std::string(Prefix) + std::string(saveFile) + ": field 'SavingBackend.$type': unknown type tag";
    EXPECT_EQ(run.LastLine().rfind(expected, 0), 0u) << run.LastLine();
    EXPECT_EQ(run.Err.find("Loading screen: shown"), std::string::npos) << "the boot's loads must not start";
}

// With a window (SDL's offscreen driver, which needs no display) the message is put on
// screen before the game stops, and the run still ends in the same report.
TEST(BrokenConfigurationWindowTest, TheMessageIsShownInTheWindowBeforeTheGameStops) {
    GameOnCopiedResources game;
    WriteFile(game.Resources() / LevelsFile, "");
    // The OpenGL driver keeps allocations for the life of the process.
    ProcessResult run =
        game.Run({"--frames", "5"}, false,
                 {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=offscreen", "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_TRUE(run.Exited()) << run.Err;
    EXPECT_EQ(run.Status, 1) << run.Err;
    EXPECT_NE(run.Err.find("The failure is shown in the window"), std::string::npos) << run.Err;
    EXPECT_EQ(run.LastLine().rfind(std::string(Prefix) + std::string(LevelsFile), 0), 0u) << run.LastLine();
}

} // namespace
