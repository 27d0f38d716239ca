// The saved map: what a purchase, the income and the claim leave on the store without a
// save-all, a record in the saved form, and damaged records, which keep what can be read.

#include "engine/log/Log.h"
#include "tests/meta/map/MapTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using namespace std::chrono_literals;
using Rampart::App::Saving::SaveSystem;
using Rampart::App::Session::LastSessionHandler;

// Puts records on the store, either through play or as literal text, starts a manager on them and
// compares what it holds with what was written. The first tests go through a restart, and the
// later ones store JSON by hand and so pin the field names and number codes of the saved form. In
// those the record has to be stored before the manager starts, because loading and repair happen
// at the start.
class MapSavingTest : public MapFixture {
protected:
    // Reads the store and not the manager, so it shows what a next run would find. With no record
    // it gives a default MapData.
    static Map::MapData StoredRecord() {
        return SaveSystem::Load(Map::MapProgressionManager::SaveKey, Map::MapData{});
    }
};

// SaveAll is not called here, so the record can only have come from the purchases and the claim
// themselves. The last purchase follows the claim, which means each of them has to write.
TEST_F(MapSavingTest, PurchasesAndClaimsAreOnTheStoreAtOnceAndTheNextRunFindsThem) {
    Start();
    SetCount(MapCurrency::Stars, 5);
    ASSERT_TRUE(manager->TryBuyDistrict(1));
    Buy(0, 0);
    Wait(1min);
    manager->ResetCollectedCurrency();
    Buy(1, 0);
    // A copy, so that it still holds the old values after Restart. The clock stands still in
    // between; a full period passing would credit income and the two would differ.
    const Map::MapData before = manager->Data();

    Restart();

    EXPECT_EQ(manager->Data(), before);
    EXPECT_EQ(manager->GetCountOfBoughtBuildings(), 2);
    EXPECT_EQ(manager->GetTotalGainAmount(MapCurrency::Money), 12);
    EXPECT_EQ(manager->LastOpenedDistrict(), 1);
}

TEST_F(MapSavingTest, TheIncomeEarnedWhileTheGameWasClosedIsCreditedAtTheStart) {
    Start();
    Buy(0, 0);
    SaveSystem::SaveAll();

    clock.Advance(3min);
    Restart();

    // Three minutes at 12 a minute, well below the cap of 120.
    EXPECT_EQ(manager->GetCollectedAmount(MapCurrency::Money), 36);
}

// The record lists two districts although the map has a third. That is no damage: district 2 gets
// its state from its link to the bought district 1, with no warning and no backup.
TEST_F(MapSavingTest, ARecordInTheSavedFormLoadsAsItWasSaved) {
    // Dated at the fixture's present time, so no income is due at the start and the 40 collected
    // stay 40.
    const std::int64_t date = LastSessionHandler::ToTicks(MapTestNow());
    StoreRecord(
        R"({"IsFromSaves":true,"LastClaimedRewardDateInTicks":)" + std::to_string(date) +
        R"(,"LastOpenedDistrict":1,"LastBuildingIndex":5,"MinPriceForDistrict":9,)"
        R"("TotalGainCurrency":[{"Type":0,"Amount":140},{"Type":1,"Amount":2}],)"
        R"("CollectedCurrency":[{"Type":0,"Amount":40}],)"
        R"("DistrictDatas":[{"Index":0,"HasBought":true,"State":2,"BuildingDatas":[)"
        R"({"HasBought":true,"PurchaseType":0,"Index":0},{"HasBought":false,"PurchaseType":0,"Index":1},)"
        R"({"HasBought":false,"PurchaseType":0,"Index":2}]},)"
        R"({"Index":1,"HasBought":true,"State":2,"BuildingDatas":[)"
        R"({"HasBought":false,"PurchaseType":0,"Index":3},{"HasBought":true,"PurchaseType":1,"Index":4}]}]})");
    Engine::LogCapture log;

    Start();

    EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 0);
    EXPECT_EQ(manager->GetCollectedAmount(MapCurrency::Money), 40);
    EXPECT_EQ(manager->GetTotalGainAmount(MapCurrency::Money), 140);
    EXPECT_EQ(manager->GetTotalGainAmount(MapCurrency::Gems), 2);
    EXPECT_EQ(manager->GetCountOfBoughtBuildings(), 2);
    EXPECT_EQ(manager->GetCountOfBoughtDistricts(), 2);
    EXPECT_EQ(manager->LastOpenedDistrict(), 1);
    // The next number to hand out, one above the highest in use, which is 4.
    EXPECT_EQ(manager->Data().LastBuildingIndex, 5);
    EXPECT_EQ(manager->GetDistrictState(2), Map::DistrictState::CanOpen);
    EXPECT_FALSE(SaveSystem::HasKey(Map::MapProgressionManager::BackupKey));
}

