// The permanent upgrades of the shipped slots (Damage: 10 gems to start, an addition of
// 1 per level; Armor: 15 gems to start, a factor of 1.1 per level; both N 5, M 3 and
// ten levels) over a store of the test's own: prices by level, the saved record read,
// repaired and written, purchases refused and made, and the buffs on the tower's buff
// manager from the start.

#include "battle/upgrades/UpgradeManager.h"

#include "app/saving/SaveSystem.h"
#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffConfig.h"
#include "battle/buffs/TowerBuffManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "meta/upgrades/UpgradeParameterInfo.h"
#include "tests/meta/currency/HubTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::Saving::SaveSystem;
using Rampart::Battle::Buffs::Buff;
using Rampart::Battle::Buffs::BuffConfig;
using Rampart::Battle::Buffs::TowerBuffManager;
using Rampart::Battle::Upgrades::UpgradeManager;
using Rampart::Meta::Upgrades::FloatUpgradeParameterInfo;

// Positions of the two slots in Items() and Data(). The same numbers are the Id in the stored
// record and the argument of BuyUpgrade.
constexpr std::size_t Damage = 0;
constexpr std::size_t Armor = 1;

class UpgradeManagerTest : public HubFixture {
protected:
    // The upgrade manager is added but not initialised: Init reads the stored record, so each test
    // first stores its record and sets its gems and then calls Init itself.
    UpgradeManagerTest() {
        Engine::SceneObject& object = Engine::SceneObject::Create("Buffs");
        buffs = &object.AddComponent<TowerBuffManager>();
        buffs->Init(nullptr);
        upgrades = &object.AddComponent<UpgradeManager>();
    }

    static void Store(const std::string& record) {
        Engine::PlayerPrefs::SetString(std::string(UpgradeManager::SaveKey), record);
    }
    // Builds the record character for character as the manager writes it, because the tests
    // compare whole strings: the order of the fields and the absence of spaces both count.
    // Levels(3, 2) gives {"ActivedList":[{"Id":0,"Level":3},{"Id":1,"Level":2}]}.
    static std::string Levels(int damage, int armor) {
        return R"({"ActivedList":[{"Id":0,"Level":)" + std::to_string(damage) + R"(},{"Id":1,"Level":)" +
               std::to_string(armor) + "}]}";
    }
    static std::string Stored() {
        return Engine::PlayerPrefs::GetString(std::string(UpgradeManager::SaveKey));
    }

    // The value of the one step of the active buff named `name`; empty when none is.
    std::optional<float> BuffValue(const std::string& name) const {
        std::optional<float> value;
        for (const Buff& buff : buffs->ActiveBuffs()) {
            if (buff.Config()->Name != name) {
                continue;
            }
            // The walk goes on after a match instead of returning, so that a second buff of the
            // same name is caught here.
            EXPECT_FALSE(value.has_value()) << "two buffs of " << name;
            const auto* step =
                dynamic_cast<const FloatUpgradeParameterInfo*>(buff.Config()->BuffPresets.front().get());
            // A step of another kind than a float one reads as empty, the same as no buff at all.
            value = step != nullptr ? std::optional<float>(step->Value) : std::nullopt;
        }
        return value;
    }

    // Both components belong to the scene object made in the constructor; the fixture only points
    // at them.
    TowerBuffManager* buffs = nullptr;
    UpgradeManager* upgrades = nullptr;
};

struct PriceCase {
    int Level;
    int DamagePrice;
    int ArmorPrice;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter; without it
// a failing case would print the raw bytes of the struct.
void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << "level " << c.Level;
}

class UpgradePricesByLevelTest : public UpgradeManagerTest,
                                 public ::testing::WithParamInterface<PriceCase> {};

TEST_P(UpgradePricesByLevelTest, TheNextLevelCostsWhatTheSlotsOfTheConfigurationSay) {
    Store(Levels(GetParam().Level, GetParam().Level));
    upgrades->Init(*buffs);
    ASSERT_EQ(upgrades->Items().size(), 2u);
    EXPECT_EQ(upgrades->Items()[Damage].GetPrice(), GetParam().DamagePrice);
    EXPECT_EQ(upgrades->Items()[Armor].GetPrice(), GetParam().ArmorPrice);
    // The total is the sum of the two next prices, for example 10 + 15 = 25 at level 0 and 325 +
    // 330 = 655 at level 9.
    EXPECT_EQ(upgrades->GetPriceForAllUpgrades(), GetParam().DamagePrice + GetParam().ArmorPrice);
}

