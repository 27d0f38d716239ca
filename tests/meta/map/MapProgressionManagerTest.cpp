// The progression map's model: the first start, buying districts and buildings, the
// prices, the income per period up to its cap (also over a long absence and a clock set
// back), the claim, and settings the map cannot work with.

#include "app/analytics/AnalyticEvent.h"
#include "core/events/EventDisposal.h"
#include "core/events/EventManager.h"
#include "engine/log/Log.h"
#include "tests/meta/map/MapTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace RampartTests {
namespace {

using namespace std::chrono_literals;
using Rampart::App::Session::LastSessionHandler;

// Drives the manager through purchases, waits and claims, and reads the outcome from its getters,
// its events, the player's balances and the log. Amounts can be worked out by hand: income counts
// in periods of 10 s and stops at ten minutes' worth. Tests that run a table share one fixture, so
// later cases call ForgetSaves and then Restart, which keeps purchases of the case before from
// carrying over. Buildings of district 1 have no number until that district is bought, which is
// why those tests call OpenMarket first.
class MapProgressionManagerTest : public MapFixture {
protected:
    // The manager keeps its income date in ticks, so the clock's time is converted the same way
    // before the two are compared.
    std::int64_t NowTicks() const { return LastSessionHandler::ToTicks(clock.UtcNow()); }

    // The numbers in slot order, with -1 for a building that has none yet.
    std::vector<int> Numbers(int district) const {
        std::vector<int> numbers;
        for (const Map::BuildingData& building : manager->GetDistrictData(district)->BuildingDatas) {
            numbers.push_back(building.Index);
        }
        return numbers;
    }

