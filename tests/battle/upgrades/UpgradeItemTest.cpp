// A permanent upgrade at its level: the price of the next level (a price step of 0
// included), the bonus, and the buff for good it gives the tower.

#include "battle/upgrades/UpgradeItem.h"

#include "app/config/UpgradeSlot.h"
#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffConfig.h"
#include "meta/upgrades/UpgradeParameterInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace RampartTests {
namespace {

using Rampart::App::Config::UpgradeSlot;
using Rampart::Battle::Buffs::Buff;
using Rampart::Battle::Buffs::BuffConfig;
using Rampart::Battle::Upgrades::UpgradeItem;
using Rampart::Meta::Upgrades::FloatUpgradeParameterInfo;
using Rampart::Meta::Upgrades::FloatUpgradeWithLevelParameterInfo;
using Rampart::Meta::Upgrades::ParameterTypes;
using Rampart::Meta::Upgrades::UpgradeMode;

// Builds the slot's buff with a single levelled step, the shape the tests below price and turn
// into a buff. The start price is not part of it: that comes from the UpgradeSlot.
std::shared_ptr<BuffConfig> Track(UpgradeMode mode, float value, float updateValue, float n, float m,
                                  int maxLevel = 5) {
    auto step = std::make_shared<FloatUpgradeWithLevelParameterInfo>(ParameterTypes::Damage, mode, value);
    step->UpdateValue = updateValue;
    step->NparamPrice = n;
    step->MparamPrice = m;
    step->MaxLevel = maxLevel;
    auto buff = std::make_shared<BuffConfig>();
    // The same name for each track, whatever its numbers are.
    buff->Name = "Upgrade.Damage";
    buff->BuffPresets.push_back(step);
    return buff;
}

// Start price 10 and N 5 are fixed in the test, so a row varies just M and the level.
struct PriceCase {
    float M;
    int Level;
    int Price;
};

void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << "M " << c.M << ", level " << c.Level;
}

class UpgradePriceTest : public ::testing::TestWithParam<PriceCase> {};

// With M 3, level 1 costs 10 + 5 = 15, with nothing from M yet. At level 2, N gives 10 and the
// remaining 20 of the 40 come from M; at level 5, N gives 25 and M 100, making 135. With M at 0 or
// below, level 2 stays at 10 + 2 * 5 = 20.
TEST_P(UpgradePriceTest, ThePriceGrowsByNAndTenPerStepOfM) {
    UpgradeSlot slot;
    slot.StartPrice = 10;
    const UpgradeItem item(slot, Track(UpgradeMode::AddBase, 0.0f, 1.0f, 5.0f, GetParam().M),
                           GetParam().Level);
    EXPECT_EQ(item.GetPrice(), GetParam().Price);
}

INSTANTIATE_TEST_SUITE_P(Prices, UpgradePriceTest,
                         ::testing::Values(PriceCase{3.0f, 0, 10}, PriceCase{3.0f, 1, 15},
                                           PriceCase{3.0f, 2, 40}, PriceCase{3.0f, 5, 135},
                                           // No price step: no steps, the price grows by N alone.
                                           PriceCase{0.0f, 1, 15}, PriceCase{0.0f, 2, 20},
                                           PriceCase{-2.0f, 2, 20}));

TEST(UpgradeItemTest, TheGemsSpentOnThreeLevelsAreTheirPricesSummed) {
    UpgradeSlot slot;
    slot.StartPrice = 10;
    UpgradeItem item(slot, Track(UpgradeMode::AddBase, 0.0f, 1.0f, 5.0f, 3.0f), 0);
    int spent = 0;
    for (int level = 0; level < 3; ++level) {
        // The price follows the level the item holds at that moment, so the level is set before
        // each reading: 10 at level 0, 15 at level 1 and 40 at level 2, 65 together.
        item.SetLevel(level);
        // GetPrice is optional; a level without a price would add 0 and show up as a sum that is
        // too small.
        spent += item.GetPrice().value_or(0);
    }
    EXPECT_EQ(spent, 65);
}

TEST(UpgradeItemTest, AMultiplierSlotGivesAMultiplierBuffThatIsTheSlotsOwn) {
    UpgradeSlot slot;
    slot.Icon = "Sprites/Upgrades/Damage";
    // For a multiplier the update value is a factor around 1, so 1.05 means five hundredths more
    // per level.
    const auto slotBuff = Track(UpgradeMode::Multiplier, 0.0f, 1.05f, 5.0f, 3.0f);
    const UpgradeItem item(slot, slotBuff, 4);

    const std::shared_ptr<BuffConfig> made = item.NewBuff();

    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->BuffPresets.size(), 1u);
    // The presets are held through their base type. The cast gives null for a step of another
    // kind, and the assertion after it stops the test before the step is read.
    const auto* step = dynamic_cast<const FloatUpgradeParameterInfo*>(made->BuffPresets.front().get());
    ASSERT_NE(step, nullptr);
    // The levels add up and do not compound: 1 + 4 * 0.05 = 1.2, whereas 1.05 to the fourth power
    // would be about 1.2155 and fail.
    EXPECT_FLOAT_EQ(step->Value, 1.2f);
    EXPECT_EQ(step->Mode, UpgradeMode::Multiplier);
    EXPECT_EQ(step->Type, ParameterTypes::Damage);
    EXPECT_FALSE(made->IsTemporary) << "a buff for good";
    EXPECT_EQ(made->Icon, slot.Icon);
    const Buff slotsOwn(slotBuff);
    // The two count as equal although their steps differ: the slot's was built with the value 0
    // and the made one carries 1.2.
    EXPECT_TRUE(Buff(made).Equals(&slotsOwn)) << "it replaces the buff made from the slot before";
}

TEST(UpgradeItemTest, AnAdditiveSlotsBonusStartsFromItsValue) {
    UpgradeSlot slot;
    const UpgradeItem item(slot, Track(UpgradeMode::AddTotal, 3.0f, 2.0f, 5.0f, 3.0f), 2);
    // The value 3 plus two levels of 2 each gives 7; unlike the multiplier, nothing is counted
    // from 1.
    EXPECT_EQ(item.GetBuffValue(), 7.0f);
}

TEST(UpgradeItemTest, TheTopLevelIsNotForSaleAndAStepOfAnotherKindCannotBePriced) {
    UpgradeSlot slot;
    // Both sides of the limit with a top level of 5: at 5 there is no next level to buy, at 4
    // there is one left.
    EXPECT_FALSE(
        UpgradeItem(slot, Track(UpgradeMode::AddBase, 0.0f, 1.0f, 5.0f, 3.0f, 5), 5).UpgradeLevelAvailable());
    EXPECT_TRUE(
        UpgradeItem(slot, Track(UpgradeMode::AddBase, 0.0f, 1.0f, 5.0f, 3.0f, 5), 4).UpgradeLevelAvailable());

    // A plain float step has no levels and no price parameters. The item must still accept it and
    // answer with an empty price, no buff and nothing for sale.
    auto plain = std::make_shared<BuffConfig>();
    plain->BuffPresets.push_back(
        std::make_shared<FloatUpgradeParameterInfo>(ParameterTypes::Damage, UpgradeMode::AddBase, 1.0f));
    const UpgradeItem unpriced(slot, plain, 1);
    EXPECT_FALSE(unpriced.GetPrice().has_value());
    EXPECT_EQ(unpriced.NewBuff(), nullptr);
    EXPECT_FALSE(unpriced.UpgradeLevelAvailable());
}

} // namespace
} // namespace RampartTests
