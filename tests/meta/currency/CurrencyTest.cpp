// Currency counts: the saved kind never drops below 0, the limited kind stops at its
// ceiling, the in-fight kind lives in memory; every write announces new minus old, and
// adding near the int limits stops there instead of wrapping round into a write of 0.

#include "meta/currency/Currency.h"

#include "app/saving/SaveSystem.h"
#include "meta/currency/LimitedCurrency.h"
#include "meta/currency/RuntimeCurrency.h"
#include "tests/meta/currency/CurrencyTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace RampartTests {
namespace {

using namespace Corvane::Rampart::Core::Meta::Economic::Currencies;
using Rampart::App::Saving::SaveSystem;

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

// Each test gets a new fixture, and with it an empty in-memory save store, so tests can reuse
// names such as "Money" without seeing each other's counts.
class CurrencyTest : public CurrencyFixture {};

TEST_F(CurrencyTest, AFreshStoreReadsTheStartCountAndASavedCountWinsOverALaterStartCount) {
    Currency money("Money");
    money.StartCount = 150;
    EXPECT_EQ(money.PrefsKey(), "Currency.Money");
    EXPECT_EQ(money.Count(), 150);
    // Reading the start count must not save it. This check has to come before the first SetCount,
    // which creates the key.
    EXPECT_FALSE(SaveSystem::HasKey("Currency.Money"));

    money.SetCount(40);
    // From here the saved 40 and the start count differ, so the next read shows which of the two
    // wins.
    money.StartCount = 999;
    EXPECT_EQ(money.Count(), 40);
    EXPECT_EQ(SaveSystem::Load<int>("Currency.Money", -1), 40);
}

TEST_F(CurrencyTest, WritesClampBySavedKindAndAnnounceNewMinusOld) {
    struct Case {
        const char* Name;
        int MaxCount; // below 0 in a case of the plain kind means "no ceiling"
        bool Limited;
        int Held;
        int Written;
        int Stored;
        int Difference;
    };
    // The difference is taken after clamping: 150 written over 30 with a ceiling of 100 stores 100
    // and announces 70, not 120. With a ceiling of -10 the floor wins over the ceiling, so 50
    // written over 5 stores 0 and announces -5.
    const Case cases[] = {
        {"a negative write stores 0", 0, false, 20, -5, 0, -20},
        {"writing the held count announces 0", 0, false, 20, 20, 20, 0},
        {"the largest int is kept", 0, false, 0, IntMax, IntMax, IntMax},
        {"the smallest int stores 0", 0, false, 7, IntMin, 0, -7},
        {"above the ceiling stores the ceiling", 100, true, 30, 150, 100, 70},
        {"below the ceiling stores the value", 100, true, 30, 60, 60, 30},
        {"a negative write of a limited one stores 0", 100, true, 30, -1, 0, -30},
        {"a negative ceiling stores 0", -10, true, 5, 50, 0, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::unique_ptr<Currency> currency;
        if (c.Limited) {
            // MaxCount is set while the concrete type is still at hand. After the move the test
            // writes through a Currency pointer, so the ceiling holds only if the write dispatches
            // to the limited kind.
            auto limited = std::make_unique<LimitedCurrency>("Case");
            limited->MaxCount = c.MaxCount;
            currency = std::move(limited);
        } else {
            currency = std::make_unique<Currency>("Case");
        }
        // The held count goes straight into the store under the currency's key, so it passes
        // through no clamp and raises no announcement. It also overwrites what the previous case
        // left there.
        SaveSystem::Save<int>("Currency.Case", c.Held);
        ChangeRecorder recorder(*currency);
        currency->SetCount(c.Written);
        EXPECT_EQ(SaveSystem::Load<int>("Currency.Case", -1), c.Stored);
        EXPECT_EQ(currency->Count(), c.Stored);
        // Comparing with a one-element list checks the value and also that one write announces
        // exactly once, even when the difference is 0.
        EXPECT_EQ(recorder.Changes, std::vector<int>{c.Difference});
    }
}

TEST_F(CurrencyTest, AHandlerReadsTheNewCountInsideTheWrite) {
    Currency gems("Gems");
    int seen = -1;
    // The handler ignores the difference and reads the count back. It sees 12 only if the write
    // stores before it announces; -1 would mean that it never ran.
    const int id = gems.CountChanged.Subscribe([&](int) { seen = gems.Count(); });
    gems.SetCount(12);
    gems.CountChanged.Unsubscribe(id);
    EXPECT_EQ(seen, 12);
}

TEST_F(CurrencyTest, TwoAssetsOfOneNameShareOneCount) {
    Currency first("Money");
    Currency second("Money");
    first.SetCount(77);
    // Nothing was written through the second object. It reads 77 because both names lead to the
    // same saved key.
    EXPECT_EQ(second.Count(), 77);
}

// The saved count of a player near the int limit must never wrap round into a negative
// sum, which the write would then store as 0.
TEST_F(CurrencyTest, AddingSaturatesAtTheIntLimitAndAtZeroWithOneAnnouncement) {
    struct Case {
        const char* Name;
        int Held;
        int Amount;
        int Stored;
        int Difference;
    };
    // IntMax - 5 plus 10 would overflow, so it stops at IntMax and announces the 5 really gained.
    // 5 plus IntMin still fits an int, and the floor then makes it 0, a difference of -5.
    const Case cases[] = {
        {"a plain gain", 10, 5, 15, 5},
        {"a gain past the largest int stops there", IntMax - 5, 10, IntMax, 5},
        {"the largest gain on the largest count", IntMax, IntMax, IntMax, 0},
        {"a loss past 0 stops at 0", 5, -10, 0, -5},
        {"the largest loss", 5, IntMin, 0, -5},
        {"nothing added still announces 0", 8, 0, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Currency money("Money");
        // The held count is set before the recorder subscribes, so only the announcement of Add is
        // recorded.
        money.SetCount(c.Held);
        ChangeRecorder recorder(money);
        money.Add(c.Amount);
        EXPECT_EQ(money.Count(), c.Stored);
        EXPECT_EQ(recorder.Changes, std::vector<int>{c.Difference});
    }
}

TEST_F(CurrencyTest, AddingToALimitedCurrencyStopsAtItsCeiling) {
    LimitedCurrency energy("Energy");
    energy.MaxCount = 100;
    energy.SetCount(90);
    // 90 + IntMax does not fit an int. A wrapped, negative sum would end as 0, so reaching 100
    // shows that the sum is held before the ceiling applies.
    energy.Add(IntMax);
    EXPECT_EQ(energy.Count(), 100);
}

TEST_F(CurrencyTest, AnInFightCurrencyLivesInMemoryTakesNegativeValuesAndIsNeverSaved) {
    RuntimeCurrency fightMoney("FightMoney");
    fightMoney.StartCount = 25;
    EXPECT_EQ(fightMoney.Count(), 25);
    fightMoney.StartCount = 40;
    EXPECT_EQ(fightMoney.Count(), 25) << "the first read fixed the count for the run";

    ChangeRecorder recorder(fightMoney);
    fightMoney.SetCount(-3);
    EXPECT_EQ(fightMoney.Count(), -3);
    fightMoney.Add(IntMin);
    EXPECT_EQ(fightMoney.Count(), IntMin);
    fightMoney.SetCount(IntMax);
    // The steps are 25 to -3 (-28), -3 to IntMin (IntMin + 3), and IntMin to IntMax, whose true
    // difference is about twice IntMax and is announced as IntMax.
    EXPECT_EQ(recorder.Changes, (std::vector<int>{-28, IntMin + 3, IntMax}))
        << "a difference too large for an int is held to the int range";
    EXPECT_TRUE(CurrencyKeys().empty());
}

TEST_F(CurrencyTest, AnInFightCurrencyWrittenBeforeItsFirstReadAnnouncesFromItsStartCount) {
    RuntimeCurrency fightMoney("FightMoney");
    fightMoney.StartCount = 10;
    ChangeRecorder recorder(fightMoney);
    // No Count() call may come before this write, since a read would fix the start count first.
    // The write itself has to begin from 10, giving 4 - 10 = -6.
    fightMoney.SetCount(4);
    EXPECT_EQ(recorder.Changes, std::vector<int>{-6});
}

} // namespace
} // namespace RampartTests
