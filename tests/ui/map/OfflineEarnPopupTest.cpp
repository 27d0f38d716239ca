// The offline earnings at a level's start: when the level's listener offers them (the
// level reached, the income collected, the time away since the last run or since the
// map last credited), and the popup's three ways out: taking them, the advertisement's
// multiplied claim, and an advertisement that does not come.

#include "ui/map/OfflineEarnPopup.h"

#include "app/ads/AdsManager.h"
#include "app/session/LastSessionHandler.h"
#include "battle/level/OfflineEarnPopupListener.h"
#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"
#include "engine/services/ScriptedPublisher.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/ui/map/MapSceneSupport.h"
#include "ui/map/MapPopupTemplates.h"
#include "ui/popups/GameScreen.h"
#include "ui/popups/PopupsConfig.h"
#include "ui/widgets/WidgetLooks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::OfflineEarnPopupListener;
using Rampart::App::Session::LastSessionHandler;
using Rampart::UI::Map::OfflineEarnPopup;
using namespace std::chrono_literals;

class OfflineEarningsTest : public MapSceneFixture {
protected:
    // The base constructor has already made the game context. The settings are filled in before
    // Start(), and the manager is handed to the context after it. The tests below count on these
    // values: offers from level 2, after 30 seconds since the last run or 15 since the map's last
    // income, and claims doubled by the advertisement.
    OfflineEarningsTest() {
        OfflineEarnPopupListener::ResetRunForTests();
        Rampart::App::Ads::AdsManager::Reset();
        settings.OfflineEarnMultiplier = 2;
        settings.StartingLevelForGainStars = 2;
        settings.InactiveTimeForShowReward = 30;
        settings.NotEnterGlobalMapTimeForShowReward = 15;
        Start();
        context->MapProgressionManager = *manager;
        context->LevelsManager->SetCompletedLevels(3);
        // 12 money a minute (building 0) and 6 gems (the Market's first, number 3).
        Buy(0, 0);
        // The Market has to be owned before its first building is bought, so the district purchase
        // comes first.
        SetCount(MapCurrency::Stars, 100);
        EXPECT_TRUE(manager->TryBuyDistrict(1));
        Buy(1, 0);
    }
    ~OfflineEarningsTest() override {
        OfflineEarnPopupListener::ResetRunForTests();
        Rampart::App::Ads::AdsManager::Reset();
    }

    // The previous run's last save, `ago` before now.
    void LastRunEnded(std::chrono::seconds ago) {
        // The record must be saved before a handler loads it. The time is taken from the fixture's
        // clock, so a caller that sets the clock has to do so first.
        LastSessionHandler::Data record{LastSessionHandler::ToTicks(clock.UtcNow() - ago)};
        Rampart::App::Saving::SaveSystem::Save(LastSessionHandler::SaveKey, record);
        Engine::SceneObject::Create("Session").AddComponent<LastSessionHandler>().LoadSave();
    }

    void Collect(int money, int gems) {
        // Adds to what is already collected; a caller that needs exact amounts resets the manager
        // first.
        manager->AddCollectedCurrency(MapCurrency::Money, money);
        manager->AddCollectedCurrency(MapCurrency::Gems, gems);
    }

    // The popup opened on the game screen, made with the popup's catalogue entry on the
    // first call.
    OfflineEarnPopup& OpenPopup() {
        if (screen == nullptr) {
            MakeScreen();
        }
        EXPECT_TRUE(Rampart::UI::Map::OfflineEarnOffer().Open());
        Frames(3, Frame);
        auto* popup = dynamic_cast<OfflineEarnPopup*>(screen->TopPopup());
        EXPECT_NE(popup, nullptr);
        return *popup;
    }

    void MakeScreen() {
        Rampart::UI::Map::RegisterMapPopupTemplates();
        catalogue.popups = {"OfflineEarnPopup"};
        catalogue.PopupsBackground = "PopupBackground";
        Engine::SceneObject& canvas = Engine::SceneObject::Create("GameCanvas");
        Rampart::Core::Screen::GameCanvas::AddTo(canvas);
        Engine::RectTransform& layer = Engine::RectTransform::Create("Popups", &canvas);
        Rampart::UI::Widgets::WidgetLooks::Stretch(layer);
        screen = &canvas.AddComponent<Rampart::UI::Popups::GameScreen>();
        // The screen is given the catalogue's address, so the catalogue is a fixture member and
        // not a local of this function.
        screen->_popupsConfig = &catalogue;
        screen->popupsParentToScale = &layer.GetTransform();
    }

    Engine::Services::ScriptedPublisher publisher;
    // Declared after the publisher it refers to, so the scope ends before the publisher is
    // destroyed.
    Engine::Services::ScopedService<Engine::Services::IPublisher> publisherScope{publisher};
    Rampart::UI::Popups::PopupsConfig catalogue;
    Rampart::UI::Popups::GameScreen* screen = nullptr;
};