    // Pays exactly the price of 5, so no stars are left over. It needs a map where district 1 is
    // still unbought, as a second purchase is refused and the ASSERT would fail.
    void OpenMarket() {
        SetCount(MapCurrency::Stars, 5);
        ASSERT_TRUE(manager->TryBuyDistrict(1));
    }
};

// Numbers are handed out when a district is bought, not by position on the map: the three
// buildings of district 0 take 0 to 2 at the start, and the others stay at -1.
TEST_F(MapProgressionManagerTest, AFirstStartOwnsDistrictZeroWithItsBuildingsNumberedAndTheIncomeDateNow) {
    Start();

    EXPECT_EQ(manager->GetCountOfBoughtDistricts(), 1);
    EXPECT_EQ(manager->GetCountOfBoughtBuildings(), 0);
    EXPECT_EQ(Numbers(0), (std::vector{0, 1, 2}));
    EXPECT_EQ(Numbers(1), (std::vector{-1, -1})) << "a district not bought has no numbers";
    EXPECT_EQ(
        (std::vector{manager->GetDistrictState(0), manager->GetDistrictState(1),
                     manager->GetDistrictState(2)}),
        (std::vector{Map::DistrictState::Opened, Map::DistrictState::CanOpen, Map::DistrictState::Closed}));
    EXPECT_EQ(manager->Data().LastClaimedRewardDateInTicks, NowTicks());
    // The price of district 1, the next one that can open; once it is bought the value moves on to
    // 9, the price of district 2.
    EXPECT_EQ(manager->Data().MinPriceForDistrict, 5);
    EXPECT_EQ(manager->LastOpenedDistrict(), 0);
}

TEST_F(MapProgressionManagerTest, ADistrictOpensWithStarsOnceALinkedDistrictIsBought) {
    Start();
    Tq::EventManager::Events::Dispose::EventDisposal disposal;
    int analytics = 0;
    Tq::EventManager::EventManager::Add(AnalyticEvent::DistrictBought, [&analytics] {
        ++analytics;
    }).AddTo(disposal);
    int bought = 0;
    manager->DistrictBought.Subscribe([&bought] { ++bought; });

    // Far more than any price here, so only the missing link can be the reason for the refusal.
    SetCount(MapCurrency::Stars, 100);
    EXPECT_FALSE(manager->TryBuyDistrict(2)) << "no district linked to it is bought";
    SetCount(MapCurrency::Stars, 4);
    EXPECT_FALSE(manager->TryBuyDistrict(1)) << "4 stars do not cover 5";
    // A refused purchase must take nothing and leave the count of districts as it was.
    EXPECT_EQ(Count(MapCurrency::Stars), 4);
    EXPECT_EQ(manager->GetCountOfBoughtDistricts(), 1);

    SetCount(MapCurrency::Stars, 7);
    EXPECT_TRUE(manager->TryBuyDistrict(1));

    EXPECT_EQ(Count(MapCurrency::Stars), 2);
    // Numbering goes on from the 0 to 2 that district 0 already uses.
    EXPECT_EQ(Numbers(1), (std::vector{3, 4}));
    EXPECT_EQ(manager->LastOpenedDistrict(), 1);
    // Buying a district must also refresh its neighbours. Both the computed state and the one held
    // in the district's data are checked, because the data is what gets saved.
    EXPECT_EQ(manager->GetDistrictState(2), Map::DistrictState::CanOpen);
    EXPECT_EQ(manager->GetDistrictData(2)->State, Map::DistrictState::CanOpen);
    EXPECT_EQ(manager->Data().MinPriceForDistrict, 9);
    EXPECT_FALSE(manager->CanOpenDistrict()) << "2 stars do not cover the docks";
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(analytics, 1);
    EXPECT_FALSE(manager->TryBuyDistrict(1)) << "bought already";
    EXPECT_EQ(Count(MapCurrency::Stars), 2);
    EXPECT_EQ(bought, 1);
    // The handler was added through the static EventManager and holds a reference to the local
    // counter, so it is removed before the counter goes out of scope.
    disposal.Dispose();
}

// Each refusal is set up to have a single cause: first one coin too few in a bought district, then
// plenty of gems for a building whose district is not bought.
TEST_F(MapProgressionManagerTest, ABuildingIsBoughtOnlyInABoughtDistrictAndOnlyWhenPaid) {
    Start();
    int bought = 0;
    int capsChanged = 0;
    manager->BuildingBought.Subscribe([&bought] { ++bought; });
    manager->MaxCurrencyChanged.Subscribe([&capsChanged] { ++capsChanged; });

    SetCount(MapCurrency::Money, 99);
    EXPECT_FALSE(manager->TryBuyBuilding(0, 0)) << "99 money do not cover 100";
    SetCount(MapCurrency::Gems, 100);
    EXPECT_FALSE(manager->TryBuyBuilding(1, 1)) << "the market is not bought";
    EXPECT_EQ(Count(MapCurrency::Gems), 100);

    SetCount(MapCurrency::Money, 130);
    EXPECT_TRUE(manager->TryBuyBuilding(0, 0));
    EXPECT_EQ(Count(MapCurrency::Money), 30);
    EXPECT_FALSE(manager->TryBuyBuilding(0, 0)) << "bought already";
    EXPECT_EQ(Count(MapCurrency::Money), 30);
    // One successful purchase raises each event once, and the three refused ones raise neither.
    EXPECT_EQ((std::pair{bought, capsChanged}), (std::pair{1, 1}));
    // Ten minutes of the building's 12 a minute.
    EXPECT_EQ(manager->GetMaxAmount(MapCurrency::Money), 120);
}

// The rank comes from the building's number among those of the same currency, so a price is 100 +
// 50 x rank in whatever order the player buys. In the order 3, 2, 1, 0 the first purchase is (1,
// 0), which costs 250 although no money building has been bought before it.
TEST_F(MapProgressionManagerTest, APriceFollowsTheBuildingsRankAmongItsCurrencyWhateverWasBoughtBefore) {
    // (district, slot) of the four money buildings and their prices by rank.
    const std::vector<std::pair<int, int>> buildings{{0, 0}, {0, 1}, {0, 2}, {1, 0}};
    const std::vector<int> prices{100, 150, 200, 250};
    const std::vector<std::vector<int>> orders{{0, 1, 2, 3}, {3, 2, 1, 0}, {2, 0, 3, 1}};
    for (const std::vector<int>& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        if (manager != nullptr) {
            ForgetSaves();
            Restart();
        } else {
            Start();
        }
        OpenMarket();
        for (int which : order) {
            const auto [district, slot] = buildings[static_cast<std::size_t>(which)];
            const auto cost = manager->GetBuildingCost(district, slot);
            ASSERT_TRUE(cost.has_value());
            EXPECT_EQ(cost->Cost, prices[static_cast<std::size_t>(which)]);
            // Refilled before each purchase, so the price paid can be read off as the difference
            // from 1000.
            SetCount(MapCurrency::Money, 1000);
            ASSERT_TRUE(manager->TryBuyBuilding(district, slot));
            EXPECT_EQ(Count(MapCurrency::Money), 1000 - prices[static_cast<std::size_t>(which)]);
        }
        // This building has number 4 but is the first one priced in gems, so its rank is 0 and it
        // costs the starting price.
        const auto gems = manager->GetBuildingCost(1, 1);
        ASSERT_TRUE(gems.has_value());
        EXPECT_EQ(gems->Cost, 5) << "the first gems building, whatever money buildings came before";
        EXPECT_EQ(gems->Currency->Type, MapCurrency::Gems);
    }
}

// Only whole periods count: 25 s holds two of them, and 20 s at 12 a minute gives 4. The amount is
// worked out over all the periods together. Rounding 7 a minute down in each 10 s period would
// give 1 six times, so the minute would bring 6 instead of 7 and the second case 18 instead of 19.
TEST_F(MapProgressionManagerTest, IncomeIsCreditedInWholePeriods) {
    struct Case {
        const char* Name;
        std::vector<std::pair<int, int>> Bought;
        std::chrono::milliseconds Elapsed;
        int Money;
        int Gems;
    };
    // Money buildings 0 and 1 yield 12 and 7 a minute, 2 shows a buff, the market's
    // gems building (number 4 → the first reward again) yields money, not gems.
    const Case cases[] = {
        {"two periods of 12 a minute", {{0, 0}}, 25s, 4, 0},
        {"one minute of 12 and 7", {{0, 0}, {0, 1}}, 60s, 19, 0},
        {"a buff yields nothing", {{0, 2}}, 60s, 0, 0},
        {"the reward follows the number", {{1, 1}}, 60s, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (manager != nullptr) {
            ForgetSaves();
            Restart();
        } else {
            Start();
        }
        OpenMarket();
        for (const auto& [district, slot] : c.Bought) {
            Buy(district, slot);
        }
        Wait(c.Elapsed);
        EXPECT_EQ(manager->GetCollectedAmount(MapCurrency::Money), c.Money);
        EXPECT_EQ(manager->GetCollectedAmount(MapCurrency::Gems), c.Gems);
    }
}

// The income date may move only by the periods that were credited. After the 15 s wait one period
// is paid and 5 s remain, so another 5 s completes the next one; moving the date to the current
// time would lose that remainder at each calculation.
TEST_F(MapProgressionManagerTest, NothingIsCreditedBeforeAFullPeriodAndTheShortPartWaitsForTheNext) {
    Start();
    Buy(0, 0);
    const std::int64_t date = manager->Data().LastClaimedRewardDateInTicks;
    int generated = 0;
    manager->CurrencyGenerated.Subscribe([&generated](int, int, MapCurrency, int) { ++generated; });

    Wait(9900ms);
    EXPECT_EQ(manager->GetCollectedAmount(MapCurrency::Money), 0);
    EXPECT_EQ(generated, 0);
    EXPECT_EQ(manager->Data().LastClaimedRewardDateInTicks, date) << "the 9.9 s are not dropped";

    Wait(100ms);
    EXPECT_EQ(manager->GetCollectedAmount(MapCurrency::Money), 2);
    // The event is raised when something is credited, so the calculation that came too early did
    // not count.
    EXPECT_EQ(generated, 1);

    Wait(15s);
    EXPECT_EQ(manager->GetCollectedAmount(MapCurrency::Money), 4);
    Wait(5s);
    EXPECT_EQ(manager->GetCollectedAmount(MapCurrency::Money), 6) << "the 5 s left over count again";
}

// The cap is 10 x (12 + 7) = 190. The second absence, 200 years, is about 6.3 billion seconds,
// more than a 32-bit int holds, so the elapsed time has to stay in a wider type until the cap is
// applied.
TEST_F(MapProgressionManagerTest, ALongAbsenceFillsTheCapAndNoMore) {
    Start();
    Buy(0, 0);
    Buy(0, 1);
    ASSERT_EQ(manager->GetMaxAmount(MapCurrency::Money), 190);

    for (const std::chrono::hours away : {std::chrono::hours{24 * 30}, std::chrono::hours{24 * 365 * 200}}) {
        SCOPED_TRACE(away.count());
        Wait(away);
        EXPECT_EQ(manager->GetCollectedAmount(MapCurrency::Money), 190);
        // The date moves to now although most of the time away paid nothing; otherwise the surplus
        // would fill the cap again right after a claim.
        EXPECT_EQ(manager->Data().LastClaimedRewardDateInTicks, NowTicks());
    }
    EXPECT_TRUE(manager->HasCollectedMoney());
}

// Without moving the date back to the new time, the player would earn nothing until the clock had
// caught up with the old date, three days later. The 20 collected before, 100 s at 12 a minute,
// must survive the correction.
TEST_F(MapProgressionManagerTest, AClockSetBackCreditsNothingKeepsWhatWasCollectedAndCountsFromTheNewTime) {
    Start();
    Buy(0, 0);
    Wait(100s);
    ASSERT_EQ(manager->GetCollectedAmount(MapCurrency::Money), 20);
    // Opened after the first wait, so the warning found below belongs to the clock being set back.
    Engine::LogCapture log;

    clock.Advance(-std::chrono::hours{24 * 3});
    manager->CalculateEarnedCurrency();

    EXPECT_EQ(manager->GetCollectedAmount(MapCurrency::Money), 20);
    EXPECT_EQ(manager->Data().LastClaimedRewardDateInTicks, NowTicks());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "before the last income"));
    Wait(10s);
    EXPECT_EQ(manager->GetCollectedAmount(MapCurrency::Money), 22);
}

