// The upgrade popup over the fourth level's upgrade manager: its buttons follow the
// slots and the gems while it is open (and only then), a tap buys through the manager,
// and the advertisement's offer gives half the prices of the next levels in gems.

#include "ui/upgrades/UpgradePopup.h"

#include "battle/upgrades/UpgradeManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/ui/upgrades/UpgradeScreenSupport.h"
#include "ui/upgrades/UpgradeButton.h"

#include <gtest/gtest.h>

#include <string>

namespace RampartTests {
namespace {

using Rampart::Battle::Upgrades::UpgradeManager;
using Rampart::UI::Upgrades::UpgradeButton;
using Rampart::UI::Upgrades::UpgradePopup;

// Opens the upgrade popup over a real fourth level with 12 gems and follows one chain: gems or a
// purchase change the manager's data, and the popup's buttons are drawn anew from it. Taps go
// through the popup to the manager, which takes the gems. The tests also play the advertisement
// publisher, whose grant pays the offered gems.
class UpgradePopupTest : public UpgradeScreenFixture {
protected:
    UpgradePopupTest() {
        // Enough for the first slot at 10 but not for the second at 15, so the popup opens with
        // one button active and one not.
        gems->SetCount(12);
        level = &OpenFourthLevel();
        manager = level->UpgradeManager();
        screen->OpenPopup<UpgradePopup>([this](UpgradePopup& opened) { opened.Init(*manager); });
        // The popup is looked up only after two frames. The tests check the pointer before they
        // use it.
        Frames(2);
        popup = Shown();
    }

    UpgradeButton& Button(std::size_t slot) const { return *popup->_buttons.at(slot); }

    Level* level = nullptr;
    UpgradeManager* manager = nullptr;
    UpgradePopup* popup = nullptr;
};

TEST_F(UpgradePopupTest, EverySlotShowsItsBonusAndPriceAndTheGemsDecideWhatCanBeBought) {
    ASSERT_NE(popup, nullptr);
    // Stops here if a slot is missing, as the checks below read both buttons.
    ASSERT_EQ(popup->_buttons.size(), 2u);
    EXPECT_EQ(Button(0)._title->GetText(), "Damage");
    EXPECT_EQ(Button(0)._value->GetText(), "+0");
    EXPECT_EQ(Button(0)._price->GetText(), "10");
    EXPECT_TRUE(Button(0).IsActive());
    EXPECT_EQ(Button(1)._title->GetText(), "Armor");
    EXPECT_EQ(Button(1)._value->GetText(), "+0%");
    EXPECT_EQ(Button(1)._price->GetText(), "15");
    EXPECT_FALSE(Button(1).IsActive());
    // Half of 10 + 15 is 12.5, which goes to the even 12.
    EXPECT_EQ(popup->GemsClaim(), 12);
    EXPECT_EQ(popup->_gemsAmountField->GetText(), "+12");
    ASSERT_FALSE(publisher.Offers.empty());
    EXPECT_EQ(publisher.Offers.back(), static_cast<int>(Rampart::App::Ads::AdRewardType::Rwd_Get2ndCurrency));

    // 12 + 3 = 15 is exactly Armor's price, and that is enough. No frame runs before the check, so
    // the button has to follow the gems at once.
    gems->Add(3);
    EXPECT_TRUE(Button(1).IsActive()) << "the gems cover Armor now";
}

TEST_F(UpgradePopupTest, ATapBuysTheLevelAndTheButtonShowsTheNext) {
    ASSERT_NE(popup, nullptr);
    Button(0).GetSceneObject().GetComponent<Engine::Button>()->Press();
    // 12 - 10 leaves 2, short of the next price of 15, so the button goes inactive after the
    // purchase.
    EXPECT_EQ(gems->Count(), 2);
    EXPECT_EQ(manager->Data()[0].Level, 1);
    EXPECT_EQ(Button(0)._value->GetText(), "+1");
    EXPECT_EQ(Button(0)._price->GetText(), "15");
    EXPECT_FALSE(Button(0).IsActive());
}

TEST_F(UpgradePopupTest, OnceClosedThePopupNoLongerMakesTheManagerFollowTheGems) {
    ASSERT_NE(popup, nullptr);
    int refreshes = 0;
    manager->UpgradeDataChenged.Subscribe([&refreshes] { ++refreshes; });
    gems->Add(1);
    EXPECT_EQ(refreshes, 1);
    // The manager lives on after the popup, but a change of gems no longer refreshes its data.
    popup->FastClose();
    Frames(1);
    gems->Add(1);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(UpgradePopupTest, AGrantedAdvertisementGivesTheOfferedGemsOnceAndADeclinedOneNothing) {
    ASSERT_NE(popup, nullptr);
    popup->_claimButton->Press();
    // Pressed again while the first advertisement is pending. It ends without a grant, so the gems
    // stay at 12.
    popup->_claimButton->Press();
    EXPECT_TRUE(popup->IsAdPending());
    publisher.RewardedDisplayed();
    publisher.RewardedHidden();
    EXPECT_FALSE(popup->IsAdPending());
    EXPECT_EQ(gems->Count(), 12);

    // The button works again after the refusal. This time the grant comes before the hiding, and
    // the offer of 12 is paid once: 12 + 12 = 24.
    popup->_claimButton->Press();
    publisher.RewardedDisplayed();
    publisher.RewardedGranted();
    publisher.RewardedHidden();
    EXPECT_EQ(gems->Count(), 24);
}

} // namespace
} // namespace RampartTests
