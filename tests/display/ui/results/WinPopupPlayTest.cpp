// The win popup over a level in the real window, as a player meets it: the interface
// scene over the level's build grid, the win key of the event bus opening the popup with
// a fight's bundle (money, gems and the refund of destroyed modules), its claim buttons
// appearing after two seconds, and a tap on the free claim through the injected pointer:
// the money flies into the head-up counter and the next level is asked for, once. The
// picture before the tap is written to win-popup.png in the build tree (the README's
// docs/win-popup.png). The boss-reward and money-tower popups are met the same way, their
// pictures written to boss-popup.png and money-tower-popup.png.

#include "core/events/EventManager.h"
#include "core/events/MainEnumEvent.h"
#include "core/events/PopupsEnum.h"
#include "engine/gl/Screenshot.h"
#include "engine/services/ScriptedPublisher.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/currency/CompositeCurrencyData.h"
#include "meta/currency/Currency.h"
#include "meta/currency/CurrencyConfig.h"
#include "meta/currency/CurrencyRegistry.h"
#include "meta/currency/RuntimeCurrency.h"
#include "tests/battle/level/LevelDataSupport.h"
#include "tests/display/support/LevelScreenFixture.h"
#include "ui/popups/GameScreen.h"
#include "ui/results/MoneyTowerWinPopup.h"
#include "ui/results/PopupRewardBossDefeated.h"
#include "ui/results/ResultPopupTemplates.h"
#include "ui/results/RewardClaimSummary.h"
#include "ui/results/RuntimeWinPopup.h"
#include "ui/widgets/WidgetLooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Meta::Economic::Currencies::CompositeCurrencyData;
using Corvane::Rampart::Core::Meta::Economic::Currencies::Currency;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRegistry;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;
using Corvane::Rampart::Core::Meta::Economic::Currencies::RewardOwner;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using Rampart::UI::Results::RuntimeWinPopup;
using Rampart::UI::Widgets::WidgetPalette;
using Tq::EventManager::EventManager;

// The balances are set to known, non-zero amounts, so a check such as StartingMoney + 105 = 705
// tells a reward that was added from one that replaced the balance.
constexpr int StartingMoney = 600;
constexpr int StartingGems = 5;

// Opens a level screen with known balances and counts the requests for the next level. The set-up
// runs in a fixed order: base fixture, popup templates, balances, level screen, subscription. A
// test then raises a popup event and drives the frames itself.
class WinPopupPlayTest : public LevelScreenFixture {
protected:
    void SetUp() override {
        LevelScreenFixture::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so it has to be asked for
        // here before anything is built on a window that may not have come up.
        if (HasFatalFailure()) {
            return;
        }
        Rampart::UI::Results::RegisterResultPopupTemplates();
        Of(CurrencyType::Money).SetCount(StartingMoney);
        Of(CurrencyType::Gems).SetCount(StartingGems);
        // Past the first levels: the common layout, whose buttons come after a delay.
        OpenLevelScreen(RuntimeWinPopup::LevelsBeforeCommonLayout);
        if (HasFatalFailure()) {
            return;
        }
        // The lambda holds this, so the subscription is handed to disposal, which TearDown ends
        // while the fixture is still alive.
        EventManager::Add(MainEnumEvent::NextLevel, [this] { ++nextLevels; }).AddTo(disposal);
    }

    void TearDown() override {
        // Comes before the base tear-down, so that nothing raised while the level is taken down
        // still reaches the lambda.
        disposal.Dispose();
        LevelScreenFixture::TearDown();
    }

    // Find's result is dereferenced directly: the currency must already be registered, so this
    // belongs after the base SetUp.
    static Currency& Of(CurrencyType type) { return *CurrencyRegistry::Find(type); }

    // A point just inside the element's left edge, half way up: clear of its texts.
    static Vector2 InsideLeftEdge(const Engine::Component& element) {
        // Corners 0 and 2 lie opposite each other, so the mean of their heights is the middle: 600
        // and 680 give 640. Twelve units in from the left keeps the point off the element's
        // border.
        Vector3 corners[4];
        Corners(element.GetSceneObject(), corners);
        return {corners[0].x + 12.0f, (corners[0].y + corners[2].y) * 0.5f};
    }

    // Declared before publisherScope, which takes a reference to it: members are destroyed in
    // reverse order, so the scope ends while the publisher still exists.
    Engine::Services::ScriptedPublisher publisher;
    Engine::Services::ScopedService<Engine::Services::IPublisher> publisherScope{publisher};
    Tq::EventManager::EventDisposal disposal;
    // Counts the requests instead of setting a flag, so that a second one shows as 2.
    int nextLevels = 0;
};