// Twenty minutes would yield 240 money and 120 gems, but the caps hold them at 120 and 60. The
// multiplier applies to what the player is paid and not to the totals: with 2 the balance grows by
// 240 while the total gain still grows by 120.
TEST_F(MapProgressionManagerTest, TheClaimPaysEveryCollectedCurrencyAtOnceAndMovesItIntoTheTotals) {
    // Multiplier, then money and gems paid; the totals grow by what was collected.
    for (const int multiplier : {1, 2}) {
        SCOPED_TRACE(multiplier);
        if (manager != nullptr) {
            ForgetSaves();
            Restart();
        } else {
            Start();
        }
        OpenMarket();
        Buy(0, 0);
        Buy(1, 0); // number 3: 6 gems a minute
        Wait(20min);
        ASSERT_EQ(manager->GetCollectedAmount(MapCurrency::Money), 120);
        ASSERT_EQ(manager->GetCollectedAmount(MapCurrency::Gems), 60);
        // Emptied so that the balances after the claim are exactly what it paid.
        SetCount(MapCurrency::Money, 0);
        SetCount(MapCurrency::Gems, 0);

        const std::vector<Map::CurrencyContainer> paid = manager->ResetCollectedCurrency(multiplier);

        // The order is part of the check, and stars are absent because none were collected.
        EXPECT_EQ(paid, (std::vector<Map::CurrencyContainer>{{MapCurrency::Money, 120 * multiplier},
                                                             {MapCurrency::Gems, 60 * multiplier}}));
        EXPECT_EQ(Count(MapCurrency::Money), 120 * multiplier);
        EXPECT_EQ(Count(MapCurrency::Gems), 60 * multiplier);
        EXPECT_EQ(manager->GetTotalGainAmount(MapCurrency::Money), 120);
        EXPECT_EQ(manager->GetTotalGainAmount(MapCurrency::Gems), 60);
        EXPECT_FALSE(manager->HasCollectedMoney());
        EXPECT_TRUE(manager->ResetCollectedCurrency().empty()) << "a second claim has nothing to pay";
        EXPECT_EQ(Count(MapCurrency::Money), 120 * multiplier);
    }
}

