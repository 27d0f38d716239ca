// The template's saved values: number text in the classic form whatever the locale,
// damaged text, and attempts kept per level.

#include "app/template/GlobalParameters.h"

#include "app/saving/SaveSystem.h"
#include "app/template/LevelManager.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/AppInfo.h"

#include <gtest/gtest.h>

#include <locale>
#include <memory>
#include <string>

namespace RampartTests {
namespace {

using Rampart::App::Saving::SaveSystem;
using Rampart::App::Template::GlobalParameters;
using Rampart::App::Template::LevelManager;

// A locale facet that swaps the usual signs, so that 1234.5 would be written as "1.234,5" by code
// that follows the global locale. The grouping string holds the byte value 3, not the digit, and
// means groups of three.
class CommaPunct : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// Needs no scene or frame, only clean static state and preferences held in memory.
class GlobalParametersTest : public ::testing::Test {
protected:
    GlobalParametersTest() {
        SaveSystem::ResetForTests();
        LevelManager::ResetForTests();
    }
    ~GlobalParametersTest() override {
        LevelManager::ResetForTests();
        SaveSystem::ResetForTests();
    }

    std::unique_ptr<Engine::PrefsStore> _store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs _prefs{*_store};
    Engine::Services::ScopedVersionCode _version{1};
};

TEST_F(GlobalParametersTest, TheLevelNumberIsClassicTextUnderAnyLocale) {
    EXPECT_EQ(GlobalParameters::DoubleLevelNumber(), 1.0) << "absent reads as 1";
    // The locale takes ownership of the facet, so nothing deletes it here. The global locale
    // affects the whole process.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    GlobalParameters::SetDoubleLevelNumber(1234.5);
    const std::string saved = SaveSystem::Load(GlobalParameters::DoubleLevelNumberKey, "");
    const double read = GlobalParameters::DoubleLevelNumber();
    // The old locale returns before any check, after both the write and the read have run under
    // the comma locale.
    std::locale::global(previous);
    EXPECT_EQ(saved, "1234.5");
    EXPECT_EQ(read, 1234.5);
}

TEST_F(GlobalParametersTest, ALevelNumberThatIsNotANumberReadsAsOne) {
    Engine::LogCapture log;
    // "nan" is the subtle one: standard parsers accept it as a number, but it must still fall back
    // to 1.
    for (const char* text : {"", "abc", "1,5", "nan"}) {
        SaveSystem::Save(GlobalParameters::DoubleLevelNumberKey, text);
        EXPECT_EQ(GlobalParameters::DoubleLevelNumber(), 1.0) << text;
    }
}

TEST_F(GlobalParametersTest, AttemptsAreCountedOnTheCurrentLevelsOwnKey) {
    LevelManager::SetCurrentLevelIndex(3);
    GlobalParameters::SetAttemptCount(GlobalParameters::AttemptCount() + 1);
    GlobalParameters::SetAttemptCount(GlobalParameters::AttemptCount() + 1);
    // Level 1 starts from its own zero and not from the 2 of level 3, so one attempt gives 1
    // there.
    LevelManager::SetCurrentLevelIndex(1);
    GlobalParameters::SetAttemptCount(GlobalParameters::AttemptCount() + 1);
    EXPECT_EQ(SaveSystem::Load("ATTEMPT_COUNT_3", 0), 2);
    EXPECT_EQ(SaveSystem::Load("ATTEMPT_COUNT_1", 0), 1);
}

} // namespace
} // namespace RampartTests
