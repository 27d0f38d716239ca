// The loot-box popups on a game screen over a loot-box manager of the test's own: the
// received-box popup's two layouts, each choice acting once (a double tap, a second tap
// while the advertisement is on screen), the advertisement's outcomes (also after the
// popup has gone), and the opening popup's way from the animation's end through the
// one-second flight into the slot.

#include "app/ads/AdsManager.h"
#include "engine/services/ScriptedPublisher.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/lootbox/LootBoxManager.h"
#include "meta/lootbox/LootBoxSlot.h"
#include "tests/ui/popups/PopupsTestSupport.h"
#include "ui/popups/LootBoxOpenPopup.h"
#include "ui/popups/LootBoxPopupTemplates.h"
#include "ui/popups/LootReceivedPopup.h"
#include "ui/widgets/TimerView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::LootBox::LootBoxManager;
using Corvane::Rampart::Core::LootBox::LootBoxSettings;
using Corvane::Rampart::Core::LootBox::LootBoxSlot;
using Rampart::UI::Popups::LootBoxOpenPopup;
using Rampart::UI::Popups::LootReceivedPopup;
using State = LootBoxSlot::State;

// Runs the received-box and opening popups with a loot-box manager and its slots, while a scripted
// publisher plays the advertisement service. A box is added, the manager shows the popup about it,
// and the test presses buttons and reads the outcome from the popup, the slot's events in `states`
// and the manager's count of opened boxes. Whether a box was opened before decides the layout, so
// tests of the common layout call OpenABoxBefore ahead of Receive. Frames last 0.02 seconds here,
// and the checks of the animation and the flight count in them.
class LootBoxPopupsTest : public PopupScreenFixture {
protected:
    LootBoxPopupsTest() {
        Rampart::UI::Popups::RegisterLootBoxPopupTemplates();
        catalogue.popups.push_back("LootReceivedPopup");
        catalogue.popups.push_back("LootBoxOpenPopup");
        // The advertisement manager's state is static and would carry over between tests, so it is
        // reset here and again in the destructor.
        Rampart::App::Ads::AdsManager::Reset();
        manager = &Engine::SceneObject::Create("LootBoxManager").AddComponent<LootBoxManager>();
        LootBoxSettings settings;
        // All four times are 600 seconds, so it makes no difference to the tests which of them a
        // box gets.
        settings.TimeForOpenLootBoxInSec = {600, 600, 600, 600};
        settings.LootLevel = 1;
        manager->Init(settings, nullptr, nullptr, nullptr);
    }

    ~LootBoxPopupsTest() override { Rampart::App::Ads::AdsManager::Reset(); }

    // A box received, and the popup that asks about it, shown.
    LootReceivedPopup& Receive() {
        manager->AddLootBox();
        // A second call in the same test moves `slot` to the newer box but keeps the earlier
        // entries of `states`.
        slot = manager->LastReceivedLootBox();
        EXPECT_NE(slot, nullptr);
        // Subscribed once the box has arrived, so `states` holds what the popup's choice causes
        // and not the receiving itself.
        slot->StateChanged.Subscribe([this](LootBoxSlot::State state) { states.push_back(state); });
        manager->ShowReceivingLootBoxPopup();
        Frames(2, 0.02f);
        // Find takes the lowest match on the stack, so an earlier popup of this type must be gone
        // before Receive is called again.
        auto* popup = Find<LootReceivedPopup>();
        EXPECT_NE(popup, nullptr);
        return *popup;
    }

    // A box received and opened before, so that the next one shows the common layout.
    void OpenABoxBefore() {
        manager->AddLootBox();
        LootBoxSlot* first = manager->LastReceivedLootBox();
        ASSERT_NE(first, nullptr);
        // Opened through the manager and before Receive subscribes, so this box leaves nothing in
        // `states`.
        ASSERT_TRUE(manager->Open(*first, true));
        ASSERT_TRUE(manager->BoxAlreadyOpened());
    }

    // Walks the stack from the bottom and returns the first popup of the class or a subclass, or
    // null when there is none.
    template <class T>
    T* Find() const {
        for (auto* popup : screen->CurrentPopups()) {
            if (auto* typed = dynamic_cast<T*>(popup)) {
                return typed;
            }
        }
        return nullptr;
    }

    static Engine::Button& ButtonOf(const Engine::SceneObject& layout, const std::string& name) {
        std::vector<Engine::Button*> buttons;
        layout.GetComponentsInChildren(buttons, true);
        for (Engine::Button* button : buttons) {
            if (button->GetSceneObject().Name() == name) {
                return *button;
            }
        }
        ADD_FAILURE() << "no button " << name;
        // The failure is already recorded; the first button only gives the reference something to
        // refer to.
        return *buttons.front();
    }

    Engine::Button& ButtonOf(LootReceivedPopup& popup, const std::string& name) {
        return ButtonOf(popup.GetSceneObject(), name);
    }