TEST_F(MapProgressionManagerTest, CollectedStarsArePaidByTheClaimAsWell) {
    auto stars = std::make_shared<Map::CurrencyReward>();
    stars->Type = MapCurrency::Stars;
    stars->AmountPerMinute = 3;
    // With a single preset the first building, number 0, must yield stars. The list is replaced
    // before Start, as the manager works from the settings it is started with.
    settings.BuildingRewardPresets = {stars};
    Start();
    Buy(0, 0);
    Wait(2min);
    SetCount(MapCurrency::Stars, 0);

    manager->ResetCollectedCurrency();

    EXPECT_EQ(Count(MapCurrency::Stars), 6);
    EXPECT_EQ(manager->GetTotalGainAmount(MapCurrency::Stars), 6);
}

// Faults in the rewards or the period cost the income but leave purchases working, so 100 of the
// 1000 money is spent. Faults in the prices block the purchase and the balance stays whole. Either
// way nothing is collected after ten minutes.
TEST_F(MapProgressionManagerTest, SettingsTheMapCannotWorkWithAreReportedAndRefusedWithoutACrash) {
    struct Case {
        const char* Name;
        // A plain function pointer; the generic lambdas in the table convert to it because they
        // capture nothing.
        void (*Break)(Rampart::App::Config::MapSettings&);
        const char* Message;
        bool Buys;
    };
    const Case cases[] = {
        {"no reward presets", [](auto& s) { s.BuildingRewardPresets.clear(); }, "BuildingRewardPresets",
         true},
        {"a period of 0 s", [](auto& s) { s.CollectCurrencyPeriod = 0; }, "CollectCurrencyPeriod", true},
        {"a negative period", [](auto& s) { s.CollectCurrencyPeriod = -10; }, "CollectCurrencyPeriod", true},
        {"no money prices", [](auto& s) { s.PricePresets.erase(s.PricePresets.begin()); }, "does not price",
         false},
        {"a price of no currency", [](auto& s) { s.PricePresets[0].Currency = "Coins"; }, "\"Coins\"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Starts each case from unbroken settings, so the faults do not add up.
        settings = MapTestSettings();
        c.Break(settings);
        // Has to exist before the manager starts, since that is when the settings are reported.
        Engine::LogCapture log;
        if (manager != nullptr) {
            ForgetSaves();
            Restart();
        } else {
            Start();
        }
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.Message));
        SetCount(MapCurrency::Money, 1000);
        EXPECT_EQ(manager->TryBuyBuilding(0, 0), c.Buys);
        EXPECT_EQ(Count(MapCurrency::Money), c.Buys ? 900 : 1000);
        Wait(10min);
        EXPECT_EQ(manager->GetCollectedAmount(MapCurrency::Money), 0) << "and nothing broke on the way";
    }
}