// Each case expects the most that can be rescued. With a broken second entry in DistrictDatas, the
// entries on both sides of it are kept and two buildings stay bought. With number 0 given twice
// both buildings stay bought, and one of them has to get another number.
TEST_F(MapSavingTest, ADamagedRecordKeepsWhatCanBeReadKeepsItsTextAndSaysWhatWasLost) {
    const std::string date = std::to_string(LastSessionHandler::ToTicks(MapTestNow()));
    // Names only one of the district's buildings, so the start also has to cope with slots the
    // record does not mention.
    const std::string district0 =
        R"({"Index":0,"HasBought":true,"State":2,"BuildingDatas":[{"HasBought":true,"PurchaseType":0,"Index":0}]})";
    struct Case {
        const char* Name;
        std::string Text;
        const char* Message;
        int BoughtBuildings;
        int Collected;
        int LastOpened;
    };
    // An object left open on purpose; each case adds its own fields and the closing brackets.
    const std::string head = R"({"IsFromSaves":true,"LastClaimedRewardDateInTicks":)" + date;
    const Case cases[] = {
        {"not JSON", "{\"IsFromSaves\":tru", "not JSON", 0, 0, 0},
        {"not a record", "[1,2]", "not a record", 0, 0, 0},
        {"a field of the wrong kind",
         head + R"(,"LastBuildingIndex":"x","CollectedCurrency":[{"Type":0,"Amount":30}],"DistrictDatas":[)" +
             district0 + "]}",
         "LastBuildingIndex", 1, 30, 0},
        {"a broken district among good ones",
         head + R"(,"LastBuildingIndex":3,"DistrictDatas":[)" + district0 +
             R"(,{"Index":"one"},{"Index":1,"HasBought":true,"BuildingDatas":[{"HasBought":true,"PurchaseType":0,"Index":1}]}]})",
         "DistrictDatas[1]", 2, 0, 0},
        {"a last opened district off the map",
         head + R"(,"LastOpenedDistrict":12,"LastBuildingIndex":3,"DistrictDatas":[)" + district0 + "]}",
         "last opened district 12", 1, 0, 0},
        {"a number given twice",
         head +
             R"(,"LastBuildingIndex":1,"DistrictDatas":[{"Index":0,"HasBought":true,"BuildingDatas":[{"HasBought":true,"Index":0},{"HasBought":true,"Index":0}]}]})",
         "shares its number", 2, 0, 0},
        {"an unknown currency and a negative amount",
         head +
             R"(,"LastBuildingIndex":3,"CollectedCurrency":[{"Type":7,"Amount":5},{"Type":0,"Amount":-4}],"DistrictDatas":[)" +
             district0 + "]}",
         "does not have", 1, 0, 0},
        {"an income date that is no date",
         R"({"IsFromSaves":true,"LastClaimedRewardDateInTicks":-5,"LastBuildingIndex":3,"DistrictDatas":[)" +
             district0 + "]}",
         "no date", 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ForgetSaves();
        // Must come after ForgetSaves, which would delete it, and before the manager starts and
        // reads it.
        StoreRecord(c.Text);
        Engine::LogCapture log;
        if (manager != nullptr) {
            Restart();
        } else {
            Start();
        }

        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.Message) ||
                    log.Contains(Engine::LogLevel::Error, c.Message));
        EXPECT_EQ(manager->GetCountOfBoughtBuildings(), c.BoughtBuildings);
        EXPECT_EQ(manager->GetCollectedAmount(MapCurrency::Money), c.Collected);
        EXPECT_EQ(manager->LastOpenedDistrict(), c.LastOpened);
        EXPECT_TRUE(manager->GetDistrictData(0)->HasBought) << "district 0 is always the player's";
        // The backup must be empty for exactly two cases. There the whole text could be read and
        // only a value was corrected, so nothing needs keeping. The names are compared as
        // std::string because c.Name is a plain pointer.
        EXPECT_EQ(SaveSystem::LoadRaw(Map::MapProgressionManager::BackupKey).empty(),
                  std::string(c.Name) == "a last opened district off the map" ||
                      std::string(c.Name) == "an income date that is no date")
            << "the damaged text is kept when the reading lost part of it";
        EXPECT_EQ(StoredRecord(), manager->Data()) << "the repaired record is on the store at once";
        // Numbers stay unique, so prices keep their ranks.
        std::vector<int> numbers;
        for (const Map::DistrictData& district : manager->Data().DistrictDatas) {
            for (const Map::BuildingData& building : district.BuildingDatas) {
                // Several unbought buildings may share -1, which would look like a duplicate.
                if (building.Index >= 0) {
                    numbers.push_back(building.Index);
                }
            }
        }
        // adjacent_find sees only equal neighbours, and back() is the highest number only in a
        // sorted list.
        std::ranges::sort(numbers);
        EXPECT_EQ(std::ranges::adjacent_find(numbers), numbers.end());
        // Otherwise the next district bought would hand out a number already in use. This matters
        // most where the saved LastBuildingIndex was unreadable or too low, as with "x", and had
        // to be worked out again.
        EXPECT_GE(manager->Data().LastBuildingIndex, numbers.empty() ? 0 : numbers.back() + 1);
    }
}

} // namespace
} // namespace RampartTests
