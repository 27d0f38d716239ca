// The block shop on the shipped catalogue: copies bought at their prices in order up to
// "MAX", a refused purchase that takes no money, a module bought by dragging it out and
// charged once when it first lands or merges (never when thrown away or moved again),
// selling one module or all of them with the amounts shown and paid, the copy given back
// at once, the core never sold, and the money owed for modules lost in the fight.

#include "battle/constructor/ConstructorShopController.h"

#include "app/saving/SaveSystem.h"
#include "battle/constructor/ConstructorShopConfig.h"
#include "battle/tower/BlockPreset.h"
#include "engine/json/Json.h"
#include "engine/log/Contract.h"
#include "tests/battle/constructor/ShopTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::Saving::SaveSystem;
using Rampart::Battle::Constructor::ConstructorShopConfig;
using Rampart::Battle::Tower::BlockConfig;

using ConstructorShopControllerTest = ShopFixture;

// The gun's copies: two free, then 100, 250, 450 and 700 money.
TEST_F(ConstructorShopControllerTest, CopiesAreBoughtAtTheirPricesInOrderUntilEveryOneStands) {
    Start();
    const ConstructorShopConfig& shop = Config().ShopConfig;
    BlockConfig& gun = Entry(BlockType::Gun);
    // The four paid copies cost 1500 together, so 500 is left at the end and no purchase fails for
    // want of money.
    Money().SetCount(2000);

    EXPECT_EQ(gun.LeftBlocks(), 2);
    // Refused because two free copies are left; the money would be enough.
    EXPECT_FALSE(shop.TryBuyCopy(gun)) << "copies are bought only when none is left";
    // One tile for each of the six copies. (3, 0) is left out because the core stands there.
    const std::vector<Engine::Vector2Int> tiles = {{1, 0}, {2, 0}, {4, 0}, {5, 0}, {1, 1}, {2, 1}};
    Stand(BlockType::Gun, 1, tiles[0].x, tiles[0].y);
    Stand(BlockType::Gun, 1, tiles[1].x, tiles[1].y);
    ASSERT_EQ(gun.LeftBlocks(), 0);

    struct Step {
        int Money;
        int Bought;
    };
    // 2000 - 100 = 1900, - 250 = 1650, - 450 = 1200, - 700 = 500.
    const std::vector<Step> steps = {{1900, 1}, {1650, 2}, {1200, 3}, {500, 4}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(shop.TryBuyCopy(gun));
        EXPECT_EQ(Money().Count(), steps[i].Money);
        EXPECT_EQ(gun.Progress().BoughtCount, steps[i].Bought);
        // Read back through the save system rather than from gun, so it shows that the purchase
        // itself wrote the progress.
        const auto saved = SaveSystem::Load(gun.SaveKey, BlockConfig::BlockProgressSavingData{});
        EXPECT_EQ(saved.BoughtCount, steps[i].Bought) << "the copy is on the file with the money";
        EXPECT_EQ(gun.LeftBlocks(), 1);
        // Uses up the copy just bought, since the next purchase is refused while one is left. The
        // offset of 2 skips the tiles of the free copies.
        Stand(BlockType::Gun, 1, tiles[i + 2].x, tiles[i + 2].y);
    }
    EXPECT_EQ(gun.InstalledBlocks(), static_cast<int>(gun.Prices.size())) << "the button shows MAX";
    // With all six copies standing there is no next price, so whoever asks for it must be ready
    // for null.
    EXPECT_EQ(gun.GetPriceRaw(), nullptr);
    EXPECT_FALSE(shop.TryBuyCopy(gun));
    EXPECT_EQ(Money().Count(), 500);
}

