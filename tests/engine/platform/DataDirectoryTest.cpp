/*
 * Checks which directory DataDirectory chooses for the game's data and whether it can be created.
 * The parameterised fixture sets XDG_DATA_HOME and HOME as a case asks, compares the path from
 * Locate with the expected winner, then has TryPrepare create it. Two plain tests add a relative
 * override and targets that cannot become directories. Environment variables belong to the whole
 * process, so the fixture records both before a case changes them and puts them back afterwards.
 */
#include "engine/platform/DataDirectory.h"

#include "tests/engine/platform/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Testing::TempDirectory;

// Puts an environment variable back as it was when the test started.
class SavedVariable {
public:
    // Copies the text, because the pointer from getenv may stop being valid once setenv runs. A
    // variable that is not set leaves _value without a string, which differs from one set to "".
    explicit SavedVariable(const char* name) : _name(name) {
        if (const char* value = std::getenv(name)) {
            _value = value;
        }
    }
    // A variable that was not set has to be removed again; setting it to "" would leave a
    // different environment for later tests.
    ~SavedVariable() {
        if (_value) {
            setenv(_name, _value->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }
    SavedVariable(const SavedVariable&) = delete;
    SavedVariable& operator=(const SavedVariable&) = delete;

private:
    // Just the pointer is kept, so the name must outlive this object; the fixture passes string
    // literals.
    const char* _name;
    std::optional<std::string> _value;
};

// Unset, Empty and Relative are separate states because each must make the lookup pass over
// XDG_DATA_HOME in its own right.
enum class Variable { Unset, Empty, Relative, Absolute };
enum class Winner { Override, Xdg, Home, None };

struct PrecedenceCase {
    const char* Name;
    bool GiveOverride;
    Variable Xdg;
    Variable Home;
    Winner Expected;
};

void PrintTo(const PrecedenceCase& test, std::ostream* out) {
    *out << test.Name;
}

class DataDirectoryTest : public ::testing::TestWithParam<PrecedenceCase> {
protected:
    void Assign(const char* name, Variable value, const fs::path& absolute) {
        switch (value) {
        case Variable::Unset:
            unsetenv(name);
            break;
        case Variable::Empty:
            setenv(name, "", 1);
            break;
        case Variable::Relative:
            setenv(name, "relative/dir", 1);
            break;
        case Variable::Absolute:
            setenv(name, absolute.c_str(), 1);
            break;
        }
    }

    // Both variables are recorded while the fixture is built, before the test body calls Assign.
    SavedVariable _savedXdg{"XDG_DATA_HOME"};
    SavedVariable _savedHome{"HOME"};
    TempDirectory _temp;
};

TEST_P(DataDirectoryTest, PicksTheFirstSourceThatAppliesAndCreatesIt) {
    const PrecedenceCase& test = GetParam();
    // Neither of the two levels exists yet, so TryPrepare has to create the parent as well.
    fs::path overrideDirectory = _temp.Path() / "custom" / "nested";
    Assign("XDG_DATA_HOME", test.Xdg, _temp.Path() / "xdg");
    Assign("HOME", test.Home, _temp.Path() / "home");
    // An empty path means that no override was given.
    fs::path given = test.GiveOverride ? overrideDirectory : fs::path{};

    // Stays empty for Winner::None, which is what Locate must then return.
    fs::path expected;
    switch (test.Expected) {
    case Winner::Override:
        expected = overrideDirectory;
        break;
    case Winner::Xdg:
        expected = _temp.Path() / "xdg" / "rampart";
        break;
    case Winner::Home:
        expected = _temp.Path() / "home" / ".local" / "share" / "rampart";
        break;
    case Winner::None:
        break;
    }

    EXPECT_EQ(DataDirectory::Locate(given), expected);
    // A marker value: a failed TryPrepare must leave the caller's path as it was.
    fs::path directory = "untouched";
    std::string error;
    bool prepared = DataDirectory::TryPrepare(given, directory, error);
    if (test.Expected == Winner::None) {
        EXPECT_FALSE(prepared);
        EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
        EXPECT_EQ(directory, "untouched");
        return;
    }
    ASSERT_TRUE(prepared) << error;
    EXPECT_EQ(directory, expected);
    EXPECT_TRUE(fs::is_directory(expected));
    // A second run finds it already there.
    EXPECT_TRUE(DataDirectory::TryPrepare(given, directory, error)) << error;
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Precedence, DataDirectoryTest,
    ::testing::Values(
        PrecedenceCase{"OverrideBeatsBoth", true, Variable::Absolute, Variable::Absolute, Winner::Override},
        PrecedenceCase{"OverrideAlone", true, Variable::Unset, Variable::Unset, Winner::Override},
        PrecedenceCase{"XdgBeatsHome", false, Variable::Absolute, Variable::Absolute, Winner::Xdg},
        PrecedenceCase{"HomeWhenXdgUnset", false, Variable::Unset, Variable::Absolute, Winner::Home},
        PrecedenceCase{"HomeWhenXdgEmpty", false, Variable::Empty, Variable::Absolute, Winner::Home},
        PrecedenceCase{"HomeWhenXdgRelative", false, Variable::Relative, Variable::Absolute, Winner::Home},
        PrecedenceCase{"NoneWithoutXdgOrHome", false, Variable::Unset, Variable::Unset, Winner::None},
        PrecedenceCase{"NoneWithRelativeHome", false, Variable::Relative, Variable::Relative, Winner::None}),
    [](const ::testing::TestParamInfo<PrecedenceCase>& testInfo) { return testInfo.param.Name; });

TEST(DataDirectoryLocateTest, RelativeOverrideIsAnchoredAtTheWorkingDirectory) {
    EXPECT_EQ(DataDirectory::Locate("saves/./mine"), fs::current_path() / "saves" / "mine");
}

TEST(DataDirectoryPrepareTest, ReportsADirectoryItCannotCreate) {
    TempDirectory temp;
    fs::path file = temp.Path() / "occupied";
    std::ofstream(file) << "a file, not a directory";

    // Two ways to fail: the target itself is a regular file, or its parent is one.
    for (const fs::path& target : {file, file / "below"}) {
        fs::path directory;
        std::string error;
        EXPECT_FALSE(DataDirectory::TryPrepare(target, directory, error)) << target;
        EXPECT_NE(error.find(target.string()), std::string::npos) << error;
        EXPECT_TRUE(directory.empty());
    }
}

} // namespace
} // namespace Engine