    // Taps the button twice in one frame, as a quick double tap does.
    static void DoubleTap(Engine::Button& button) {
        // The event is raised directly, past the input system, so the popup itself has to ignore
        // the second call.
        button.OnClick.Invoke();
        button.OnClick.Invoke();
    }

    LootBoxManager* manager = nullptr;
    LootBoxSlot* slot = nullptr;
    std::vector<State> states;
    Engine::Services::ScriptedPublisher publisher;
    // Declared after `publisher`, so it is destroyed before the object it refers to. Both are
    // built before the constructor's body runs, so the service is in place when the managers are
    // set up.
    Engine::Services::ScopedService<Engine::Services::IPublisher> publisherScope{publisher};
};

TEST_F(LootBoxPopupsTest, TheFirstBoxShowsTheFirstOpenLayoutAndLaterOnesTheTimer) {
    LootReceivedPopup& first = Receive();
    EXPECT_TRUE(first._firstOpenLayout.Get()->ActiveSelf());
    EXPECT_FALSE(first._commonLayout.Get()->ActiveSelf());
    EXPECT_FALSE(first._timerView.Get()->GetSceneObject().ActiveSelf());
    DoubleTap(ButtonOf(first, "OpenButton"));
    // 200 frames are 4 seconds, enough for the 1.6-second animation and the one-second flight, so
    // the first box is finished before the next one is received.
    Frames(200, 0.02f);
    ASSERT_TRUE(manager->BoxAlreadyOpened());

    LootReceivedPopup& later = Receive();
    EXPECT_FALSE(later._firstOpenLayout.Get()->ActiveSelf());
    EXPECT_TRUE(later._commonLayout.Get()->ActiveSelf());
    EXPECT_TRUE(later._timerView.Get()->GetSceneObject().ActiveSelf());
    Frames(1, 0.02f);
    // The expected text is made from the slot's own time left, so the test does not depend on how
    // many seconds have passed.
    EXPECT_EQ(
        later._timerView.Get()->_textField.Get()->GetText(),
        Rampart::UI::Widgets::TimerView::Format(slot->TimeLeftInSeconds(), "{0}:{1}:{2:D2}", "{0}:{1:D2}"))
        << "the unlock timer runs";
}

TEST_F(LootBoxPopupsTest, WaitingStartsTheUnlockOnceAndCloses) {
    OpenABoxBefore();
    LootReceivedPopup& popup = Receive();
    DoubleTap(ButtonOf(popup, "WaitButton"));
    EXPECT_EQ(states, (std::vector<State>{State::Unlocking}));
    EXPECT_TRUE(popup.IsClosed());
    Frames(2, 0.02f);
    // Waiting only starts the unlock and must not lead to the opening popup.
    EXPECT_EQ(Find<LootBoxOpenPopup>(), nullptr);
}

