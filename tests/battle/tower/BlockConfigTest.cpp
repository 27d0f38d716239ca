#include "battle/tower/BlockConfig.h"

#include "app/saving/SaveSystem.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/objects/Object.h"
#include "tests/battle/tower/CatalogueTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::Saving::SaveSystem;
using Rampart::Battle::Tower::BlockConfig;
using Rampart::Battle::Tower::TowerPart;

using BlockConfigTest = CatalogueFixture;

// Copies and prices in the order a player buys them: [free, free, 100, 250] with 200
// money can pay the 100 but not the 250, and after two purchases there is nothing left
// to buy.
TEST_F(BlockConfigTest, FreeCopiesComeFirstAndEachPurchaseAdvancesToTheNextPrice) {
    BlockConfig entry;
    FillEntry(entry, "Blocks.Priced");
    entry.Prices = MakePrices(money, {0, 0, 100, 250});
    money->SetCount(200);
    entry.Init();

    struct Step {
        int TotalBlocks;
        int PriceCount;
        bool CanBuy;
    };
    const std::vector<Step> steps = {{2, 100, true}, {3, 250, false}, {4, 0, false}};
    for (std::size_t bought = 0; bought < steps.size(); ++bought) {
        SCOPED_TRACE("bought " + std::to_string(bought));
        EXPECT_EQ(entry.Progress().BoughtCount, static_cast<int>(bought));
        EXPECT_EQ(entry.GetTotalBlocks(), steps[bought].TotalBlocks);
        EXPECT_EQ(entry.GetPriceCount(), steps[bought].PriceCount);
        EXPECT_EQ(entry.CanBuy(), steps[bought].CanBuy);
        EXPECT_EQ(entry.GetPriceRaw() == nullptr, bought == 2);
        if (bought < 2) {
            entry.UpdateBoughtBlocks();
        }
    }
}

// Without a next price there is nothing to ask: 0 and false, and a purchase is refused
// rather than counted past the prices.
TEST_F(BlockConfigTest, WithoutANextPriceNothingCanBeBoughtAndAPurchaseIsRefused) {
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    SaveSystem::Save("Blocks.Unpriced", BlockConfig::BlockProgressSavingData{0, 3});
    BlockConfig entry;
    FillEntry(entry, "Blocks.Unpriced");
    entry.Init();

    EXPECT_EQ(entry.GetTotalBlocks(), 3) << "with no prices only the bought copies are owned";
    EXPECT_EQ(entry.GetPriceRaw(), nullptr);
    EXPECT_EQ(entry.GetPriceCount(), 0);
    EXPECT_FALSE(entry.CanBuy());

    entry.UpdateBoughtBlocks();

    EXPECT_EQ(entry.Progress().BoughtCount, 3);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "UpdateBoughtBlocks refused"));
}

// The money of a purchase is taken from a saved currency at once; the copy it bought
// must be on the file as soon, not at the next save-all.
TEST_F(BlockConfigTest, APurchaseSavesTheProgressAtOnce) {
    BlockConfig entry;
    FillEntry(entry, "Blocks.Bought");
    entry.Prices = MakePrices(money, {0, 40});
    money->SetCount(100);
    entry.Init();

    entry.GetPriceRaw()->Buy();
    entry.UpdateBoughtBlocks();

    EXPECT_FALSE(store->HasUnsavedChanges()) << "the purchase was left for a save-all";
    EXPECT_EQ(money->Count(), 60);
    EXPECT_EQ(SaveSystem::LoadRaw("Blocks.Bought"), R"({"Level":0,"BoughtCount":1})")
        << "the saved record holds exactly Level and BoughtCount";
}

TEST_F(BlockConfigTest, SaveAllWritesTheProgressUnderTheSaveKey) {
    BlockConfig entry;
    FillEntry(entry, "Blocks.SavedAll");
    entry.Init();

    EXPECT_TRUE(SaveSystem::IsRegistered(entry));
    ASSERT_TRUE(SaveSystem::SaveAll());
    EXPECT_EQ(SaveSystem::LoadRaw("Blocks.SavedAll"), R"({"Level":0,"BoughtCount":0})");
}

// What the store may hold under the key: nothing, the record as every build writes it,
// or damage, which must read as a fresh start rather than stop the game.
TEST_F(BlockConfigTest, TheProgressReadsFromTheStoreAndAMissingOrDamagedRecordIsAFreshStart) {
    struct Case {
        const char* Name;
        std::optional<std::string> Stored;
        int Level;
        int BoughtCount;
    };
    const std::vector<Case> cases = {
        {"missing", std::nullopt, 0, 0},
        {"empty", std::string(), 0, 0},
        {"damaged", std::string("{\"Level\":"), 0, 0},
        {"saved", std::string(R"({"Level":1,"BoughtCount":2})"), 1, 2},
    };
    Engine::LogCapture log;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        SaveSystem::DeleteKey("Blocks.Stored");
        if (test.Stored) {
            SaveSystem::Save("Blocks.Stored", *test.Stored);
        }
        BlockConfig entry;
        FillEntry(entry, "Blocks.Stored");

        entry.Init();

        EXPECT_EQ(entry.Progress().Level, test.Level);
        EXPECT_EQ(entry.Progress().BoughtCount, test.BoughtCount);
        EXPECT_EQ(entry.GetPreset(), entry.Presets[static_cast<std::size_t>(test.Level)].get());
    }
}

