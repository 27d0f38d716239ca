// One slot's button in the upgrade popup: the bonus it shows is what the slot's buff
// gives a parameter, in every mode and at level 0, and a double tap buys one level.

#include "ui/upgrades/UpgradeButton.h"

#include "app/config/UpgradeSlot.h"
#include "battle/buffs/BuffConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/upgrades/FloatUpgradeableParameter.h"
#include "meta/upgrades/UpgradeParameterInfo.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace RampartTests {
namespace {

using Rampart::App::Config::UpgradeSlot;
using Rampart::Battle::Buffs::BuffConfig;
using Rampart::Battle::Upgrades::UpgradeItem;
using Rampart::Meta::Upgrades::FloatUpgradeableParameter;
using Rampart::Meta::Upgrades::FloatUpgradeParameterInfo;
using Rampart::Meta::Upgrades::FloatUpgradeWithLevelParameterInfo;
using Rampart::Meta::Upgrades::ParameterTypes;
using Rampart::Meta::Upgrades::UpgradeMode;
using Rampart::UI::Upgrades::UpgradeButton;

// Checks an upgrade slot's button in two parts: the bonus text against the real effect of the
// buff, and the tap that buys a level. Track builds the one-step buff both parts use, with five
// levels at most. The label tests make an item from it, read its text, and apply the item's buff
// to a parameter of base 100. The button tests put such an item on a real button whose purchase
// callback shows the next level at once.
std::shared_ptr<BuffConfig> Track(UpgradeMode mode, float value, float updateValue) {
    auto step = std::make_shared<FloatUpgradeWithLevelParameterInfo>(ParameterTypes::Hp, mode, value);
    step->UpdateValue = updateValue;
    step->NparamPrice = 5.0f;
    step->MparamPrice = 3.0f;
    step->MaxLevel = 5;
    auto buff = std::make_shared<BuffConfig>();
    buff->Name = "Upgrade.Hp";
    buff->BuffPresets.push_back(step);
    return buff;
}

// The text and the buffed value are both written out, so a label that drifts from the buff's real
// effect fails the test.
struct LabelCase {
    UpgradeMode Mode;
    float Value;
    float UpdateValue;
    int Level;
    const char* Shown;
    // A parameter of base 100 under the level's buff.
    float Buffed;
};

// Names the failing case by mode, level and text, as GoogleTest would otherwise print raw bytes.
void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << "mode " << static_cast<int>(c.Mode) << ", level " << c.Level << " shows " << c.Shown;
}

class UpgradeLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(UpgradeLabelTest, TheBonusShownIsWhatTheBuffGivesTheParameter) {
    const UpgradeSlot slot;
    const UpgradeItem item(slot, Track(GetParam().Mode, GetParam().Value, GetParam().UpdateValue),
                           GetParam().Level);
    EXPECT_EQ(UpgradeButton::ValueText(item, 1.0f), GetParam().Shown);

    FloatUpgradeableParameter parameter;
    parameter.IsUpgradeable = true;
    // The same type as the buff from Track, so that the upgrade is meant for this parameter.
    parameter.Type = ParameterTypes::Hp;
    parameter.ValueBase = 100.0f;
    // Reset before the upgrade, so that the value starts from the base of 100.
    parameter.Reset();
    const auto buff = item.NewBuff();
    ASSERT_NE(buff, nullptr);
    parameter.Upgrade(*dynamic_cast<const FloatUpgradeParameterInfo*>(buff->BuffPresets.front().get()));
    EXPECT_FLOAT_EQ(parameter.Value(), GetParam().Buffed);
}

INSTANTIATE_TEST_SUITE_P(Modes, UpgradeLabelTest,
                         ::testing::Values(LabelCase{UpgradeMode::AddBase, 0.0f, 5.0f, 0, "+0", 100.0f},
                                           LabelCase{UpgradeMode::AddBase, 0.0f, 5.0f, 3, "+15", 115.0f},
                                           LabelCase{UpgradeMode::AddTotal, 2.0f, 4.0f, 1, "+6", 106.0f},
                                           LabelCase{UpgradeMode::Multiplier, 0.0f, 1.1f, 0, "+0%", 100.0f},
                                           LabelCase{UpgradeMode::Multiplier, 0.0f, 1.1f, 3, "+30%", 130.0f},
                                           // A half goes to the even neighbour: 2.5 reads 2.
                                           LabelCase{UpgradeMode::AddBase, 0.0f, 0.5f, 5, "+2", 102.5f}));

class UpgradeButtonTest : public EngineFixture {
protected:
    UpgradeButtonTest() {
        Engine::SceneObject& object = Engine::SceneObject::Create("UpgradeButton");
        // The engine's button and the upgrade button sit on the same object, so pressing the first
        // acts on the second.
        press = &object.AddComponent<Engine::Button>();
        button = &object.AddComponent<UpgradeButton>();
        button->_price = &Engine::SceneObject::Create("Price", &object).AddComponent<Engine::Text>();
        slot.StartPrice = 10;
    }

    // The callback calls Show again from inside the press, so the button already offers the next
    // level before Press returns.
    void Show(int level, bool available) {
        button->Init(UpgradeItem(slot, buff, level), available, [this, level] {
            ++bought;
            // As the manager does: the purchase shows the next level at once.
            Show(level + 1, true);
        });
    }

    UpgradeSlot slot;
    std::shared_ptr<BuffConfig> buff = Track(UpgradeMode::AddBase, 0.0f, 1.0f);
    Engine::Button* press = nullptr;
    UpgradeButton* button = nullptr;
    int bought = 0;
};

TEST_F(UpgradeButtonTest, ADoubleTapBuysOneLevelAndALaterTapTheNext) {
    Show(0, true);
    press->Press();
    // In the same frame, on a button that already shows level 1 as available; it still must not
    // buy level 2.
    press->Press();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(button->Item()->Level(), 1);
    EXPECT_EQ(button->_price->GetText(), "15");

    // After two frames a press counts as a new tap.
    Frames(2);
    press->Press();
    EXPECT_EQ(bought, 2);
}

TEST_F(UpgradeButtonTest, AnUnavailableOrTopLevelSlotBuysNothingAndShowsMaxAtTheTop) {
    Show(1, false);
    press->Press();
    EXPECT_EQ(bought, 0);
    // Level 5 is the maximum set in Track, so the price gives way to "MAX".
    Show(5, false);
    EXPECT_EQ(button->_price->GetText(), "MAX");
}

} // namespace
} // namespace RampartTests
