// The money-tower mode's popups in a level fighting in that mode: the more-time offer
// that its first time-out opens, and the information popup that counts down into the
// fight.

#include "ui/results/MoreTimePopup.h"

#include "battle/buffs/TowerBuffManager.h"
#include "battle/data/ViewPopupData.h"
#include "battle/fight/MoneyTowerModeHandler.h"
#include "core/events/PopupsEnum.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/currency/CurrencyConfig.h"
#include "meta/currency/RuntimeCurrency.h"
#include "tests/battle/level/LevelTestSupport.h"
#include "tests/ui/popups/ScreenWithAdsSupport.h"
#include "ui/results/BonusLevelPricePopup.h"
#include "ui/results/ResultPopupTemplates.h"
#include "ui/widgets/CountdownTimer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Fighting::FightModes::MoneyTowerModeHandler;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyConfig;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;
using Rampart::UI::Results::BonusLevelPricePopup;
using Rampart::UI::Results::MoreTimePopup;

using Strings = std::vector<std::string>;
// Lets a one-second money-tower fight run out and follows what the mode's popups do to it, in
// steps of a thirtieth of a second. The fixture starts the fight and journals the moment the mode
// ends; tests add entries of their own, so the order of events can be checked and not just the
// outcome. Most tests call TimeOut first, then press buttons or call the popup's methods directly,
// with the scripted publisher answering for the advertisement. The last test opens the information
// popup through its event key instead.
constexpr float Frame = 1.0f / 30.0f;

// The fight is already running when a test body begins. Currencies a test adds go into the shared
// currency configuration, which outlives the fixture, so the destructor has to restore the list.
class MoreTimePopupTest : public LevelFixture, protected ScreenWithAds {
protected:
    MoreTimePopupTest() : ScreenWithAds({"MoreTimePopup", "BonusLevelPricePopup"}) {
        Rampart::UI::Results::RegisterResultPopupTemplates();
        // One second of fight keeps the wait short: it is over after about 30 frames. The time is
        // set before the level opens.
        SetFightData(FightMode::MoneyTower)->FightSettings.Time = 1.0f;
        StartGame(1);
        level = &Open();
        level->PrepareForFight();
        level->StartFight();
        mode = &ModeOf<MoneyTowerModeHandler>(*level);
        mode->Ended.Subscribe([this] {
            // Notes whether the offer was still on top at the very moment the mode ended, which
            // cannot be told afterwards.
            Journal().push_back(std::string("mode ended, popup ") + (Shown() == nullptr ? "gone" : "open"));
        });
        // Empties the journal of what starting the level wrote, so that tests can compare it with
        // exact lists.
        TakeJournal();
    }
    ~MoreTimePopupTest() override { Currencies().UsedInGame = _shippedCurrencies; }

    // The shipped game keeps no currency for the fight alone: the test adds two, and the
    // fixture takes them out again.
    static CurrencyConfig& Currencies() { return const_cast<CurrencyConfig&>(CurrencyConfig::Instance()); }
    // Money is named as the fight's money and any other type as its gems. Call it before TimeOut,
    // so that the currencies are there when the popup opens.
    void SetInFight(CurrencyType type, int count) {
        auto currency = std::make_shared<Corvane::Rampart::Core::Meta::Economic::Currencies::RuntimeCurrency>(
            type == CurrencyType::Money ? "FightMoney" : "FightGems");
        currency->Type = type;
        currency->SetCount(count);
        Currencies().UsedInGame.push_back(currency);
    }

    // Null when nothing is open or when another kind of popup is on top.
    MoreTimePopup* Shown() const { return dynamic_cast<MoreTimePopup*>(screen->TopPopup()); }

    // Runs the fight until its time is out and the offer has opened.
    MoreTimePopup& TimeOut() {
        // At most 120 frames, which is 4 seconds for a fight of one second; a missing offer ends
        // the loop and fails below.
        for (int i = 0; i < 120 && Shown() == nullptr; ++i) {
            Frames(1, Frame);
        }
        // One more frame after the popup appears, so that it has started before a test touches it.
        Frames(1, Frame);
        EXPECT_NE(Shown(), nullptr) << "no offer of more time";
        return *Shown();
    }

    Level* level = nullptr;
    MoneyTowerModeHandler* mode = nullptr;

private:
    // Initialised before the constructor's body and so before any test adds a currency. The copy
    // holds the list, while the currency objects themselves stay shared.
    std::vector<std::shared_ptr<Corvane::Rampart::Core::Meta::Economic::Currencies::Currency>> _shippedCurrencies =
        Currencies().UsedInGame;
};

TEST_F(MoreTimePopupTest, TheFirstTimeOutOffersMoreTimeShowingTheFightsMoneyAndGemsAsCollected) {
    SetInFight(CurrencyType::Money, 1234);
    SetInFight(CurrencyType::Gems, 7);
    MoreTimePopup& popup = TimeOut();
    EXPECT_FALSE(mode->InProcess()) << "the fight waits for the choice";
    EXPECT_EQ(popup._moneyEarnText->GetText(), "1234");
    EXPECT_EQ(popup._gemsEarnText->GetText(), "7");
    ASSERT_FALSE(publisher.Offers.empty());
    EXPECT_EQ(publisher.Offers.back(), static_cast<int>(Rampart::App::Ads::AdRewardType::Rwd_15MoreSeconds));
}