// Level 9 is the last from which a level can still be bought, as the slots have ten. In each case
// Armor costs 5 more than Damage, which is the difference between their starting prices.
INSTANTIATE_TEST_SUITE_P(Shipped, UpgradePricesByLevelTest,
                         ::testing::Values(PriceCase{0, 10, 15}, PriceCase{1, 15, 20}, PriceCase{2, 40, 45},
                                           PriceCase{5, 135, 140}, PriceCase{9, 325, 330}));

TEST_F(UpgradeManagerTest, WithNothingStoredEverySlotStartsAtLevelZeroAndThatIsOnTheFileAtOnce) {
    upgrades->Init(*buffs);
    EXPECT_EQ(Stored(), Levels(0, 0));
    EXPECT_TRUE(SaveSystem::IsRegistered(*upgrades));

    // Level 0 changes nothing, so the tower holds nothing that would keep a crate's
    // health factor away.
    EXPECT_TRUE(buffs->ActiveBuffs().empty());
    auto crate = std::make_shared<BuffConfig>();
    crate->Name = "HealthCrate";
    crate->BuffPresets.push_back(std::make_shared<FloatUpgradeParameterInfo>(
        Rampart::Meta::Upgrades::ParameterTypes::Hp, Rampart::Meta::Upgrades::UpgradeMode::Multiplier, 1.5f));
    // The list was empty just before, so a size of 1 means that the crate's buff was accepted.
    buffs->AddBuff(Buff(crate));
    EXPECT_EQ(buffs->ActiveBuffs().size(), 1u);
}

TEST_F(UpgradeManagerTest, ASavedLevelPutsItsBuffOnTheTowerAtTheStartWithoutThePopup) {
    Store(Levels(3, 2));
    upgrades->Init(*buffs);
    // What the labels show: +3 and +20 %.
    EXPECT_EQ(BuffValue("UpgradeDamage"), 3.0f);
    ASSERT_TRUE(BuffValue("UpgradeArmor").has_value());
    // The factor grows by a tenth per level and does not compound: level 2 gives 1 + 2 × 0.1 =
    // 1.2, where 1.1 × 1.1 would give 1.21.
    EXPECT_FLOAT_EQ(*BuffValue("UpgradeArmor"), 1.2f);

    upgrades->UpdateUpgrades();
    upgrades->UpdateUpgrades();
    EXPECT_EQ(buffs->ActiveBuffs().size(), 2u) << "one buff per slot, however often refreshed";
}

TEST_F(UpgradeManagerTest, ARecordWrittenBeforeASlotWasAddedGainsItAtLevelZero) {
    // Exactly the price of the first Armor level, so the purchase below shows that the slot added
    // on loading can be bought like the other.
    gems->SetCount(15);
    Store(R"({"ActivedList":[{"Id":0,"Level":4}]})");
    upgrades->Init(*buffs);
    ASSERT_EQ(upgrades->Items().size(), 2u);
    EXPECT_EQ(upgrades->Items()[Damage].Level(), 4);
    EXPECT_EQ(upgrades->Items()[Armor].Level(), 0);
    // Init itself writes the completed record back, before a purchase is made.
    EXPECT_EQ(Stored(), Levels(4, 0));
    EXPECT_TRUE(upgrades->BuyUpgrade(Armor));
    EXPECT_EQ(Stored(), Levels(4, 1));
}

class DamagedUpgradesTest : public UpgradeManagerTest, public ::testing::WithParamInterface<const char*> {};

// Init copies the unreadable text unchanged to DamagedKey and puts a fresh record under SaveKey,
// so the player's old data is not overwritten without a trace.
TEST_P(DamagedUpgradesTest, AnUnreadableRecordIsKeptAsideAndTheSlotsStartAtLevelZero) {
    Store(GetParam());
    upgrades->Init(*buffs);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(std::string(UpgradeManager::DamagedKey)), GetParam());
    EXPECT_EQ(Stored(), Levels(0, 0));
    EXPECT_EQ(upgrades->Items().size(), 2u);
}