// Each purchase that cannot go ahead leaves the money and the bought count as they were.
TEST_F(ConstructorShopControllerTest, ARefusedCopyPurchaseTakesNoMoney) {
    struct Case {
        const char* Name;
        int Money;
        int GunsStanding;
        bool FixedPrices;
    };
    const std::vector<Case> cases = {
        {"a copy is still left", 1000, 1, false},
        {"the next copy costs 100, the player has 99", 99, 2, false},
        {"fixed prices have no copies to buy", 1000, 2, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // Each case runs on a shop of its own, started here and stopped at the end of the loop, so
        // guns and money do not carry over.
        Start();
        // A copy, so the price flag set on the next line does not change the loaded configuration.
        ConstructorShopConfig shop = Config().ShopConfig;
        shop.IsFixedPriceForBlock = test.FixedPrices;
        BlockConfig& gun = Entry(BlockType::Gun);
        for (int i = 0; i < test.GunsStanding; ++i) {
            // Fills (1, 0) and (2, 0), clear of the core on (3, 0).
            Stand(BlockType::Gun, 1, 1 + i, 0);
        }
        Money().SetCount(test.Money);
        const int bought = gun.Progress().BoughtCount;

        EXPECT_FALSE(shop.TryBuyCopy(gun));
        EXPECT_EQ(Money().Count(), test.Money);
        EXPECT_EQ(gun.Progress().BoughtCount, bought);
        Stop();
    }
}

// Runs the shop with a price on each module instead of on copies. StartFixed has to come first in
// a test; Drag then takes a module out of the shop as a player's drag would.
class FixedPriceShopTest : public ShopFixture {
protected:
    // The shop started again with fixed prices per module.
    void StartFixed(int money) {
        Start();
        fixed = Config().ShopConfig;
        fixed.IsFixedPriceForBlock = true;
        // Init runs a second time, after the flag is set, so the shop works with the changed
        // configuration instead of the one Start gave it.
        Shop().Init(fixed, *constructor, *constructor->_moduleTapPlacer, *constructor->_shopModuleSelector,
                    Tower());
        Money().SetCount(money);
    }

    // The module is in hand and on no tile yet; the result is null when the shop refuses to let it
    // go.
    Part* Drag(BlockType type) { return Shop().SpawnTowerPart(Entry(type), {0.0f, 1.0f, 0.0f}); }

    // A member rather than a local of StartFixed, so it lasts for the whole test while the shop
    // works with it.
    ConstructorShopConfig fixed;
};

TEST_F(FixedPriceShopTest, ADraggedModuleIsChargedOnceWhenItFirstLands) {
    StartFixed(100);
    Part* gun = Drag(BlockType::Gun);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(Money().Count(), 100) << "nothing is charged while it is in hand";

    // Landing is what charges: 100 - 30 = 70, and IsBought marks the module as paid.
    ASSERT_TRUE(Grid().TryPlace(*gun->Constructor(), 3, 1));
    EXPECT_EQ(Money().Count(), 70);
    EXPECT_TRUE(gun->Constructor()->IsBought);

    // Leaves the tile and lands again, as a move does. The second landing must find the module
    // already paid for, or the money would drop to 40.
    gun->Constructor()->FreeOccupiedTile();
    ASSERT_TRUE(Grid().TryPlace(*gun->Constructor(), 2, 0));
    EXPECT_EQ(Money().Count(), 70) << "moving a bought module again is free";
}

TEST_F(FixedPriceShopTest, AModuleThrownAwayIsNotChargedAndOneMergedIsChargedOnce) {
    StartFixed(100);
    Part* thrown = Drag(BlockType::Gun);
    ASSERT_NE(thrown, nullptr);
    // Destroyed before it ever stood on a tile, so the charge never falls due.
    thrown->Constructor()->DestroyBlock();
    EXPECT_EQ(Money().Count(), 100);
    // The drag ends with the module's object.
    Frames(1);

    // Put on the grid directly and not through the shop, so it costs nothing, and the 30 taken
    // below belong to the merged gun alone.
    Part* standing = Stand(BlockType::Gun, 1, 3, 1);
    ASSERT_NE(standing, nullptr);
    Part* merged = Drag(BlockType::Gun);
    ASSERT_NE(merged, nullptr);
    // The dragged gun goes straight into the standing one and never takes a tile, so merging has
    // to charge just as landing does.
    ASSERT_TRUE(Grid().TryMerge(*merged->Constructor(), 3, 1));
    EXPECT_EQ(Money().Count(), 70);
    EXPECT_EQ(standing->Constructor()->LevelBase(), 2);
}

TEST_F(FixedPriceShopTest, NoModuleLeavesTheShopThatCannotBePaidFor) {
    // One short of the price of 30.
    StartFixed(29);
    EXPECT_EQ(Drag(BlockType::Gun), nullptr) << "a level-1 gun costs 30";
    EXPECT_EQ(Money().Count(), 29);
}

TEST_F(ConstructorShopControllerTest, SellingAModulePaysTheFreeFactorGivesTheCopyBackAndSavesTheTower) {
    Start();
    Stand(BlockType::Gun, 1, 3, 1);
    // A gun of level 2 takes one copy like any other, so the two guns use up both free copies.
    Part* gun = Stand(BlockType::Gun, 2, 3, 2);
    ASSERT_NE(gun, nullptr);
    BlockConfig& entry = Entry(BlockType::Gun);
    ASSERT_EQ(entry.LeftBlocks(), 0);
    // Switched on first, so that the sale has an offer to withdraw.
    constructor->SetAllowRestoreBlocks(true);
    int sold = 0;
    Shop().PartsSold.Subscribe([&sold] { ++sold; });
    Money().SetCount(0);

    EXPECT_EQ(Shop().GetSellPriceForPart(*gun), 35) << "half of level 2's 70";
    Shop().SellTowerPart(*gun);

    EXPECT_EQ(Money().Count(), 35);
    EXPECT_EQ(sold, 1);
    // Checked before the next frame runs: the copy comes back with the sale itself and does not
    // wait for the object to go.
    EXPECT_EQ(entry.LeftBlocks(), 1) << "the copy is free again at once";
    EXPECT_FALSE(constructor->AllowRestoreBlocks()) << "a sale withdraws the restore offer";
    // The sold module's object goes with the frame, after which its tile reads as empty.
    Frames(1);
    EXPECT_EQ(ModuleAt(3, 2), nullptr);
    const auto saved = Build::ConstructorSavingData::Read(SaveSystem::LoadRaw("ConstructorData"));
    EXPECT_EQ(saved.SavedActualTower.size(), 2u) << "the core and the other gun, on the file at once";
}

TEST_F(ConstructorShopControllerTest, TheCoreIsNeverSoldNorCounted) {
    Start();
    Part* core = ModuleAt(3, 0);
    ASSERT_NE(core, nullptr);
    Money().SetCount(0);

    {
        // Lives only inside these braces, so the suspension covers the refused sale and not the
        // calls after it.
        Engine::ContractAbortSuspension refusal;
        Shop().SellTowerPart(*core);
    }
    EXPECT_EQ(Shop().GetIncomeAmountForFreeSell(), 0);
    Shop().SellAllTowerPartsFree();
    Frames(1);

    // Compares the object itself, so a core sold and built anew would not pass.
    EXPECT_EQ(ModuleAt(3, 0), core);
    EXPECT_EQ(Money().Count(), 0);
}

// Shown: the prices summed, times the factor, rounded once (a half to the even
// neighbour); paid: each price times the factor, truncated. Links cost 10, guns 30.
TEST_F(ConstructorShopControllerTest, SellingAllShowsTheTotalRoundedOnceAndPaysEachModuleTruncated) {
    // Shown and Paid are separate because the two sums round differently and may disagree for the
    // same modules.
    struct Case {
        const char* Name;
        std::vector<BlockType> Modules;
        float Factor;
        int Shown;
        int Paid;
    };
    // Quarters and halves are exact as floats, so 2.5 and 7.5 are true halves: they show as the
    // even 2 and 8, while truncation pays 2 and 7. Two links show 20 × 0.25 = 5 but pay 2 + 2 = 4.
    const std::vector<Case> cases = {
        {"two links at a quarter: 5 shown, 2 + 2 paid",
         {BlockType::LinkingBlock, BlockType::LinkingBlock},
         0.25f,
         5,
         4},
        {"one link at a quarter: 2.5 shows as 2", {BlockType::LinkingBlock}, 0.25f, 2, 2},
        {"one gun at a quarter: 7.5 shows as 8", {BlockType::Gun}, 0.25f, 8, 7},
        {"a gun and a link at the free factor", {BlockType::Gun, BlockType::LinkingBlock}, 0.5f, 20, 20},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Start();
        for (std::size_t i = 0; i < test.Modules.size(); ++i) {
            // Stacks the modules upwards from (3, 1), right above the core.
            Stand(test.Modules[i], 1, 3, 1 + static_cast<int>(i));
        }
        Money().SetCount(0);

        EXPECT_EQ(Shop().GetIncomeAmountForSell(test.Factor), test.Shown);
        Shop().SellAllTowerParts(test.Factor);
        EXPECT_EQ(Money().Count(), test.Paid);
        // No frame has run since the sale, so sold modules leave the tower's count at once.
        EXPECT_EQ(Tower().TowerPartsCount(), 1) << "only the core stays";
        Stop();
    }
}

TEST_F(ConstructorShopControllerTest, SellingAllAfterAnAdvertisementWaitsForTheReward) {
    Start();
    Stand(BlockType::Gun, 1, 3, 1);
    Money().SetCount(0);

    // Only asks for the advertisement; the sale hangs on the reward that the publisher reports
    // below.
    Shop().SellAllTowerPartsAds();
    EXPECT_EQ(Tower().TowerPartsCount(), 2) << "nothing is sold before the reward";
    publisher.RewardedDisplayed();
    publisher.RewardedGranted();
    publisher.RewardedHidden();

    EXPECT_EQ(Tower().TowerPartsCount(), 1);
    // The gun's full price, 30 × 1, where the free sale would pay 15.
    EXPECT_EQ(Money().Count(), 30) << "the advertisement's factor is 1";
}

TEST_F(ConstructorShopControllerTest, ModulesLostInTheFightAreOwedTheirPricesButTheCore) {
    Start();
    Part* gun = Stand(BlockType::Gun, 2, 3, 1);
    ASSERT_NE(gun, nullptr);
    // Comes before the kills, so that they happen in a fight and count as its losses.
    Tower().PrepareForFight();

    gun->ForceKill();
    // The full level-2 price of 70, without the half that a free sale applies.
    EXPECT_EQ(Shop().GetIncomeForDestroyingModules(), 70);
    // The core falls as well, yet the sum stays at the gun's 70.
    ModuleAt(3, 0)->ForceKill();
    EXPECT_EQ(Shop().GetIncomeForDestroyingModules(), 70) << "the core pays nothing back";
}

} // namespace
} // namespace RampartTests