TEST_F(MoreTimePopupTest, TheAdvertisementCountsDownThenTheBuffComesBeforeTheTimeIsRestored) {
    MoreTimePopup& popup = TimeOut();
    Rampart::Battle::Buffs::TowerBuffManager* buffs = level->TowerBuffManager();
    ASSERT_NE(buffs, nullptr);
    // Records the mode's state from inside the notification; checking after the countdown would
    // see both the buff and the running fight and not their order.
    buffs->BuffAdded.Subscribe([this](const Rampart::Battle::Buffs::BuffConfig&) {
        Journal().push_back(std::string("buff added, fight ") + (mode->InProcess() ? "running" : "stopped"));
    });
    popup._getMoreSecondsButton->Press();
    Grant();
    EXPECT_FALSE(popup._mainPanel->ActiveSelf());
    EXPECT_TRUE(popup._countdownTimer->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(mode->InProcess()) << "not before the countdown";
    // About 66 frames, 2.2 seconds, enough for the countdown to end.
    Frames(static_cast<int>(2.2f / Frame), Frame);
    // The exact list also rules out a second buff and an ending of the mode in between.
    EXPECT_EQ(TakeJournal(), (Strings{"buff added, fight stopped"}));
    EXPECT_TRUE(mode->InProcess());
    // The half second, 15 frames here, allows for the time the fight has already run since the
    // countdown ended.
    EXPECT_GT(mode->LeftTime(), mode->StartTime() - 0.5f) << "the full time again, a few frames ago";
    EXPECT_EQ(screen->PopupCount(), 0);
}

TEST_F(MoreTimePopupTest, AbortingClosesThePopupBeforeTheModeEndsAndTheWinFollows) {
    MoreTimePopup& popup = TimeOut();
    popup._abortMissionButton->Press();
    // The second press and the direct request after it must find the choice already made: one
    // ending and no advertisement.
    popup._abortMissionButton->Press();
    popup.GetMoreSeconds();
    // Kept in a local because taking the journal empties it and two counts follow. Counting lets
    // other entries stand beside the one of interest.
    const Strings journal = TakeJournal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "mode ended, popup gone"), 1) << "closed first, once";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "mode ended, popup open"), 0);
    EXPECT_TRUE(publisher.RewardedShows.empty());
    EXPECT_TRUE(level->IsResultRaised());
}

TEST_F(MoreTimePopupTest, WhileTheAdvertisementIsPendingTheChoicesAreOffAndACancelGivesThemBack) {
    MoreTimePopup& popup = TimeOut();
    popup._getMoreSecondsButton->Press();
    EXPECT_TRUE(popup.IsAdPending());
    EXPECT_FALSE(popup._getMoreSecondsButton->Interactable());
    EXPECT_FALSE(popup._abortMissionButton->Interactable());
    // Called directly, past the disabled buttons, to show that the popup itself refuses while the
    // advertisement is pending.
    popup.GetMoreSeconds();
    popup.AbortMission();
    EXPECT_EQ(publisher.RewardedShows.size(), 1u);
    EXPECT_EQ(screen->PopupCount(), 1) << "not aborted meanwhile";

    // Shown and hidden with no grant between them is how a cancelled advertisement looks to the
    // popup.
    publisher.RewardedDisplayed();
    publisher.RewardedHidden();
    EXPECT_FALSE(popup.IsAdPending());
    EXPECT_TRUE(popup._getMoreSecondsButton->Interactable());
    EXPECT_TRUE(popup._abortMissionButton->Interactable());
    EXPECT_TRUE(popup._mainPanel->ActiveSelf()) << "the choices stay";
    EXPECT_FALSE(mode->InProcess());
}

TEST_F(MoreTimePopupTest, AnAdvertisementGrantedAfterThePopupIsGoneRestoresNothing) {
    MoreTimePopup& popup = TimeOut();
    popup._getMoreSecondsButton->Press();
    publisher.RewardedDisplayed();
    // The popup goes between the showing and the grant, so the reward comes back to a popup that
    // no longer exists.
    Engine::Object::Destroy(popup.GetSceneObject());
    Frames(1, Frame);
    publisher.RewardedGranted();
    publisher.RewardedHidden();
    // As long as a full countdown takes, so a restore that was merely delayed would show up here.
    Frames(static_cast<int>(2.2f / Frame), Frame);
    EXPECT_FALSE(mode->InProcess());
}

TEST_F(MoreTimePopupTest, TheInformationPopupCountsDownIntoTheFightOnceAndItsCloseRunsTheAction) {
    int closed = 0;
    // The popup's data is the action to run on closing; it counts its runs in a local that
    // outlives the popup's use of it.
    Tq::EventManager::EventManager::Invoke<Corvane::Rampart::Core::Data::ViewPopupData>(
        PopupsEnum::OpenMoneyTowerInfo, Corvane::Rampart::Core::Data::ViewPopupData{[&closed] { ++closed; }});
    Frames(2, Frame);
    auto* popup = dynamic_cast<BonusLevelPricePopup*>(screen->TopPopup());
    ASSERT_NE(popup, nullptr);
    popup->_startButton->Press();
    // A second start while the countdown runs; a second countdown would run the action twice and
    // leave closed at 2.
    popup->StartCountdownForFight();
    EXPECT_FALSE(popup->_mainPanel->ActiveSelf());
    EXPECT_TRUE(popup->_countdownTimer->GetSceneObject().ActiveSelf());
    EXPECT_EQ(closed, 0);
    Frames(static_cast<int>(2.2f / Frame), Frame);
    EXPECT_EQ(closed, 1);
    // Looks for this kind of popup instead of expecting an empty screen, since the fight may have
    // others open.
    for (auto* open : screen->CurrentPopups()) {
        EXPECT_EQ(dynamic_cast<BonusLevelPricePopup*>(open), nullptr) << "the information popup is gone";
    }
}

} // namespace
} // namespace RampartTests
