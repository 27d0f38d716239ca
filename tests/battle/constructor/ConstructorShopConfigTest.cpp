// The shop's offer: which kinds the strip offers from the saved index
// "LastUnlockedBlock", the unlock after a won level (one kind at most, once the level
// progress reaches its unlock level), the unlocked list by condition, and the two price
// schemes' rule of whether a module may leave the shop.

#include "battle/constructor/ConstructorShopConfig.h"

#include "app/saving/SaveSystem.h"
#include "tests/battle/constructor/ShopTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::Saving::SaveSystem;
using Rampart::Battle::Constructor::ConstructorShopConfig;
using Rampart::Battle::Tower::BlockConfig;

// A shop of kinds with these unlock levels, named "0", "1", ….
ConstructorShopConfig ShopOf(const std::vector<int>& unlockLevels) {
    ConstructorShopConfig shop;
    for (std::size_t i = 0; i < unlockLevels.size(); ++i) {
        auto entry = std::make_shared<BlockConfig>();
        entry->Name = std::to_string(i);
        entry->UnlockLvl = unlockLevels[i];
        shop.BlockConfigs.emplace_back("Blocks/Test" + std::to_string(i), entry);
    }
    return shop;
}

std::vector<bool> Offered(const ConstructorShopConfig& shop) {
    std::vector<bool> offered;
    for (std::size_t i = 0; i < shop.BlockConfigs.size(); ++i) {
        offered.push_back(shop.IsOffered(i));
    }
    return offered;
}

using ConstructorShopConfigTest = ShopFixture;

TEST_F(ConstructorShopConfigTest, AFirstRunOffersTheFirstThreeKindsAndAnyKindOfUnlockLevelBelowTwo) {
    const ConstructorShopConfig shop = ShopOf({0, 0, 3, 4, 5, 1, 2});

    EXPECT_EQ(shop.LastUnlockedBlock(), 2) << "InitLastUnlockedBlock while nothing is saved";
    EXPECT_EQ(Offered(shop), (std::vector<bool>{true, true, true, false, false, true, false}));
    EXPECT_FALSE(shop.IsOffered(7)) << "past the list";
}

TEST_F(ConstructorShopConfigTest, TheSavedIndexDecidesTheOffer) {
    SaveSystem::Save<int>("LastUnlockedBlock", 4);
    const ConstructorShopConfig shop = ShopOf({0, 0, 3, 4, 5, 9, 9});

    EXPECT_EQ(Offered(shop), (std::vector<bool>{true, true, true, true, true, false, false}));
}

struct UnlockCase {
    const char* Name;
    int Saved;
    int ActualLevel;
    int ExpectedIndex;
    bool ExpectedPopup;
};

// Kinds of unlock levels 0, 0, 3, 5, 5: the next kind after index 2 unlocks at 5.
TEST_F(ConstructorShopConfigTest, AWinUnlocksTheNextKindOnceTheCompletedLevelsReachItsUnlockLevel) {
    const std::vector<UnlockCase> cases = {
        {"six levels done, the next kind's unlock level 5: it unlocks", 2, 6, 3, true},
        {"five levels done: not yet, but the popup is due", 2, 5, 2, true},
        {"one kind per win, even when the one after is due too", 3, 20, 4, true},
        {"the end of the list: nothing changes and no popup", 4, 20, 4, false},
    };
    for (const UnlockCase& test : cases) {
        SCOPED_TRACE(test.Name);
        SaveSystem::Save<int>("LastUnlockedBlock", test.Saved);
        const ConstructorShopConfig shop = ShopOf({0, 0, 3, 5, 5});

        shop.UnlockItem(test.ActualLevel);

        EXPECT_EQ(shop.LastUnlockedBlock(), test.ExpectedIndex);
        EXPECT_EQ(SaveSystem::Load<int>("LastUnlockedBlock", -1), test.ExpectedIndex) << "saved at once";
        EXPECT_EQ(shop.NeedShowUnlockPopup(), test.ExpectedPopup);
    }
}

TEST_F(ConstructorShopConfigTest, TheUnlockedKindsAreListedInShopOrderByCondition) {
    const ConstructorShopConfig shop = ShopOf({0, 0, 3, 5, 5});

    const auto named = [](const std::vector<BlockConfig*>& entries) {
        std::vector<std::string> names;
        for (const BlockConfig* entry : entries) {
            names.push_back(entry->Name);
        }
        return names;
    };
    EXPECT_EQ(named(shop.GetUnlockedBlocks(nullptr)), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(named(shop.GetUnlockedBlocks([](const BlockConfig& entry) { return entry.UnlockLvl > 0; })),
              (std::vector<std::string>{"2"}));
    EXPECT_TRUE(shop.GetUnlockedBlocks([](const BlockConfig&) { return false; }).empty());
}

// Fixed prices: the currency must cover the level's preset price; copy prices: a copy
// must be left (the shipped gun has two free copies).
TEST_F(ConstructorShopConfigTest, AModuleLeavesTheShopOnlyWhileItCanBePaidFor) {
    Start();
    ConstructorShopConfig fixed = Config().ShopConfig;
    fixed.IsFixedPriceForBlock = true;
    BlockConfig& gun = Entry(BlockType::Gun);

    Money().SetCount(30);
    EXPECT_TRUE(fixed.CanSpawnBlock(gun)) << "level 1 costs 30";
    EXPECT_FALSE(fixed.CanSpawnBlock(gun, 2)) << "level 2 costs 70";
    Money().SetCount(29);
    EXPECT_FALSE(fixed.CanSpawnBlock(gun));
    EXPECT_FALSE(fixed.CanSpawnBlock(gun, 4)) << "no such level";

    const ConstructorShopConfig& copies = Config().ShopConfig;
    ASSERT_FALSE(copies.IsFixedPriceForBlock);
    EXPECT_TRUE(copies.CanSpawnBlock(gun));
    Stand(BlockType::Gun, 1, 3, 1);
    EXPECT_TRUE(copies.CanSpawnBlock(gun));
    Stand(BlockType::Gun, 1, 2, 0);
    EXPECT_FALSE(copies.CanSpawnBlock(gun)) << "both free copies stand";
}

} // namespace
} // namespace RampartTests
