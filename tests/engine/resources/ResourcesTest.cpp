/*
 * Tests loading JSON assets from a resource folder and looking up assets registered in code. Each
 * test gets a temporary folder tree and points the static Resources class at it. Outcomes are kept
 * apart: a missing asset gives an empty result and no error, a broken one throws JsonError, and a
 * path that leads out of the folder is refused with a logged error and an empty result. Registered
 * assets are found by path together with the exact type they were registered as.
 */
#include "engine/resources/Resources.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

namespace {

namespace fs = std::filesystem;
using Engine::Field;
using Engine::JsonError;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Resources;

// Fields ties each JSON name to a member. A member the file does not mention keeps the default
// given here, and a name without a member is ignored.
struct GameConfig {
    int Lives = 3;
    std::string Title = "Untitled";
    static constexpr auto Fields() {
        return std::make_tuple(Field("Lives", &GameConfig::Lives), Field("Title", &GameConfig::Title));
    }
};

struct Sprite {
    int Id = 0;
};
// Derives from Sprite so that a test can show that a lookup by the base type does not find it.
struct AnimatedSprite : Sprite {};
struct Material {
    float Alpha = 1.0f;
};

// Creates the folders above the file first. Binary mode writes the text unchanged, and the
// temporary stream closes at the end of its statement, so the file is complete on return.
void WriteFile(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A resource folder of its own in a fresh temporary directory, with a neighbour
// folder outside it that holds a readable secret, and links that try to reach it.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and the
        // finished name is read back from the same string.
        std::string pattern = (fs::temp_directory_path() / "rampart-resources-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _base = pattern;
        _root = _base / "root";
        _outside = _base / "outside";

        WriteFile(_root / "Configs/GameConfig.json", R"({"Lives": 5, "Retired": true})");
        WriteFile(_root / "Configs/Broken.json", "{\"Lives\": 5,\n \"Title\": }");
        WriteFile(_root / "Configs/WrongType.json", R"({"Lives": "five"})");
        // A folder with the name of an asset, to tell "exists" from "can be read as a file".
        fs::create_directories(_root / "Configs/Folder.json");
        WriteFile(_outside / "Secret.json", R"({"Lives": 99})");
        // One link leads out as a folder and one as a file. The third has a relative target, which
        // resolves next to the link itself and so stays inside.
        fs::create_directory_symlink(_outside, _root / "Linked");
        fs::create_symlink(_outside / "Secret.json", _root / "Configs/Escape.json");
        fs::create_symlink("GameConfig.json", _root / "Configs/Alias.json");

        Resources::SetRoot(_root);
    }

    void TearDown() override {
        // The root and the registered assets are static and would carry over into the next test.
        Resources::SetRoot({});
        Resources::ClearRegistered();
        fs::remove_all(_base);
    }

    fs::path _base;
    fs::path _root;
    fs::path _outside;
};

TEST_F(ResourcesTest, LoadsAJsonAssetByPathWithoutExtension) {
    std::optional<GameConfig> config = Resources::LoadJson<GameConfig>("Configs/GameConfig");

    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->Lives, 5);
    EXPECT_EQ(config->Title, "Untitled");
}

TEST_F(ResourcesTest, PathsThatStayInsideTheFolderLoad) {
    // The dots, the doubled slash and the link all end up at the same file inside the root.
    for (const char* path : {"Configs/../Configs/GameConfig", "./Configs//GameConfig", "Configs/Alias"}) {
        std::optional<GameConfig> config = Resources::LoadJson<GameConfig>(path);
        ASSERT_TRUE(config.has_value()) << path;
        EXPECT_EQ(config->Lives, 5) << path;
    }
}

