// The popups of the context menu in a level's build stage: selling every module at
// once, free or after a rewarded advertisement, and the offer to lift a module that a
// merge or an upgrade brought to the duplicate level to level 4 (or its kind's last
// level) after one. Each makes one choice: a tap while the advertisement is pending and
// an advertisement granted after its popup has gone change nothing.

#include "battle/constructor/ConstructorBlock.h"
#include "core/events/EventManager.h"
#include "core/events/PopupsEnum.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/ui/contextmenu/ContextMenuTestSupport.h"
#include "ui/buttons/ButtonHandler.h"
#include "ui/contextmenu/DuplicateModulePopup.h"
#include "ui/contextmenu/SellModulesButton.h"
#include "ui/contextmenu/SellModulesPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace RampartTests {
namespace {

namespace Build = Corvane::Rampart::Core::Constructor;
using Rampart::App::Ads::AdRewardType;
using Rampart::UI::ContextMenu::DuplicateModulePopup;
using Rampart::UI::ContextMenu::SellModulesButton;
using Rampart::UI::ContextMenu::SellModulesPopup;

// Follows the sell popup and the duplicate popup from their opening to the choice that closes
// them. Each test opens a popup on a tower with known modules, presses its buttons or calls its
// methods directly, and plays the publisher's part by granting or declining the advertisement. The
// outcome is read from the money, the module levels and the saved tower. Both popups share one
// rule: a single choice takes effect, however many taps or late grants come after it.
bool Offered(const Engine::Services::ScriptedPublisher& publisher, AdRewardType type) {
    return std::count(publisher.Offers.begin(), publisher.Offers.end(), static_cast<int>(type)) > 0;
}

class SellModulesPopupTest : public ContextMenuFixture {
protected:
    SellModulesPopupTest() {
        Engine::SceneObject& object = Engine::SceneObject::Create("SellModulesButton");
        object.AddComponent<Engine::Button>();
        button = &object.AddComponent<SellModulesButton>();
        // The button is given the tower whose modules it watches and the shop that carries out the
        // sale.
        button->Init(*level->Tower(), Shop());
    }

    // A gun (30) and a shield (50) on the tower, the sell popup opened by the button.
    SellModulesPopup& Open() {
        Stand(BlockType::Gun, 3, 1);
        Stand(BlockType::Shield, 2, 1);
        button->OpenSellPopup();
        // A requested popup needs a frame to be made and another to start, so it is looked up only
        // after two.
        Frames(2);
        auto* popup = dynamic_cast<SellModulesPopup*>(screen->TopPopup());
        EXPECT_NE(popup, nullptr) << "no sell popup";
        return *popup;
    }
    // The core counts too, so a tower with the gun and the shield has 3.
    std::size_t Modules() const { return level->Tower()->TowerParts().size(); }