TEST_F(LootBoxPopupsTest, ADoubleTapOpensTheFirstBoxOnce) {
    LootReceivedPopup& popup = Receive();
    const int opened = manager->OpenedLootBoxes();
    DoubleTap(ButtonOf(popup, "OpenButton"));
    Frames(2, 0.02f);
    EXPECT_EQ(manager->OpenedLootBoxes(), opened + 1);
    int openPopups = 0;
    // Counted over the whole stack, because Find stops at the first match and would hide a second
    // popup.
    for (auto* shown : screen->CurrentPopups()) {
        openPopups += dynamic_cast<LootBoxOpenPopup*>(shown) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(openPopups, 1);
}

TEST_F(LootBoxPopupsTest, OpenNowAsksForOneAdvertisementAndWaitsForIt) {
    OpenABoxBefore();
    LootReceivedPopup& popup = Receive();
    Engine::Button& openNow = ButtonOf(popup, "OpenNowButton");
    DoubleTap(openNow);
    EXPECT_EQ(publisher.CallCount("ShowRewardedAd"), 1u) << "one request, not two";
    ASSERT_EQ(publisher.RewardedPlacements.size(), 1u);
    EXPECT_EQ(publisher.RewardedPlacements[0], 30);
    EXPECT_TRUE(popup.IsAdvertisementPending());
    EXPECT_FALSE(openNow.Interactable());
    EXPECT_FALSE(ButtonOf(popup, "WaitButton").Interactable()) << "no other choice while it is on screen";
    // Raising the event skips the button's disabled state, so the popup's own check has to turn
    // the choice down.
    ButtonOf(popup, "WaitButton").OnClick.Invoke();
    EXPECT_TRUE(states.empty());

    // A full viewing: displayed, granted, then hidden. The cancelled case is the same sequence
    // without the grant.
    publisher.RewardedDisplayed();
    publisher.RewardedGranted();
    publisher.RewardedHidden();
    EXPECT_TRUE(popup.IsClosed());
    Frames(2, 0.02f);
    EXPECT_NE(Find<LootBoxOpenPopup>(), nullptr) << "the box opens";
}

TEST_F(LootBoxPopupsTest, ACancelledAdvertisementGivesTheChoicesBack) {
    OpenABoxBefore();
    LootReceivedPopup& popup = Receive();
    Engine::Button& openNow = ButtonOf(popup, "OpenNowButton");
    openNow.OnClick.Invoke();
    publisher.RewardedDisplayed();
    // Hidden with no grant before it means that the viewing was cancelled.
    publisher.RewardedHidden();
    EXPECT_FALSE(popup.IsAdvertisementPending());
    EXPECT_TRUE(openNow.Interactable());
    EXPECT_FALSE(popup.IsClosed());
    EXPECT_TRUE(states.empty()) << "the box stays as it was";
}

TEST_F(LootBoxPopupsTest, AnAdvertisementGrantedAfterThePopupWentDoesNothing) {
    OpenABoxBefore();
    LootReceivedPopup& popup = Receive();
    ButtonOf(popup, "OpenNowButton").OnClick.Invoke();
    // The popup goes while its request is still out, so the outcome below arrives with no popup
    // left to act on it.
    Engine::Object::Destroy(popup.GetSceneObject());
    Frames(2, 0.02f);
    // The box opened beforehand is already in this number, so only a change from it would count.
    const int opened = manager->OpenedLootBoxes();
    publisher.RewardedDisplayed();
    publisher.RewardedGranted();
    publisher.RewardedHidden();
    Frames(2, 0.02f);
    EXPECT_EQ(manager->OpenedLootBoxes(), opened);
    EXPECT_EQ(Find<LootBoxOpenPopup>(), nullptr);
    EXPECT_TRUE(states.empty());
}

TEST_F(LootBoxPopupsTest, TheOpenedBoxIsInAirThroughTheFlightAndWithLootAfterIt) {
    LootReceivedPopup& received = Receive();
    const Engine::Vector2 barPlace{120.0f, 80.0f};
    // The slot is asked for its place on the screen, and this is where the flight should end.
    slot->ScreenPos = [barPlace] {
        return barPlace;
    };
    ButtonOf(received, "OpenButton").OnClick.Invoke();
    Frames(2, 0.02f);
    LootBoxOpenPopup* popup = Find<LootBoxOpenPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(states.empty()) << "the block is chosen, the slot waits for the animation";

    // The animation lasts 1.6 seconds.
    Frames(75, 0.02f);
    // At most 77 frames have passed, 1.54 seconds, which is still short of the animation's end.
    EXPECT_TRUE(states.empty());
    // Steps one frame at a time, at most 0.2 seconds more, and stops at the first state. The
    // flight is thus timed from its own start, whichever frame that is.
    for (int i = 0; i < 10 && states.empty(); ++i) {
        Frames(1, 0.02f);
    }
    ASSERT_EQ(states, (std::vector<State>{State::InAir}));
    EXPECT_TRUE(popup->IsFlying());

    // Where the icon is when the slot takes the block.
    Engine::Ref<Engine::Image> icon = popup->_lootIcon;
    Engine::Vector3 arrivedAt;
    Engine::Vector3 arrivedScale;
    // The popup closes once the flight is over, so the icon's place and scale are read inside the
    // event, while the icon still lives.
    slot->StateChanged.Subscribe([&](State state) {
        if (state == State::WithLoot && icon.IsAlive()) {
            arrivedAt = icon.Get()->GetTransform().Position();
            arrivedScale = icon.Get()->GetTransform().LocalScale();
        }
    });
    Frames(45, 0.02f);
    EXPECT_EQ(states, (std::vector<State>{State::InAir})) << "0.9 seconds of the flight";
    // Ten more frames make 55, or 1.1 seconds, just past the one-second flight.
    Frames(10, 0.02f);
    EXPECT_EQ(states, (std::vector<State>{State::InAir, State::WithLoot}));
    EXPECT_NEAR(arrivedAt.x, barPlace.x, 0.5f);
    EXPECT_NEAR(arrivedAt.y, barPlace.y, 0.5f);
    EXPECT_NEAR(arrivedScale.x, 0.6f, 1e-3f);
    EXPECT_EQ(screen->PopupCount(), 0) << "the popup has closed";
}

TEST_F(LootBoxPopupsTest, APopupGoneMidFlightStillPutsTheBlockIntoItsSlot) {
    LootReceivedPopup& received = Receive();
    ButtonOf(received, "OpenButton").OnClick.Invoke();
    Frames(2, 0.02f);
    LootBoxOpenPopup* popup = Find<LootBoxOpenPopup>();
    ASSERT_NE(popup, nullptr);
    // Starts the flight directly instead of waiting for the animation to end.
    popup->MoveItemToPlace();
    Frames(10, 0.02f);
    // Only 0.2 seconds of the one-second flight have passed. The slot must not be left in the air,
    // so the block has to land even though its popup is gone.
    Engine::Object::Destroy(popup->GetSceneObject());
    Frames(1, 0.02f);
    EXPECT_EQ(states, (std::vector<State>{State::InAir, State::WithLoot}));
}

} // namespace
} // namespace RampartTests
