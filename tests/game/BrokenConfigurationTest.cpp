// Runs the real `rampart` executable on a copy of the resources with one configuration
// broken, and checks that the game does not start on it: it exits with status 1 and a
// last line on stderr that names the file, the field and the reason, instead of
// running on behind a hidden loading screen, or crashing.

#include "engine/resources/Resources.h"
#include "tests/engine/platform/TempDirectory.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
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

struct ProcessResult {
    // Set when the process exited by itself; a signal (a crash) leaves it false.
    bool Exited = false;
    int Status = -1;
    std::string Err;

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

    // Runs the game with `arguments` after the resource and data options, its
    // environment changed by `environment` ("NAME=value" sets, "NAME" alone unsets).
    ProcessResult Start(std::vector<std::string> arguments,
                        const std::vector<std::string>& environment = {}) const {
        std::vector<std::string> variables = ChildEnvironment(environment);
        arguments.insert(arguments.begin(),
                         {RAMPART_EXECUTABLE, "--data-dir", (_scratch.Path() / "data").string()});

        const fs::path errFile = _scratch.Path() / "stderr.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv = Pointers(arguments);
        std::vector<char*> envp = Pointers(variables);
        pid_t child = 0;
        const int spawned =
            posix_spawn(&child, RAMPART_EXECUTABLE, &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ProcessResult run;
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << RAMPART_EXECUTABLE << ": " << std::strerror(spawned);
            return run;
        }
        int status = 0;
        waitpid(child, &status, 0);
        run.Exited = WIFEXITED(status);
        run.Status = run.Exited ? WEXITSTATUS(status) : WTERMSIG(status);
        run.Err = ReadFile(errFile);
        return run;
    }

private:
    // This process's environment with the resource folder set to the copy and `changes` made.
    std::vector<std::string> ChildEnvironment(const std::vector<std::string>& changes) const {
        std::vector<std::string> variables{"RAMPART_RESOURCES=" + Resources().string()};
        auto changed = [&changes](std::string_view entry) {
            return entry.starts_with("RAMPART_RESOURCES=") ||
                   std::any_of(changes.begin(), changes.end(), [entry](const std::string& change) {
                       return entry.starts_with(change.substr(0, change.find('=')) + "=");
                   });
        };
        for (char** variable = environ; *variable != nullptr; ++variable) {
            if (!changed(*variable)) {
                variables.emplace_back(*variable);
            }
        }
        for (const std::string& change : changes) {
            if (change.find('=') != std::string::npos) {
                variables.push_back(change);
            }
        }
        return variables;
    }

    static std::vector<char*> Pointers(std::vector<std::string>& strings) {
        std::vector<char*> pointers;
        for (std::string& text : strings) {
            pointers.push_back(text.data());
        }
        pointers.push_back(nullptr);
        return pointers;
    }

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
    ProcessResult run = game.Start({"--headless", "--frames", "600"});

    ASSERT_TRUE(run.Exited) << "ended by signal " << run.Status << "\n" << run.Err;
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
    ProcessResult run = game.Start({"--headless", "--frames", "30"});
    ASSERT_TRUE(run.Exited) << run.Err;
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Err.find("Loading screen: shown"), std::string::npos) << run.Err;
}

// With a window (SDL's offscreen driver, which needs no display) the message is put on
// screen before the game stops, and the run still ends in the same report.
TEST(BrokenConfigurationWindowTest, TheMessageIsShownInTheWindowBeforeTheGameStops) {
    GameOnCopiedResources game;
    WriteFile(game.Resources() / LevelsFile, "");
    // The OpenGL driver keeps allocations for the life of the process.
    ProcessResult run =
        game.Start({"--frames", "5"}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=offscreen",
                                       "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_TRUE(run.Exited) << run.Err;
    EXPECT_EQ(run.Status, 1) << run.Err;
    EXPECT_NE(run.Err.find("The failure is shown in the window"), std::string::npos) << run.Err;
    EXPECT_EQ(run.LastLine().rfind(std::string(Prefix) + std::string(LevelsFile), 0), 0u) << run.LastLine();
}

} // namespace
