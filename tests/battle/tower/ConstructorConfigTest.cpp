/*
 * Checks how a constructor configuration finds the entry for a block kind and which values a fresh
 * one starts with. The lookup asks the core slot first, then goes through the shop's list in
 * order, and gives null when neither holds the kind. Entries are built in code and results are
 * compared by pointer, so two entries of one kind are told apart.
 */
#include "battle/tower/ConstructorConfig.h"

#include "tests/battle/tower/CatalogueTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::Battle::Tower::BlockConfig;
using Rampart::Battle::Tower::BlockType;
using Rampart::Battle::Tower::ConstructorConfig;
using Reference = Rampart::Battle::Constructor::ConstructorShopConfig::BlockConfigReference;

// The name serves three ends: "Gun" gives the save key "Gun", the entry's name "Test Gun" and the
// path "Blocks/Gun". The entry has one level, with price 10 and 100 health.
Reference Entry(const std::string& name, BlockType type, bool isCore = false) {
    auto entry = std::make_shared<BlockConfig>();
    FillEntry(*entry, name, 1);
    entry->ConstructorSettings.Type = type;
    entry->ConstructorSettings.IsCoreBlock = isCore;
    return Reference("Blocks/" + name, entry);
}

TEST(ConstructorConfigTest, TheCoreEntryAnswersForItsKindBeforeAnyShopEntry) {
    ConstructorConfig config;
    config.CoreBlockConfig = Entry("Core", BlockType::Core, true);
    // Same kind as the core slot's entry and first in the shop, so a lookup that began with the
    // shop would return this one.
    const Reference impostor = Entry("ShopCore", BlockType::Core);
    const Reference firstGun = Entry("Gun", BlockType::Gun);
    const Reference secondGun = Entry("OtherGun", BlockType::Gun);
    const Reference shield = Entry("Shield", BlockType::Shield);
    config.ShopConfig.BlockConfigs = {impostor, firstGun, shield, secondGun};

    EXPECT_EQ(config.GetBlockConfig(BlockType::Core), config.CoreBlockConfig.Get());
    EXPECT_EQ(config.GetBlockConfig(BlockType::Gun), firstGun.Get()) << "the first in shop order wins";
    EXPECT_EQ(config.GetBlockConfig(BlockType::Shield), shield.Get());
    EXPECT_EQ(config.GetBlockConfig(BlockType::Drone), nullptr);
}

TEST(ConstructorConfigTest, WithoutACoreEntryTheShopIsAskedAndEmptyEntriesAreSkipped) {
    ConstructorConfig config;
    const Reference shopCore = Entry("ShopCore", BlockType::Core);
    // The empty reference comes first, so the lookup must step over it to reach the core.
    config.ShopConfig.BlockConfigs = {Reference(), shopCore};

    EXPECT_EQ(config.GetBlockConfig(BlockType::Core), shopCore.Get());
    EXPECT_EQ(config.GetBlockConfig(BlockType::Gun), nullptr);
}

TEST(ConstructorConfigTest, ANewConfigurationPutsTheCoreAtColumnThreeOfTheGroundRow) {
    const ConstructorConfig config;

    EXPECT_EQ(config.CoreBlockPos, Engine::Vector2Int(3, 0));
    EXPECT_TRUE(config.UpgradeFromContextMenu);
    EXPECT_TRUE(config.ShopConfig.PlaceModuleOnce);
    EXPECT_FALSE(config.ShopConfig.IsFixedPriceForBlock);
    EXPECT_EQ(config.ShopConfig.MultiplierForDestroyingModules, 1.0f);
    EXPECT_EQ(config.ShopConfig.InitLastUnlockedBlock, 2);
    EXPECT_EQ(config.GridUnlockerSettings.StartingGridSize, Engine::Vector2Int(5, 5));
    EXPECT_EQ(config.GridUnlockerSettings.ExtraTilePrice, 100);
    EXPECT_EQ(config.GridUnlockerSettings.PriceProgression, 100);
}

} // namespace
} // namespace RampartTests
