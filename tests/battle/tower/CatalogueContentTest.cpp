// The shipped catalogue: every module kind has one consistent entry, and between them
// the entries use every footprint, joining and placement rule the build grid has.

#include "battle/tower/AttackingBlockPreset.h"
#include "battle/tower/BlockConfig.h"
#include "battle/tower/BuffBlockPreset.h"
#include "battle/tower/ConstructorConfig.h"
#include "battle/tower/MoneyBlockPreset.h"
#include "battle/tower/ShieldBlockPreset.h"
#include "combat/weapons/WeaponsConfig.h"
#include "engine/resources/Resources.h"
#include "meta/currency/CurrencyPrice.h"
#include "meta/currency/Free.h"
#include "meta/upgrades/UpgradeParameterInfo.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Rampart::Battle::Constructor::PlacementMethod;
using Rampart::Battle::Tower::AttackingBlockPreset;
using Rampart::Battle::Tower::BlockConfig;
using Rampart::Battle::Tower::BlockPreset;
using Rampart::Battle::Tower::BlockType;
using Rampart::Battle::Tower::BuffBlockPreset;
using Rampart::Battle::Tower::ConstructorConfig;
using Rampart::Battle::Tower::MoneyBlockPreset;
using Rampart::Battle::Tower::ShieldBlockPreset;
namespace Currencies = Corvane::Rampart::Core::Meta::Economic::Currencies;

// The kinds are numbered 0 to 12 without gaps, and the loops below cast each number to a
// BlockType. A new kind has to raise this by hand, or the count of distinct kinds no longer
// matches.
constexpr int BlockTypeCount = 13;

// The class an object really is.
template <class T>
const std::type_info& KindOf(const T& object) {
    // Taking the object by reference keeps its dynamic type, so an AttackingBlockPreset seen
    // through a BlockPreset reference still reports its own class.
    return typeid(object);
}

// The preset kind each module kind's fight behaviour relies on.
const std::type_info& PresetKindOf(BlockType type) {
    // Core, LinkingBlock and Engine fall to the default and must hold exactly a plain BlockPreset.
    // A new kind lands there too until it is given a case.
    switch (type) {
    case BlockType::Gun:
    case BlockType::RailGun:
    case BlockType::Missle:
    case BlockType::AutoTurret:
    case BlockType::Drone:
        return typeid(AttackingBlockPreset);
    case BlockType::Shield:
    case BlockType::Deflector:
        return typeid(ShieldBlockPreset);
    case BlockType::LvlUp:
    case BlockType::SpeedUp:
        return typeid(BuffBlockPreset);
    case BlockType::MoneyBox:
        return typeid(MoneyBlockPreset);
    default:
        return typeid(BlockPreset);
    }
}

// Loads the catalogue once and shares it among all the tests, so a test must only read it; one
// that needs a changeable preset works on a copy.
class CatalogueContentTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. Until the load has succeeded config holds no
    // value, which is why the tests assert has_value before they use it.
    static void SetUpTestSuite() {
        Engine::Resources::SetRoot({});
        config = Engine::Resources::LoadJson<ConstructorConfig>("Configs/ConstructorConfig");
    }
    // Frees the catalogue at the end of the suite instead of at static destruction, whose order
    // across source files is not fixed.
    static void TearDownTestSuite() { config.reset(); }

    // The core entry first, then the shop's in shop order.
    static std::vector<const BlockConfig*> Entries() {
        // Needs a loaded config, which is not checked here. The pointers are borrowed from it and
        // stay valid only while it is set. An entry that did not resolve shows up as null.
        std::vector<const BlockConfig*> entries = {config->CoreBlockConfig.Get()};
        for (const auto& entry : config->ShopConfig.BlockConfigs) {
            entries.push_back(entry.Get());
        }
        return entries;
    }

    inline static std::optional<ConstructorConfig> config;
};

// The other tests go through these pointers directly, so this is the one that reports an
// unresolved entry plainly.
TEST_F(CatalogueContentTest, TheConstructorConfigurationReads) {
    ASSERT_TRUE(config.has_value());
    for (const BlockConfig* entry : Entries()) {
        EXPECT_NE(entry, nullptr);
    }
}