TEST_F(WinPopupPlayTest, TheWinPopupShowsTheRewardOverTheLevelAndTheFreeClaimFliesItInThenAsksForTheNextLevel) {
    Draw();
    // One spot at the far left, read before the popup opens and again behind it, so the two
    // colours differ by the veil and not by the place.
    const Vector2 beside{6.0f, 480.0f};
    const Pixel before = PixelAt(beside);
    CompositeCurrencyData reward;
    // The three amounts differ so that each sum gives itself away: 75 + 30 = 105 for the free
    // claim and 75 × 3 + 30 = 255 for the other. Tripling the refund as well would give 315, and
    // counting the gems in would give 145.
    reward.Add(RewardOwner::Money, 75);
    reward.Add(RewardOwner::Gems, 40);
    reward.Add(RewardOwner::DestroyedModules, 30);
    EventManager::Invoke<CompositeCurrencyData>(PopupsEnum::OpenWinPopup, reward);
    Steps(2);
    auto* screen = Rampart::UI::Popups::GameScreen::Instance();
    ASSERT_NE(screen, nullptr);
    // The cast also checks the kind of popup: it gives null when something else is on top.
    auto* popup = dynamic_cast<RuntimeWinPopup*>(screen->TopPopup());
    ASSERT_NE(popup, nullptr) << "the catalogue's \"RuntimeWinPopup\" opened";
    Rampart::UI::Results::RewardClaimSummary& summary = *popup->_rewardClaimSummary.Get();
    Engine::Button& free = *summary._claimFreeButton.Get();
    EXPECT_FALSE(free.GetSceneObject().ActiveInHierarchy()) << "the buttons come after two seconds";
    // These frames have to carry the popup past its two second delay; the check before them shows
    // that the button was not there from the start.
    Steps(130);
    ASSERT_TRUE(free.GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(summary._freeRewardAmountText->GetText(), "105") << "the money and the refund";
    EXPECT_EQ(summary._adsRewardAmountText->GetText(), "255") << "75 × 3 and the refund";

    // Draws again, so that the saved file and the pixels read below show the popup with its
    // buttons.
    Draw();
    std::string error;
    const std::string shot = std::string(RAMPART_TEST_BINARY_DIR) + "/win-popup.png";
    EXPECT_TRUE(Engine::Screenshot::TrySave(shot, window->Picture(), error)) << error;
    const Pixel button = PixelAt(InsideLeftEdge(free));
    EXPECT_TRUE(Near(button, WidgetPalette::Accept)) << Describe(button);
    const Pixel ads = PixelAt(InsideLeftEdge(*summary._claimAdsButton.Get()));
    EXPECT_TRUE(Near(ads, WidgetPalette::Warn)) << Describe(ads);
    const Pixel veiled = PixelAt(beside);
    // The three channels are summed, so the tint of the spot does not matter: a sum of 360 before
    // has to fall below 180.
    EXPECT_LT(veiled.R + veiled.G + veiled.B, (before.R + before.G + before.B) / 2)
        << "the level behind is veiled: " << Describe(before) << " became " << Describe(veiled);

    Tap(Centre(free));
    EXPECT_EQ(Of(CurrencyType::Money).Count(), StartingMoney + 105) << "credited as the flight starts";
    EXPECT_EQ(Of(CurrencyType::Gems).Count(), StartingGems + 40);
    // Stops at the first request, or after 600 frames, so a request that is not raised ends in a
    // failed check and not in an endless loop.
    for (int frame = 0; frame < 600 && nextLevels == 0; ++frame) {
        Steps(1);
    }
    EXPECT_EQ(nextLevels, 1) << "the money arrived and the next level was asked for";
    // Gives a repeated request or a second payment time to show; the balance must still be 705
    // after the flight has landed.
    Steps(60);
    EXPECT_EQ(nextLevels, 1) << "once";
    EXPECT_EQ(screen->PopupCount(), 0);
    EXPECT_EQ(Of(CurrencyType::Money).Count(), StartingMoney + 105);
}

// Adds currencies of a fight to the shared currency configuration and takes them out again
// afterwards, for the popups that pay through CurrencyClaimPopup.
class RewardPopupPlayTest : public WinPopupPlayTest {
protected:
    void TearDown() override {
        // The configuration is reached through a shared instance, so a fight currency left in its
        // list would still be there for the next test. The list is put back before the base
        // fixture tears the level down.
        auto& currencies = const_cast<Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyConfig&>(
            Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyConfig::Instance());
        currencies.UsedInGame = shipped;
        WinPopupPlayTest::TearDown();
    }

    // A currency of the fight alone, which the shipped game does not have.
    void InFight(CurrencyType type, int count) {
        // Type and count are set before the currency joins the list, so whoever reads the list
        // finds it complete. The list shares ownership, which keeps the object alive after this
        // function returns.
        auto currency = std::make_shared<Corvane::Rampart::Core::Meta::Economic::Currencies::RuntimeCurrency>(
            type == CurrencyType::Money ? "FightMoney" : "FightGems");
        currency->Type = type;
        currency->SetCount(count);
        const_cast<Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyConfig&>(
            Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyConfig::Instance())
            .UsedInGame.push_back(currency);
    }

    // Call it right after the event that opens the popup: two frames let the popup open, and 130
    // more bring its claim buttons.
    template <class T>
    T& Opened() {
        Steps(2);
        auto* popup = dynamic_cast<T*>(Rampart::UI::Popups::GameScreen::Instance()->TopPopup());
        EXPECT_NE(popup, nullptr);
        Steps(130);
        return *popup;
    }

    // The picture, the buttons' colours, and the free claim.
    void ClaimShown(Rampart::UI::Results::CurrencyClaimPopup& popup, const char* file, int money, int gems) {
        Engine::Button& free = *popup._claimFreeButton.Get();
        ASSERT_TRUE(free.GetSceneObject().ActiveInHierarchy()) << "the claim buttons came";
        Draw();
        std::string error;
        EXPECT_TRUE(Engine::Screenshot::TrySave(std::string(RAMPART_TEST_BINARY_DIR) + "/" + file,
                                                window->Picture(), error))
            << error;
        const Pixel freeLook = PixelAt(InsideLeftEdge(free));
        EXPECT_TRUE(Near(freeLook, WidgetPalette::Accept)) << Describe(freeLook);
        const Pixel adsLook = PixelAt(InsideLeftEdge(*popup._claimAdsButton.Get()));
        EXPECT_TRUE(Near(adsLook, WidgetPalette::Warn)) << Describe(adsLook);
        Tap(Centre(free));
        EXPECT_EQ(Of(CurrencyType::Money).Count(), StartingMoney + money);
        EXPECT_EQ(Of(CurrencyType::Gems).Count(), StartingGems + gems);
        for (int frame = 0; frame < 600 && nextLevels == 0; ++frame) {
            Steps(1);
        }
        // The loop above ends at the first request, so these frames are what would reveal a second
        // one.
        Steps(60);
        EXPECT_EQ(nextLevels, 1);
        EXPECT_EQ(Of(CurrencyType::Money).Count(), StartingMoney + money) << "paid once";
    }

    // Copied while the fixture is constructed, before InFight can add to the list. The copy holds
    // pointers to the same currencies, so putting it back restores which ones are listed, not
    // their counts.
    std::vector<std::shared_ptr<Currency>> shipped =
        Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyConfig::Instance().UsedInGame;
};

// The bundle's 75 of ordinary money must stay out of this popup: the free claim reads 300, not
// 375, and the other twice that, 600. The balance ends at 600 + 300 = 900.
TEST_F(RewardPopupPlayTest, TheBossPopupShowsTheBossMoneyAndItsFreeClaimPaysIt) {
    CompositeCurrencyData reward;
    reward.Add(RewardOwner::Money, 75);
    reward.Add(RewardOwner::Boss, 300);
    EventManager::Invoke<CompositeCurrencyData>(PopupsEnum::OpenRewardBossPopup, reward);
    auto& popup = Opened<Rampart::UI::Results::PopupRewardBossDefeated>();
    EXPECT_EQ(popup._freeRewardAmountText->GetText(), "300");
    EXPECT_EQ(popup._adsRewardAmountText->GetText(), "600");
    ClaimShown(popup, "boss-popup.png", 300, 0);
}

TEST_F(RewardPopupPlayTest, TheMoneyTowerPopupShowsTheFightsMoneyAndGemsAndItsFreeClaimPaysThem) {
    // This popup's event carries no bundle, so the fight's currencies have to be in the
    // configuration before the event is raised. The other claim doubles: 4 gems show as 8. The
    // free one leaves 720 money and 9 gems.
    InFight(CurrencyType::Money, 120);
    InFight(CurrencyType::Gems, 4);
    EventManager::Invoke(PopupsEnum::OpenWinMoneyTowerPopup);
    auto& popup = Opened<Rampart::UI::Results::MoneyTowerWinPopup>();
    EXPECT_EQ(popup._freeMoneyAmountText->GetText(), "120");
    EXPECT_EQ(popup._adsGemsAmountText->GetText(), "8");
    ClaimShown(popup, "money-tower-popup.png", 120, 4);
}

} // namespace
} // namespace RampartTests