TEST_F(ResourcesTest, AMissingAssetIsAnEmptyResultAndNoError) {
    LogCapture log;

    EXPECT_FALSE(Resources::LoadJson<GameConfig>("Configs/Nope").has_value());
    EXPECT_FALSE(Resources::LoadJson<GameConfig>("Nowhere/GameConfig").has_value());
    // Uses a file as if it were a folder, which counts as missing like the other two.
    EXPECT_FALSE(Resources::LoadJson<GameConfig>("Configs/GameConfig.json/Deeper").has_value());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ResourcesTest, ABrokenAssetThrowsAnErrorNamingTheFile) {
    // The messages are compared as prefixes, because the text after "syntax error: " is left open
    // here.
    const std::pair<const char*, const char*> assets[] = {
        {"Configs/Broken", "Configs/Broken.json: line 2, column 11: syntax error: "},
        {"Configs/WrongType", "Configs/WrongType.json: field 'Lives': expected an integer, found a string"},
        {"Configs/Folder", "Configs/Folder.json: is a folder, not a file"},
    };
    for (const auto& [path, message] : assets) {
        try {
            Resources::LoadJson<GameConfig>(path);
            // Without this, an asset that loaded without complaint would let the test pass.
            ADD_FAILURE() << path << " loaded";
        } catch (const JsonError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
        }
    }
}

TEST_F(ResourcesTest, PathsThatWouldLeaveTheFolderAreRefused) {
    struct BadPath {
        std::string Path;
        const char* Reason;
    };
    // Climbing is judged step by step: "Configs/../../outside" goes to depth 1, then 0, then -1.
    // The row with the NUL gives its length, 18 + 1 + 21 = 40 bytes, since a plain literal would
    // end at the NUL and name a valid asset. The last two rows never climb in their text and leave
    // only through links.
    const BadPath paths[] = {
        {"", "the path is empty"},
        {(_outside / "Secret").string(), "the path is absolute"},
        {"../outside/Secret", "climbs out of the resource folder"},
        {"Configs/../../outside/Secret", "climbs out of the resource folder"},
        {"Configs/./../Configs/../../outside/Secret", "climbs out of the resource folder"},
        {"..", "climbs out of the resource folder"},
        {std::string("Configs/GameConfig\0/../../outside/Secret", 40), "holds a NUL byte"},
        {"..\\outside\\Secret", "holds a backslash"},
        {"Linked/Secret", "outside the resource folder"},
        {"Configs/Escape", "outside the resource folder"},
    };
    for (const BadPath& bad : paths) {
        LogCapture log;
        std::optional<GameConfig> config;
        // A refused path must not throw, unlike a broken asset. The logged error checked below is
        // what sets it apart from a missing one.
        EXPECT_NO_THROW(config = Resources::LoadJson<GameConfig>(bad.Path)) << bad.Path;
        EXPECT_FALSE(config.has_value()) << bad.Path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "refused the path")) << bad.Path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, bad.Reason)) << bad.Path;
    }
}

TEST_F(ResourcesTest, ARefusedPathIsLoggedPrintably) {
    LogCapture log;

    // The length of 9 counts the NUL and the line break: 3 + 1 + 4 + 1. Both must come out as
    // escapes, so that the message stays readable and on one line.
    Resources::LoadJson<GameConfig>(std::string_view("Bad\0Path\n", 9));

    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Bad\\x00Path\\x0a'"));
}

// Puts RAMPART_RESOURCES back as it found it, even when a check fails half way.
class EnvironmentGuard {
public:
    EnvironmentGuard() {
        if (const char* value = std::getenv(Name)) {
            // Copied into a string, because a later setenv may invalidate the pointer that getenv
            // returned.
            _saved = value;
        }
    }
    ~EnvironmentGuard() {
        if (_saved) {
            setenv(Name, _saved->c_str(), 1);
        } else {
            // A variable that was not set is removed again, since one set to an empty text would
            // be a different state.
            unsetenv(Name);
        }
    }
    // A copy would restore the variable a second time, at some other moment.
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

    static constexpr const char* Name = "RAMPART_RESOURCES";

private:
    std::optional<std::string> _saved;
};