// Counts the entries of each kind by walking the list, then looks each kind up through
// GetBlockConfig, so both ways of reaching an entry must agree.
TEST_F(CatalogueContentTest, EveryModuleKindHasExactlyOneEntryAndTheCoreEntryIsTheCore) {
    ASSERT_TRUE(config.has_value());
    const BlockConfig* core = config->CoreBlockConfig.Get();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->ConstructorSettings.Type, BlockType::Core);
    EXPECT_TRUE(core->ConstructorSettings.IsCoreBlock);
    EXPECT_EQ(config->ShopConfig.CoreBlockConfig.Get(), core)
        << "the shop and the build mode share one core entry";

    std::map<BlockType, int> entriesOfKind;
    for (const BlockConfig* entry : Entries()) {
        ++entriesOfKind[entry->ConstructorSettings.Type];
        // The core is told apart by address, so any other entry that carries the core flag fails,
        // even one of the Core type.
        if (entry != core) {
            EXPECT_FALSE(entry->ConstructorSettings.IsCoreBlock) << entry->Name;
        }
    }
    for (int value = 0; value < BlockTypeCount; ++value) {
        // Indexing adds a missing kind with a count of 0, so a kind without an entry fails here as
        // 0 against 1.
        EXPECT_EQ(entriesOfKind[static_cast<BlockType>(value)], 1) << "block type " << value;
    }
    // After the loop the map holds at least the 13 known kinds, so a larger size means that some
    // entry has a type outside 0 to 12.
    EXPECT_EQ(entriesOfKind.size(), static_cast<std::size_t>(BlockTypeCount));
    for (int value = 0; value < BlockTypeCount; ++value) {
        const auto type = static_cast<BlockType>(value);
        const BlockConfig* found = config->GetBlockConfig(type);
        ASSERT_NE(found, nullptr) << "block type " << value;
        EXPECT_EQ(found->ConstructorSettings.Type, type);
    }
}

// Walks each entry's levels upwards and compares every preset with the one before it. The checks
// shared by all kinds come first, then those that belong to one kind of preset.
TEST_F(CatalogueContentTest, EveryEntryHasOnePresetPerLevelOfTheKindItsBehaviourNeeds) {
    ASSERT_TRUE(config.has_value());
    std::set<std::string> saveKeys;
    for (const BlockConfig* entry : Entries()) {
        SCOPED_TRACE(entry->Name);
        EXPECT_FALSE(entry->Name.empty());
        EXPECT_FALSE(entry->Blueprint.empty());
        // The insertion reports false when the key is already in the set, so the second entry with
        // the same key is the one that fails.
        EXPECT_TRUE(saveKeys.insert(entry->SaveKey).second) << "two entries would share one saved progress";
        ASSERT_GE(entry->MaxLevel(), 1);
        // The highest level is stated in two places, the settings and the entry itself, and they
        // must not drift apart.
        EXPECT_EQ(entry->ConstructorSettings.MaxLevel, entry->MaxLevel());
        // Every module in the shop has three levels; the core is free to have another number, as
        // long as it is at least one.
        if (!entry->ConstructorSettings.IsCoreBlock) {
            EXPECT_EQ(entry->MaxLevel(), 3);
        }
        // Null at level 1, which has nothing below it to be compared with.
        const BlockPreset* previous = nullptr;
        for (int level = 1; level <= entry->MaxLevel(); ++level) {
            const BlockPreset* preset = entry->GetSpecificPreset(level);
            ASSERT_NE(preset, nullptr);
            EXPECT_EQ(KindOf(*preset), PresetKindOf(entry->ConstructorSettings.Type)) << "level " << level;
            EXPECT_FALSE(preset->Blueprint.empty());
            EXPECT_TRUE(preset->Hp.IsUpgradeable);
            EXPECT_EQ(preset->Hp.Type, Rampart::Meta::Upgrades::ParameterTypes::Hp);
            if (previous != nullptr) {
                EXPECT_GT(preset->Hp.ValueBase, previous->Hp.ValueBase) << "health rises with the level";
                EXPECT_GT(preset->Price, previous->Price);
            }
            // The cast picks out the presets this block applies to and gives null for the others.
            // The exact kind was already checked above.
            if (const auto* gun = dynamic_cast<const AttackingBlockPreset*>(preset)) {
                EXPECT_EQ(gun->AmmoConfig.Name, gun->AmmoName);
                EXPECT_GT(gun->DPSForTTK, 0);
                // Casting a null pointer gives null, so level 1 skips the damage comparison
                // without a test of its own.
                if (const auto* previousGun = dynamic_cast<const AttackingBlockPreset*>(previous)) {
                    EXPECT_GT(gun->AmmoConfig.Damage.ValueBase, previousGun->AmmoConfig.Damage.ValueBase)
                        << "damage rises with the level";
                }
            }
            if (const auto* buffs = dynamic_cast<const BuffBlockPreset*>(preset)) {
                EXPECT_FALSE(buffs->Buffs.empty());
                for (const auto& buff : buffs->Buffs) {
                    EXPECT_TRUE(buff) << buff.Path();
                }
            }
            if (const auto* shield = dynamic_cast<const ShieldBlockPreset*>(preset)) {
                EXPECT_GT(shield->Shield.HP, 0);
                EXPECT_GT(shield->Shield.Radius, 0.0f);
            }
            if (const auto* money = dynamic_cast<const MoneyBlockPreset*>(preset)) {
                EXPECT_FALSE(money->Rewards.empty());
            }
            // Moved on only after all the comparisons, which still need the lower level.
            previous = preset;
        }
    }
}