// Both balances are far above the prices, so lack of money cannot explain a refusal.
TEST_F(MapProgressionManagerTest, ABuildingWithoutANumberOrOffTheMapHasNoPriceNoRewardAndCannotBeBought) {
    Start();
    SetCount(MapCurrency::Money, 1000);
    SetCount(MapCurrency::Gems, 1000);
    // district, slot: unnumbered (its district is not bought), off the district, off the map.
    const std::pair<int, int> cases[] = {{1, 1}, {0, 3}, {0, -1}, {7, 0}, {-1, 0}};
    for (const auto& [district, slot] : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::pair{district, slot}));
        // A new capture for each pair, so a warning from an earlier one cannot satisfy the check.
        Engine::LogCapture log;
        EXPECT_FALSE(manager->GetBuildingCost(district, slot).has_value());
        EXPECT_FALSE(manager->TryBuyBuilding(district, slot));
        EXPECT_GT(log.Count(Engine::LogLevel::Warning), 0);
    }
    // An unnumbered building carries -1, so looking up its reward must give null rather than index
    // the presets.
    EXPECT_EQ(manager->GetBuildingReward(-1), nullptr);
    EXPECT_FALSE(manager->TryBuyDistrict(3));
    EXPECT_EQ(Count(MapCurrency::Money), 1000);
    EXPECT_EQ(Count(MapCurrency::Gems), 1000);
}

} // namespace
} // namespace RampartTests