    SellModulesButton* button = nullptr;
};

TEST_F(SellModulesPopupTest, TheButtonIsActiveOnlyWithAModuleBesidesTheCoreAndThePopupShowsBothAmounts) {
    EXPECT_FALSE(button->IsActive());
    // With the core alone there is nothing to sell, so even a direct call that bypasses the button
    // must open no popup.
    button->OpenSellPopup();
    Frames(2);
    EXPECT_EQ(screen->PopupCount(), 0);

    SellModulesPopup& popup = Open();
    EXPECT_TRUE(button->IsActive());
    // The modules are worth 30 + 50 = 80. The free sale pays half of that, 40, and the
    // advertisement the full 80.
    EXPECT_EQ(popup._freeSellIncomeField->GetText(), "40");
    EXPECT_EQ(popup._adsSellIncomeField->GetText(), "80");
    EXPECT_TRUE(Offered(publisher, AdRewardType::Reward_SellModules));
}

TEST_F(SellModulesPopupTest, TheFreeSaleSellsOnceOnFileAtOnceAndCloses) {
    SellModulesPopup& popup = Open();
    // Three attempts without a frame between them. Only the first may pay, so the money goes from
    // 1000 to 1040, and the last attempt must not start an advertisement.
    popup._sellButton->Press();
    popup._sellButton->Press();
    popup.SellAllBlocksAds();
    EXPECT_EQ(Money().Count(), 1040);
    EXPECT_EQ(OnFile().size(), 1u) << "the core alone on file";
    EXPECT_TRUE(popup.IsClosed());
    EXPECT_TRUE(publisher.RewardedShows.empty());
    Frames(1);
    EXPECT_FALSE(button->IsActive());
}

TEST_F(SellModulesPopupTest, WhileTheAdvertisementIsPendingNothingSellsAndItsGrantSellsAtItsFactor) {
    SellModulesPopup& popup = Open();
    popup._sellAdsButton->Press();
    EXPECT_TRUE(popup.IsAdPending());
    EXPECT_FALSE(popup._sellButton->Interactable());
    EXPECT_FALSE(popup._sellAdsButton->Interactable());
    // Called directly because the disabled buttons would stop a press. The popup itself has to
    // refuse both while the advertisement is pending.
    popup.SellBlocks();
    popup.SellAllBlocksAds();
    EXPECT_EQ(publisher.RewardedShows.size(), 1u);
    EXPECT_EQ(Money().Count(), 1000);

    // The grant pays the full 80 on top of the 1000 and closes the popup.
    Grant();
    EXPECT_EQ(Money().Count(), 1080);
    EXPECT_EQ(OnFile().size(), 1u);
    EXPECT_TRUE(popup.IsClosed());
}

TEST_F(SellModulesPopupTest, ADeclinedAdvertisementGivesTheButtonsBackAndSellsNothing) {
    SellModulesPopup& popup = Open();
    popup._sellAdsButton->Press();
    // A decline leaves this popup open with both buttons usable, so the player can still take the
    // free sale.
    Decline();
    EXPECT_FALSE(popup.IsAdPending());
    EXPECT_TRUE(popup._sellButton->Interactable());
    EXPECT_TRUE(popup._sellAdsButton->Interactable());
    EXPECT_EQ(Money().Count(), 1000);
    EXPECT_EQ(Modules(), 3u);
}

TEST_F(SellModulesPopupTest, AnAdvertisementGrantedAfterThePopupHasGoneSellsNothing) {
    SellModulesPopup& popup = Open();
    popup._sellAdsButton->Press();
    // The advertisement is already on screen when the popup is destroyed, so the grant arrives
    // with no popup left to act on it. Money and modules must stay as they were.
    publisher.RewardedDisplayed();
    Engine::Object::Destroy(popup.GetSceneObject());
    Frames(1);
    publisher.RewardedGranted();
    publisher.RewardedHidden();
    Frames(1);
    EXPECT_EQ(Money().Count(), 1000);
    EXPECT_EQ(Modules(), 3u);
}

class DuplicateModulePopupTest : public ContextMenuFixture {
protected:
    // Opens the offer for the block, as the placer asks for it: the popup is made (and
    // initialised) a frame after the request and starts in the next.
    Engine::Ref<DuplicateModulePopup> Offer(Part& part) {
        Tq::EventManager::EventManager::Invoke<Engine::Ref<Build::ConstructorBlock>>(
            PopupsEnum::OpenDuplicateModule, Engine::Ref<Build::ConstructorBlock>(*part.Constructor()));
        Frames(1);
        Engine::Ref<DuplicateModulePopup> popup;
        // The popup is returned as a Ref and not as a raw pointer, because it may close and be
        // destroyed while the test runs; IsAlive then tells the test so.
        if (auto* made = dynamic_cast<DuplicateModulePopup*>(screen->TopPopup())) {
            popup = Engine::Ref<DuplicateModulePopup>(*made);
        }
        return popup;
    }
};

TEST_F(DuplicateModulePopupTest, AnUpgradeToTheDuplicateLevelOffersLevelFourWhichTheAdvertisementGives) {
    SetLevels(BlockType::Gun, 5);
    // The gun starts at level 2, so the one upgrade from the menu brings it to 3, the level at
    // which the offer appears.
    Part& gun = Stand(BlockType::Gun, 3, 1, 2);
    Tap(gun);
    menu->_upgradeButton->Button()->Press();
    Frames(2);
    auto* popup = dynamic_cast<DuplicateModulePopup*>(screen->TopPopup());
    ASSERT_NE(popup, nullptr) << "no offer at the duplicate level";
    EXPECT_EQ(popup->_levelNow->GetText(), "关卡 3");
    EXPECT_EQ(popup->_levelNext->GetText(), "关卡 4");
    EXPECT_EQ(popup->_price->GetText(), std::to_string(Entry(BlockType::Gun).GetPrice(3).value_or(-1)));
    EXPECT_TRUE(Offered(publisher, AdRewardType::Rwd_DuplicateModule));
    // Read after the upgrade has been paid for, so the comparison below covers the advertisement
    // alone.
    const int money = Money().Count();

    popup->_showAds->Press();
    Grant();
    EXPECT_EQ(gun.LevelBase(), 4);
    EXPECT_EQ(LevelOnFile(BlockType::Gun), 4) << "on file at once";
    EXPECT_EQ(Money().Count(), money) << "nothing is charged";
    EXPECT_TRUE(popup->IsClosed());
}

TEST_F(DuplicateModulePopupTest, TheOfferedLevelStopsAtTheKindsLastLevelAndNoneIsOfferedAtIt) {
    struct Case {
        int Levels;
        int Level;
        int Offered;
    };
    // The shields of earlier cases stay on the tower, so each case uses the next row.
    int row = 1;
    // Levels is the kind's last level, Level the one the shield stands at, and an Offered of 0
    // means no offer. With 4 levels a shield at 3 is offered 4; with 3 levels one at 2 is offered
    // 3, and one at 3 nothing.
    for (const Case test : {Case{4, 3, 4}, Case{3, 2, 3}, Case{3, 3, 0}}) {
        SCOPED_TRACE(test.Levels * 10 + test.Level);
        SetLevels(BlockType::Shield, test.Levels);
        Part& shield = Stand(BlockType::Shield, 2, row++, test.Level);
        const Engine::Ref<DuplicateModulePopup> popup = Offer(shield);
        ASSERT_TRUE(popup.IsAlive());
        EXPECT_EQ(popup->OfferedLevel(), test.Offered);
        Frames(1);
        if (test.Offered == 0) {
            // The popup may already be destroyed by now, so it is asked whether it is closed only
            // if it is still alive.
            EXPECT_TRUE(!popup.IsAlive() || popup->IsClosed()) << "nothing to offer: closed as it starts";
            EXPECT_EQ(screen->PopupCount(), 0);
        } else {
            popup->_showAds->Press();
            Grant();
        }
        EXPECT_EQ(shield.LevelBase(), test.Offered == 0 ? test.Level : test.Offered);
        EXPECT_LE(shield.LevelBase(), shield.MaxLevel());
        // A closing popup takes some frames to leave the screen. Waiting here keeps it from being
        // counted or found in the next case.
        Frames(8);
        EXPECT_EQ(screen->PopupCount(), 0);
    }
}

TEST_F(DuplicateModulePopupTest, WhilePendingTheButtonsAreOffADeclineClosesAndALateGrantChangesNothing) {
    SetLevels(BlockType::Gun, 5);
    Part& gun = Stand(BlockType::Gun, 3, 1, 3);
    Engine::Ref<DuplicateModulePopup> popup = Offer(gun);
    ASSERT_TRUE(popup.IsAlive());
    Frames(1);
    popup->_showAds->Press();
    EXPECT_FALSE(popup->_showAds->Interactable());
    EXPECT_FALSE(popup->_noThenks->Interactable());
    // The method is called directly, past the disabled button, and must not request a second
    // advertisement.
    popup->ShowAds();
    EXPECT_EQ(publisher.RewardedShows.size(), 1u);
    // Unlike the sell popup, this one closes on a decline, so the second half of the test needs a
    // new offer.
    Decline();
    EXPECT_TRUE(popup->IsClosed());
    EXPECT_EQ(gun.LevelBase(), 3);
    Frames(8);

    popup = Offer(gun);
    ASSERT_TRUE(popup.IsAlive());
    Frames(1);
    popup->_showAds->Press();
    publisher.RewardedDisplayed();
    // Destroyed between display and grant. The late grant must leave the gun at level 3, although
    // level 4 was on offer.
    Engine::Object::Destroy(popup->GetSceneObject());
    Frames(1);
    publisher.RewardedGranted();
    publisher.RewardedHidden();
    EXPECT_EQ(gun.LevelBase(), 3);
}

} // namespace
} // namespace RampartTests