// Free copies first, then currency prices that rise copy after copy; the basic gun
// starts with two free copies.
TEST_F(CatalogueContentTest, PricesGiveFreeCopiesFirstThenRisingMoneyPrices) {
    ASSERT_TRUE(config.has_value());
    for (const BlockConfig* entry : Entries()) {
        SCOPED_TRACE(entry->Name);
        EXPECT_FALSE(entry->Prices.empty());
        // Once a priced copy has been seen, a free one may no longer follow: free, free, 10, 15
        // passes, while free, 10, free fails.
        bool pricedSeen = false;
        // Starting at 0 makes the first priced copy cost more than nothing. After that each price
        // must be strictly higher, so 10 followed by 10 fails.
        int lastCount = 0;
        for (const auto& price : entry->Prices) {
            ASSERT_NE(price, nullptr);
            if (KindOf(*price) == typeid(Currencies::Free)) {
                EXPECT_FALSE(pricedSeen) << "a free copy after a priced one";
                continue;
            }
            const auto* currency = dynamic_cast<const Currencies::CurrencyPrice*>(price.get());
            ASSERT_NE(currency, nullptr);
            ASSERT_NE(currency->Currency, nullptr);
            EXPECT_EQ(currency->Currency->Type, Currencies::CurrencyType::Money);
            EXPECT_GT(currency->Count, lastCount);
            lastCount = currency->Count;
            pricedSeen = true;
        }
    }
    const BlockConfig* gun = config->GetBlockConfig(BlockType::Gun);
    ASSERT_NE(gun, nullptr);
    // Guards the three indexed reads below. The third price must not be free, which makes the
    // gun's free copies exactly two.
    ASSERT_GE(gun->Prices.size(), 3u);
    EXPECT_EQ(KindOf(*gun->Prices[0]), typeid(Currencies::Free));
    EXPECT_EQ(KindOf(*gun->Prices[1]), typeid(Currencies::Free));
    EXPECT_NE(KindOf(*gun->Prices[2]), typeid(Currencies::Free));
}

// A buff module's steps must change something: the module level (every module has
// one), or a parameter that some preset of the catalogue lets buffs change.
TEST_F(CatalogueContentTest, TheBuffModulesStepsReachParametersOfTheCatalogue) {
    // Works in two passes: the first gathers every parameter buffs may change and every buff step,
    // the second matches them. A single pass would not do, because a buff module may come before
    // the entry whose parameter it changes.
    ASSERT_TRUE(config.has_value());
    using Rampart::Meta::Upgrades::FloatUpgradeParameterInfo;
    using Rampart::Meta::Upgrades::ParameterTypes;
    std::set<ParameterTypes> boostable = {ParameterTypes::Lvl};
    std::vector<const FloatUpgradeParameterInfo*> steps;
    for (const BlockConfig* entry : Entries()) {
        for (const auto& shared : entry->Presets) {
            // Copies, since listing the parameters hands out pointers a buff could change.
            std::unique_ptr<BlockPreset> preset = shared->Copy();
            // These pointers lead into the copy, which is gone after this round of the loop, so
            // only the parameter's type is kept.
            for (const auto* parameter : preset->GetFloatParameters()) {
                if (parameter->IsUpgradeable) {
                    boostable.insert(parameter->Type);
                }
            }
            for (const auto* parameter : preset->GetIntParameters()) {
                if (parameter->IsUpgradeable) {
                    boostable.insert(parameter->Type);
                }
            }
            // Cast from the catalogue's own preset, not from the copy, because the steps gathered
            // here are used after the copy has been destroyed.
            if (const auto* buffs = dynamic_cast<const BuffBlockPreset*>(shared.get())) {
                for (const auto& buff : buffs->Buffs) {
                    ASSERT_TRUE(buff) << entry->Name;
                    EXPECT_FALSE(buff->BuffPresets.empty()) << buff.Path();
                    for (const auto& step : buff->BuffPresets) {
                        // Null for a step of another class. That is recorded as a failure and the
                        // step is left out, so the second pass never meets a null.
                        const auto* floatStep = dynamic_cast<const FloatUpgradeParameterInfo*>(step.get());
                        EXPECT_NE(floatStep, nullptr) << buff.Path() << ": only float steps change stats";
                        if (floatStep != nullptr) {
                            steps.push_back(floatStep);
                        }
                    }
                }
            }
        }
    }
    // With no steps gathered the loop below would check nothing and pass.
    ASSERT_FALSE(steps.empty());
    for (const FloatUpgradeParameterInfo* step : steps) {
        EXPECT_TRUE(boostable.count(step->Type))
            << "a step of parameter type " << static_cast<int>(step->Type)
            << " that no preset lets buffs change";
    }
}