// In turn: text that is not JSON, an object without the list, a list of the wrong type, a level of
// the wrong type, and an array where the object should be.
INSTANTIATE_TEST_SUITE_P(Records, DamagedUpgradesTest,
                         ::testing::Values("not a record", "{}", R"({"ActivedList":5})",
                                           R"({"ActivedList":[{"Id":0,"Level":"high"}]})", "[1,2]"));

TEST_F(UpgradeManagerTest, BuyingWithExactlyThePriceLeavesNoGemsAndRaisesTheLevelOnFileAndOnTheTower) {
    // The boundary case: the price at level 0 is also 10, so a purchase must be allowed when the
    // gems equal the price.
    gems->SetCount(10);
    upgrades->Init(*buffs);
    int refreshes = 0;
    // Subscribed after Init, so the count holds only what the purchase raises, which must be a
    // single notice.
    upgrades->UpgradeDataChenged.Subscribe([&refreshes] { ++refreshes; });

    ASSERT_TRUE(upgrades->BuyUpgrade(Damage));

    EXPECT_EQ(gems->Count(), 0);
    EXPECT_EQ(Stored(), Levels(1, 0));
    EXPECT_EQ(upgrades->Items()[Damage].GetPrice(), 15);
    EXPECT_EQ(BuffValue("UpgradeDamage"), 1.0f);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(upgrades->GetSpentMoneyOnUpgrades(), 10);
}

struct RefusalCase {
    const char* Name;
    int Gems;
    int DamageLevel;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.Name;
}

class RefusedUpgradeTest : public UpgradeManagerTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedUpgradeTest, ARefusedPurchaseChangesNothing) {
    gems->SetCount(GetParam().Gems);
    // Armor stays at its top level in each case, so only the reason for refusing Damage changes.
    Store(Levels(GetParam().DamageLevel, 10));
    upgrades->Init(*buffs);
    // Read after Init, so that a rewrite of the record on loading is not mistaken for a change
    // made by a purchase.
    const std::string before = Stored();

    EXPECT_FALSE(upgrades->BuyUpgrade(Damage));
    EXPECT_FALSE(upgrades->BuyUpgrade(Armor)) << "Armor is at its top level";
    EXPECT_FALSE(upgrades->BuyUpgrade(7)) << "no such slot";

    EXPECT_EQ(gems->Count(), GetParam().Gems);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(upgrades->Data()[Damage].Level, GetParam().DamageLevel);
    EXPECT_FALSE(upgrades->CanBuySomeUpgrades());
}

// Damage at level 2 costs 40, so 39 gems are one short. The last case has far more gems than a
// level costs, so there only the level limit can refuse it.
INSTANTIATE_TEST_SUITE_P(Refusals, RefusedUpgradeTest,
                         ::testing::Values(RefusalCase{"one gem short", 39, 2}, RefusalCase{"no gems", 0, 0},
                                           RefusalCase{"at the top level with gems to spare", 100000, 10}));

TEST_F(UpgradeManagerTest, TheGemsSpentSumEveryLevelsPriceAndTheTopLevelStillCountsItsNextPrice) {
    Store(Levels(3, 10));
    upgrades->Init(*buffs);
    // Damage 10 + 15 + 40; Armor 15 + 20 + 45 + 60 + 75 + 140 + 165 + 190 + 295 + 330.
    EXPECT_EQ(upgrades->GetSpentMoneyOnUpgrades(), 65 + 1335);
    // Damage at level 3 asks 55 for its next level. Armor at level 10 can't be raised further but
    // still adds 365, so this total of 420 is not the cost of what can still be bought.
    EXPECT_EQ(upgrades->GetPriceForAllUpgrades(), 55 + 365);
}

TEST_F(UpgradeManagerTest, FollowingTheGemsRefreshesOnEveryChangeUntilItStops) {
    upgrades->Init(*buffs);
    int refreshes = 0;
    upgrades->UpgradeDataChenged.Subscribe([&refreshes] { ++refreshes; });
    upgrades->SubscribeOnCurrency();
    // Subscribing twice must not stack: one change of the gems still gives one refresh, and the
    // single unsubscribe below ends it.
    upgrades->SubscribeOnCurrency();
    gems->Add(5);
    EXPECT_EQ(refreshes, 1);
    upgrades->UnSubscribeOnCurrency();
    gems->Add(5);
    EXPECT_EQ(refreshes, 1);
}

} // namespace
} // namespace RampartTests
