// The saved play and win counters: text in the classic form whatever the locale, and
// damaged text read as 0 without being overwritten.

#include "app/gamestate/PlayerStats.h"

#include "app/saving/SaveSystem.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/AppInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <memory>
#include <string>

namespace RampartTests {
namespace {

using Rampart::App::GameState::PlayerStats;
using Rampart::App::Saving::SaveSystem;

// A decimal comma and a thousands dot, as many of the players' phones have.
class CommaPunct : public std::numpunct<char> {
protected:
    // With this facet a stream would print 12345.25 as "12.345,25", which makes any use of the
    // global locale show up in the saved text.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class PlayerStatsTest : public ::testing::Test {
protected:
    // The members are already set up when this body runs and still alive in the destructor's, so
    // both resets happen with the in-memory store in place. SaveSystem is static and would
    // otherwise carry state from one test to the next.
    PlayerStatsTest() { SaveSystem::ResetForTests(); }
    ~PlayerStatsTest() override { SaveSystem::ResetForTests(); }

    // Declared before _prefs, which refers to the store and so must be destroyed first.
    std::unique_ptr<Engine::PrefsStore> _store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs _prefs{*_store};
    Engine::Services::ScopedVersionCode _version{1};
};

// A global locale with a decimal comma, for the life of the object.
class ScopedCommaLocale {
public:
    // std::locale::global returns the locale it replaces, which is kept for the destructor. The
    // new facet is owned by the locale built around it and needs no delete.
    ScopedCommaLocale()
        : _previous(std::locale::global(std::locale(std::locale::classic(), new CommaPunct))) {}
    ~ScopedCommaLocale() { std::locale::global(_previous); }

private:
    std::locale _previous;
};

TEST_F(PlayerStatsTest, AFreshStoreReadsZero) {
    EXPECT_EQ(PlayerStats::PlaysCount(), 0.0);
    EXPECT_EQ(PlayerStats::WinsCount(), 0.0);
}

TEST_F(PlayerStatsTest, CountersAreWrittenAndReadInTheClassicFormUnderACommaLocale) {
    ScopedCommaLocale comma;
    // 12345.25 tests two things at once: no grouping dot may be written, and the digits must all
    // survive, where a stream's default six would give 12345.3. Whole numbers are saved with no
    // decimal part, and negative values are accepted.
    const struct {
        double Value;
        const char* Text;
    } cases[] = {{1.0, "1"}, {1.5, "1.5"}, {12345.25, "12345.25"}, {0.0, "0"}, {-2.0, "-2"}};
    for (const auto& c : cases) {
        PlayerStats::SetPlaysCount(c.Value);
        PlayerStats::SetWinsCount(c.Value);
        EXPECT_EQ(Engine::PlayerPrefs::GetString("PlaysCount"), c.Text);
        EXPECT_EQ(Engine::PlayerPrefs::GetString("WinsCount"), c.Text);
        EXPECT_EQ(PlayerStats::PlaysCount(), c.Value);
        EXPECT_EQ(PlayerStats::WinsCount(), c.Value);
    }
    // A counter written by an earlier run reads the same whatever the locale now.
    Engine::PlayerPrefs::SetString("WinsCount", "3.25");
    EXPECT_EQ(PlayerStats::WinsCount(), 3.25);
}

TEST_F(PlayerStatsTest, TextThatIsNotANumberReadsAsZeroAndIsKeptUntilTheNextWrite) {
    // Text has to be a finite number from its first to its last character. "1,5" and "12abc" are
    // not read as 1 and 12, the leading space in " 4" is refused, "nan" and "inf" are no counts,
    // and "1e999" is too large for a double.
    for (const char* damaged : {"", "1,5", "abc", "12abc", " 4", "nan", "inf", "1e999"}) {
        Engine::PlayerPrefs::SetString("PlaysCount", damaged);
        // A new capture for each text, so a warning about an earlier one cannot satisfy the check.
        Engine::LogCapture log;
        EXPECT_EQ(PlayerStats::PlaysCount(), 0.0) << '"' << damaged << '"';
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "PlaysCount")) << '"' << damaged << '"';
        EXPECT_EQ(Engine::PlayerPrefs::GetString("PlaysCount"), damaged) << "reading does not repair it";
    }
    // The damaged text counts as 0, so the usual read, add one and write replaces it with "1".
    PlayerStats::SetPlaysCount(PlayerStats::PlaysCount() + 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("PlaysCount"), "1");
}

TEST_F(PlayerStatsTest, ACountThatCouldNotBeReadBackIsRefused) {
    PlayerStats::SetWinsCount(4);
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    // Written out, these would be texts the reader turns into 0, so the setter refuses them with
    // one error each and the saved 4 stays.
    PlayerStats::SetWinsCount(std::numeric_limits<double>::quiet_NaN());
    PlayerStats::SetWinsCount(std::numeric_limits<double>::infinity());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
    EXPECT_EQ(PlayerStats::WinsCount(), 4.0);
}

} // namespace
} // namespace RampartTests