TEST_F(ResourcesTest, TheRootComesFromSetRootThenTheEnvironment) {
    EnvironmentGuard guard;
    fs::path other = _base / "other";
    WriteFile(other / "Configs/GameConfig.json", R"({"Lives": 8})");

    setenv(EnvironmentGuard::Name, other.c_str(), 1);
    EXPECT_EQ(Resources::Root(), _root) << "SetRoot wins over the environment";
    // An empty path takes back the choice made in SetUp, so the environment is asked next.
    Resources::SetRoot({});
    EXPECT_EQ(Resources::Root(), other);
    std::optional<GameConfig> config = Resources::LoadJson<GameConfig>("Configs/GameConfig");
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->Lives, 8);

    unsetenv(EnvironmentGuard::Name);
    // The variable was removed after Root had already returned its value, so this also shows that
    // the answer is not remembered between calls.
    EXPECT_NE(Resources::Root(), other);
    EXPECT_FALSE(Resources::Root().empty()) << "the build's folder is the last resort";
}

TEST_F(ResourcesTest, AMissingRootIsLoggedAndLoadsNothing) {
    // Setting a root that does not exist is accepted here; the error is expected from the load.
    Resources::SetRoot(_base / "absent");
    LogCapture log;

    EXPECT_FALSE(Resources::LoadJson<GameConfig>("Configs/GameConfig").has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot open the resource folder"));
}

TEST_F(ResourcesTest, RegisteredAssetsLoadOnlyAsTheTypeTheyWereRegisteredAs) {
    auto icon = std::make_shared<Sprite>();
    auto animated = std::make_shared<AnimatedSprite>();
    Resources::Register<Sprite>("UI/Icon", icon);
    Resources::Register<AnimatedSprite>("UI/Spinner", animated);
    LogCapture log;

    EXPECT_EQ(Resources::Load<Sprite>("UI/Icon"), icon);
    EXPECT_EQ(Resources::Load<Material>("UI/Icon"), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("UI/Spinner"), nullptr);
    EXPECT_EQ(Resources::Load<AnimatedSprite>("UI/Spinner"), animated);
    EXPECT_EQ(Resources::Load<Sprite>("UI/Other"), nullptr);
    // The two are Material for the icon and Sprite for the spinner. The path nobody registered
    // gives null without a warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << "each load of the wrong type says so";

    auto replacement = std::make_shared<Material>();
    // Registering a path again replaces both the asset and its type, so the old type no longer
    // finds anything there.
    Resources::Register<Material>("UI/Icon", replacement);
    EXPECT_EQ(Resources::Load<Material>("UI/Icon"), replacement);
    EXPECT_EQ(Resources::Load<Sprite>("UI/Icon"), nullptr);

    Resources::ClearRegistered();
    EXPECT_EQ(Resources::Load<Material>("UI/Icon"), nullptr);
}

TEST_F(ResourcesTest, BadRegistrationsAreRefusedAndKeepWhatWasThere) {
    auto icon = std::make_shared<Sprite>();
    Resources::Register<Sprite>("UI/Icon", icon);
    // Wrapped in functions so that each attempt runs under its own log capture in the loop.
    const std::pair<std::function<void()>, const char*> attempts[] = {
        {[] { Resources::Register<Sprite>("UI/Icon", nullptr); },
         "refused to register 'UI/Icon': the asset is null"},
        {[] { Resources::Register<Sprite>("", std::make_shared<Sprite>()); },
         "refused to register '': the path is empty"},
        {[] { Resources::Register<Sprite>("../UI/Icon", std::make_shared<Sprite>()); },
         "refused to register '../UI/Icon': the path climbs out of the resource folder"},
    };
    Engine::ContractAbortSuspension refuseOnly;
    for (const auto& [attempt, message] : attempts) {
        SCOPED_TRACE(message);
        LogCapture log;
        attempt();
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, message));
        // Checked after each attempt, as the first one aims at the very path that is already
        // taken.
        EXPECT_EQ(Resources::Load<Sprite>("UI/Icon"), icon);
    }
}

} // namespace