TEST_F(BlockConfigTest, ASavedLevelWithoutAPresetGivesNoPresetAndSaysSo) {
    Engine::LogCapture log;
    SaveSystem::Save("Blocks.FarLevel", BlockConfig::BlockProgressSavingData{3, 0});
    BlockConfig entry;
    FillEntry(entry, "Blocks.FarLevel");
    entry.Init();

    EXPECT_EQ(entry.GetPreset(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Blocks.FarLevel"));
}

TEST_F(BlockConfigTest, PresetsAndPricesAreFoundByLevelFromOne) {
    BlockConfig entry;
    FillEntry(entry, "Blocks.Levels");

    EXPECT_EQ(entry.MaxLevel(), 3);
    for (int level = 1; level <= 3; ++level) {
        EXPECT_EQ(entry.GetSpecificPreset(level), entry.Presets[static_cast<std::size_t>(level - 1)].get());
        EXPECT_EQ(entry.GetPrice(level), 10 * level);
    }
}

// A level outside 1 to MaxLevel is the caller's mistake: refused with a message, and
// an answer that cannot pass for a preset or a price.
TEST_F(BlockConfigTest, ALevelOutsideThePresetsIsRefused) {
    Engine::ContractAbortSuspension suspension;
    BlockConfig entry;
    FillEntry(entry, "Blocks.Refused");
    for (int level : {0, -1, 4, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(level);
        Engine::LogCapture log;

        EXPECT_EQ(entry.GetSpecificPreset(level), nullptr);
        EXPECT_FALSE(entry.GetPrice(level).has_value());

        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "GetSpecificPreset refused"));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "GetPrice refused"));
    }
}

// More modules standing than copies owned (a loot-box module, say) shows as a negative
// number left.
TEST_F(BlockConfigTest, LeftBlocksIsOwnedCopiesLessStandingModulesAndMayBeNegative) {
    BlockConfig entry;
    FillEntry(entry, "Blocks.Left");
    entry.Prices = MakePrices(money, {0, 0});
    entry.Init();

    EXPECT_EQ(entry.LeftBlocks(), 2);
    for (int i = 0; i < 3; ++i) {
        entry.RegisterInstance(MakeModule());
    }

    EXPECT_EQ(entry.InstalledBlocks(), 3);
    EXPECT_EQ(entry.LeftBlocks(), -1);
}

// A module that goes away (sold, merged into another, thrown out, gone with its scene)
// gives its copy back, so the shop no longer shows the kind as used up.
TEST_F(BlockConfigTest, ADestroyedModuleStopsCountingAndItsCopyIsFreeAgain) {
    BlockConfig entry;
    FillEntry(entry, "Blocks.Destroyed");
    entry.Prices = MakePrices(money, {0, 0});
    entry.Init();
    int changes = 0;
    entry.BlockCountChanged.Subscribe([&] { ++changes; });
    TowerPart& kept = MakeModule("Kept");
    TowerPart& sold = MakeModule("Sold");
    entry.RegisterInstance(kept);
    entry.RegisterInstance(sold);
    ASSERT_EQ(entry.LeftBlocks(), 0);
    ASSERT_EQ(changes, 2);

    Engine::Object::Destroy(sold.GetSceneObject());
    Frames();

    EXPECT_EQ(entry.InstalledBlocks(), 1);
    EXPECT_EQ(entry.LeftBlocks(), 1);
    EXPECT_EQ(changes, 3);

    Engine::Object::Destroy(kept);
    Frames();

    EXPECT_EQ(entry.InstalledBlocks(), 0) << "a module component destroyed alone goes too";
    EXPECT_EQ(changes, 4);
}

TEST_F(BlockConfigTest, InitStartsTheLevelsListAndForgetsTheModulesOfTheLastOne) {
    BlockConfig entry;
    FillEntry(entry, "Blocks.Reloaded");
    entry.Init();
    TowerPart& earlier = MakeModule();
    entry.RegisterInstance(earlier);
    int changes = 0;
    entry.BlockCountChanged.Subscribe([&] { ++changes; });

    entry.Init();
    Engine::Object::Destroy(earlier.GetSceneObject());
    Frames();

    EXPECT_EQ(entry.InstalledBlocks(), 0);
    EXPECT_EQ(changes, 0) << "a module of an earlier level still reported to the entry";
    EXPECT_EQ(SaveSystem::RegisteredCount(), 1) << "the entry joins the save-all list once";
}

TEST_F(BlockConfigTest, AModuleCountsOnceAndUnregisteringAStrangerChangesNothing) {
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    BlockConfig entry;
    FillEntry(entry, "Blocks.Once");
    entry.Init();
    int changes = 0;
    entry.BlockCountChanged.Subscribe([&] { ++changes; });
    TowerPart& part = MakeModule();

    entry.RegisterInstance(part);
    entry.RegisterInstance(part);
    entry.UnregisterInstance(MakeModule("Stranger"));

    EXPECT_EQ(entry.InstalledBlocks(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "RegisterInstance refused"));
}

// An entry that goes away before its modules (a test's, or one forgotten by the asset
// cache) leaves no notice behind that would reach it.
TEST_F(BlockConfigTest, AnEntryThatGoesFirstLeavesItsModulesNotices) {
    TowerPart& part = MakeModule();
    {
        BlockConfig entry;
        FillEntry(entry, "Blocks.Gone");
        entry.Init();
        entry.RegisterInstance(part);
    }
    EXPECT_FALSE(part.Destroyed.HasSubscribers());

    Engine::Object::Destroy(part.GetSceneObject());
    Frames();
}

} // namespace
} // namespace RampartTests