TEST_F(OfflineEarningsTest, TheOfferAppliesFromItsLevelWithIncomeAfterLongEnoughAway) {
    struct Case {
        const char* Name;
        int Level;
        int Money;
        std::chrono::seconds SinceLastRun;
        std::chrono::seconds SinceIncome;
        bool FirstTry;
        bool Applies;
    };
    // A first try needs 30 seconds since the last run: 31 passes even with income just credited,
    // 29 fails even 100 seconds after it. A later try needs 15 seconds since the map's last
    // income: 16 passes with the last run just ended, 14 fails 100 seconds after it.
    const Case cases[] = {
        {"first try, long away", 3, 40, 31s, 0s, true, true},
        {"first try, back too soon", 3, 40, 29s, 100s, true, false},
        {"below its level", 1, 40, 100s, 100s, true, false},
        {"nothing collected", 3, 0, 100s, 100s, true, false},
        {"later try, map left long ago", 3, 40, 0s, 16s, false, true},
        {"later try, map just left", 3, 40, 100s, 14s, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        manager->ResetCollectedCurrency();
        Collect(test.Money, 0);
        // Measured from the manager's last income date, so SinceIncome is exact; the cast brings
        // that date to the clock's own resolution.
        const Engine::UtcTime now =
            std::chrono::time_point_cast<Engine::UtcTime::duration>(manager->LastGeneratedCurrencyDate()) +
            test.SinceIncome;
        // Set before LastRunEnded(), which counts back from this clock.
        clock.Set(now);
        LastRunEnded(test.SinceLastRun);
        EXPECT_EQ(OfflineEarnPopupListener::Applies(*manager, settings, test.Level, test.FirstTry, now),
                  test.Applies);
    }
}

TEST_F(OfflineEarningsTest, TheListenerOpensThePopupOnTheFirstLevelLoadThatQualifiesAndThenTestsTheMapsTime) {
    // Takes the popup's place and counts the offers, so the listener is tested without a screen.
    struct Recorder final : Corvane::Rampart::Core::IOfflineEarnOffer {
        bool Open() override {
            ++Opened;
            return true;
        }
        int Opened = 0;
    } offer;
    Collect(40, 0);
    LastRunEnded(60s);
    // From construction to Dispose() the listener answers the LevelLoaded event; the income and
    // the last run are set up before it.
    OfflineEarnPopupListener listener(*manager, settings, offer);

    Tq::EventManager::EventManager::Invoke(GameStatesEM::LevelLoaded);
    EXPECT_EQ(offer.Opened, 1) << "away a minute since the last run";
    // A minute since the last run would still pass the first test. The count stays at 1 because,
    // after the first offer, the time that matters is the one since the map's income, and that is
    // zero here.
    Tq::EventManager::EventManager::Invoke(GameStatesEM::LevelLoaded);
    EXPECT_EQ(offer.Opened, 1) << "the map credited income just now";
    clock.Advance(20s);
    Tq::EventManager::EventManager::Invoke(GameStatesEM::LevelLoaded);
    EXPECT_EQ(offer.Opened, 2) << "twenty seconds since the map's last credit";
    listener.Dispose();
    Tq::EventManager::EventManager::Invoke(GameStatesEM::LevelLoaded);
    EXPECT_EQ(offer.Opened, 2);
}

TEST_F(OfflineEarningsTest, ThePopupPaysWhatWasCollectedOnceOrTwiceAfterTheAdvertisement) {
    enum class Choice { Take, AdGranted, AdCancelled };
    struct Case {
        const char* Name;
        Choice Pick;
        int PaidMoney;
        int PaidGems;
        bool Closes;
    };
    // The cancelled case comes first and leaves the popup open, so the next one reuses it through
    // UpdateView(); a case that closes it makes the next one open a new popup.
    const Case cases[] = {
        {"advertisement cancelled", Choice::AdCancelled, 0, 0, false},
        {"advertisement granted", Choice::AdGranted, 80, 4, true},
        {"take", Choice::Take, 40, 2, true},
    };
    OfflineEarnPopup* popup = nullptr;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        manager->ResetCollectedCurrency();
        Collect(40, 2);
        // With both balances at zero, what is counted afterwards is the payment itself: 40 and 2,
        // or 80 and 4 with the multiplier of 2.
        SetCount(MapCurrency::Money, 0);
        SetCount(MapCurrency::Gems, 0);
        if (popup == nullptr) {
            popup = &OpenPopup();
        } else {
            popup->UpdateView();
        }
        EXPECT_EQ(popup->_earnMoneyText->GetText(), "40");
        EXPECT_EQ(popup->_earnGemsText->GetText(), "2");
        EXPECT_EQ(popup->_earnMoneyRewardText->GetText(), "80");
        EXPECT_EQ(popup->_earnGemsRewardText->GetText(), "4");

        if (test.Pick == Choice::Take) {
            popup->_takeNormalButton->OnClick.Invoke();
        } else {
            popup->_rewardButton->OnClick.Invoke();
            EXPECT_FALSE(popup->_takeNormalButton->Interactable()) << "blocked while the advertisement runs";
            // The publisher reports in the order displayed, granted, hidden. A cancelled
            // advertisement leaves out the grant, and the outcome is checked once it is hidden.
            publisher.RewardedDisplayed();
            if (test.Pick == Choice::AdGranted) {
                publisher.RewardedGranted();
            }
            publisher.RewardedHidden();
        }

        EXPECT_EQ(Count(MapCurrency::Money), test.PaidMoney);
        EXPECT_EQ(Count(MapCurrency::Gems), test.PaidGems);
        EXPECT_EQ(popup->IsClosed(), test.Closes);
        if (!test.Closes) {
            EXPECT_EQ(manager->GetCollectedAmount(MapCurrency::Money), 40) << "kept for a later claim";
            EXPECT_TRUE(popup->_rewardButton->Interactable());
            EXPECT_TRUE(popup->_takeNormalButton->Interactable());
            continue;
        }
        // Paying empties the collected money, so it cannot be claimed a second time.
        EXPECT_FALSE(manager->HasCollectedMoney());
        // Half a second of frames passes after the popup closes; the pointer is then dropped so
        // that the next case opens its own.
        Frames(30, Frame);
        popup = nullptr;
    }
}

} // namespace
} // namespace RampartTests