// Neighbours may unlock at the same level, but none may unlock before the one ahead of it: 0, 0,
// 2, 5 passes and 0, 2, 1 fails.
TEST_F(CatalogueContentTest, TheShopUnlocksKindsAtRisingLevelsStartingWithTheBasicGun) {
    ASSERT_TRUE(config.has_value());
    const auto& shop = config->ShopConfig.BlockConfigs;
    ASSERT_FALSE(shop.empty());
    EXPECT_EQ(shop.front()->ConstructorSettings.Type, BlockType::Gun);
    EXPECT_EQ(shop.front()->UnlockLvl, 0);
    // Starts at the second entry, since each one is compared with its predecessor.
    for (std::size_t i = 1; i < shop.size(); ++i) {
        EXPECT_GE(shop[i]->UnlockLvl, shop[i - 1]->UnlockLvl) << shop[i]->Name;
    }
    // The loop accepts equal levels, so a shop that unlocks everything at 0 would get through it;
    // this asks for at least one rise.
    EXPECT_GT(shop.back()->UnlockLvl, shop.front()->UnlockLvl);
    // The size is cast to int so that both sides are signed; a negative setting compared with an
    // unsigned size would turn into a huge number.
    EXPECT_LT(config->ShopConfig.InitLastUnlockedBlock, static_cast<int>(shop.size()));
}

// Between them the kinds use every rule the grid and the joints have, so that each
// can be played.
TEST_F(CatalogueContentTest, TheKindsUseEveryFootprintJoiningAndPlacementRule) {
    ASSERT_TRUE(config.has_value());
    // Gathers over all the entries first, because the rules must be covered by the catalogue as a
    // whole and not by each module.
    std::set<std::pair<int, int>> sizes;
    std::set<int> neededJoints;
    std::set<PlacementMethod> methods;
    bool freeStanding = false;
    for (const BlockConfig* entry : Entries()) {
        const auto& settings = entry->ConstructorSettings;
        sizes.insert({settings.Size.x, settings.Size.y});
        neededJoints.insert(settings.NeedConnectionsCount);
        methods.insert(settings.PlacementMethod);
        // Stays true once a single entry does without a connection, whatever follows it.
        freeStanding = freeStanding || !settings.IsRequireConnection;
        EXPECT_GE(settings.Size.x, 1) << entry->Name;
        EXPECT_GE(settings.Size.y, 1) << entry->Name;
        // The longer side sets the limit: a {1, 2} module may ask for two joints, a {1, 1} module
        // for one. Since some kind must need two, at least one footprint has to be longer than a
        // single tile.
        EXPECT_LE(settings.NeedConnectionsCount, std::max(settings.Size.x, settings.Size.y))
            << entry->Name << " needs more joints on one side than it has cells there";
    }
    EXPECT_TRUE(sizes.count({1, 1}));
    EXPECT_TRUE(sizes.count({1, 2}));
    EXPECT_TRUE(neededJoints.count(1));
    EXPECT_TRUE(neededJoints.count(2));
    // Compares whole sets, so it fails if one of the three methods goes unused and equally if an
    // entry uses some other one.
    EXPECT_EQ(methods, (std::set<PlacementMethod>{PlacementMethod::Default, PlacementMethod::InAir,
                                                  PlacementMethod::FirstRow}));
    EXPECT_TRUE(freeStanding);
}

// Ties the core's position and the starting grid to the size of the full grid, so shrinking the
// grid in the configuration shows up here.
TEST_F(CatalogueContentTest, TheGridHoldsThePortraitTowerAndItsCore) {
    ASSERT_TRUE(config.has_value());
    const auto& grid = config->GridSettings;
    EXPECT_TRUE(grid.AllowMerge);
    // A square grid still passes; only one wider than it is tall fails.
    EXPECT_GE(grid.Size.y, grid.Size.x) << "the tower stands in a portrait picture";
    EXPECT_EQ(config->CoreBlockPos, Engine::Vector2Int(3, 0));
    // Columns count from 0, so a core in column 3 needs a grid at least four columns wide.
    EXPECT_LT(config->CoreBlockPos.x, grid.Size.x);
    EXPECT_EQ(config->CoreBlockPos.y, 0) << "the core stands on the ground row";
    const auto& start = config->GridUnlockerSettings.StartingGridSize;
    // The starting grid may be as large as the full grid but must not reach past it in either
    // direction.
    EXPECT_LE(start.x, grid.Size.x);
    EXPECT_LE(start.y, grid.Size.y);
    EXPECT_FALSE(config->UnconnectedBlockMaterial.empty());
}

} // namespace
