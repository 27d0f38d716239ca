// The game screen's routes from the popup keys of the event bus to the catalogue, and
// its instance.

#include "ui/popups/GameScreen.h"

#include "battle/data/ViewPopupData.h"
#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"
#include "core/events/PopupsEnum.h"
#include "engine/ui/Button.h"
#include "tests/ui/popups/PopupsTestSupport.h"
#include "ui/popups/ViewPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::UI::Popups::GameScreen;
using Rampart::UI::Popups::MissingPopupError;
using Tq::EventManager::EventManager;
using ViewData = Corvane::Rampart::Core::Data::ViewPopupData;
using Reward = Corvane::Rampart::Core::Meta::Economic::Currencies::CompositeCurrencyData;
using Corvane::Rampart::Core::Meta::Economic::Currencies::RewardOwner;

// Publishes popup keys on the event bus and checks what the fixture's game screen puts on its
// stack. A key is handled inside Invoke, so an entry that cannot be used throws back to the
// publisher, while an accepted popup appears with the next frame and already holds its payload.
// Keys without an entry in the fixture's catalogue get one from the test itself, added together
// with a template of the same name.
class GameScreenTest : public PopupScreenFixture {};

TEST_F(GameScreenTest, TheLoseKeyOpensTheSubclassEntryByNameAndItsOwnInitializeTakesTheReward) {
    Reward reward;
    reward.Add(RewardOwner::Money, 120);
    // The override passes the reward to its base class, which keeps the count, so Kept goes from
    // -1 to 120. Overridden shows that the virtual call reached the subclass.
    EventManager::Invoke<Reward>(PopupsEnum::OpenLosePopup, reward);
    Frames(1, FrameSeconds);
    auto* popup = dynamic_cast<OverridingRewardPopup*>(screen->TopPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Overridden);
    EXPECT_EQ(popup->Kept, 120);
    // A tap on the backdrop does not close a result popup.
    Frames(1, FrameSeconds);
    Tap({10, 10});
    EXPECT_EQ(screen->PopupCount(), 1);
}

TEST_F(GameScreenTest, TheViewKeyOpensTheViewPopupAndItsCloseRunsThePayloadsAction) {
    int closed = 0;
    EventManager::Invoke<ViewData>(PopupsEnum::OpenViewPopup, ViewData{[&closed] {
                                       ++closed;
                                   }});
    Frames(2, FrameSeconds);
    auto* popup = dynamic_cast<Rampart::UI::Popups::ViewPopup*>(screen->TopPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->_root->IsActive());
    // The OK button sits at the bottom of the centred panel.
    popup->GetSceneObject().GetComponentInChildren<Engine::Button>()->Press();
    // The payload's action and the removal from the stack both happen within the press, so no
    // frame is needed to see them.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(screen->PopupCount(), 0);
    Frames(1, FrameSeconds);
    EXPECT_TRUE(Backdrops().empty());
}

TEST_F(GameScreenTest, AKeyWhoseEntryIsMissingOrCannotTakeThePayloadIsRefusedToThePublisher) {
    // Gives the win key an entry that exists but makes a JournalPopup, which cannot be initialised
    // with a Reward. The refusal is then about the class and not the name.
    catalogue.popups.push_back("RuntimeWinPopup");
    Rampart::UI::Popups::RegisterPopupTemplate<JournalPopup>(
        "RuntimeWinPopup",
        [this]() -> Engine::SceneObject& { return BuildJournal("RuntimeWinPopup", true); });
    EXPECT_THROW(EventManager::Invoke<Reward>(PopupsEnum::OpenWinPopup, Reward{}), MissingPopupError);
    // The chest key fails the other way: the catalogue has no entry for it.
    EXPECT_THROW(EventManager::Invoke(PopupsEnum::OpenChestPopup), MissingPopupError);
    // A request queued in spite of the exception would show itself in this frame.
    Frames(1, FrameSeconds);
    EXPECT_EQ(screen->PopupCount(), 0);
    EXPECT_TRUE(Backdrops().empty());
}

TEST_F(GameScreenTest, TheStartPopupClosesOnABackdropTapAndThenStartsTheGame) {
    catalogue.popups.push_back("StartGamePopup");
    Rampart::UI::Popups::RegisterPopupTemplate<JournalPopup>(
        "StartGamePopup", [this]() -> Engine::SceneObject& { return BuildJournal("StartGamePopup", true); });
    int started = 0;
    // Counts the game's start event, which the popup's closing should raise.
    auto subscription = EventManager::Add(GameStatesEM::StartGame, [&started] { ++started; });
    EventManager::Invoke(PopupsEnum::OpenStartGame);
    Frames(2, FrameSeconds);
    ASSERT_EQ(screen->PopupCount(), 1);
    Tap({10, 10});
    EXPECT_EQ(started, 1);
    EXPECT_EQ(screen->PopupCount(), 0);
    // The listener holds `started` by reference, so it must not stay on the bus after the test.
    subscription.Invoke();
}

TEST_F(GameScreenTest, TheInstanceIsTheNewestScreenAndGoesWithItsObject) {
    EXPECT_EQ(GameScreen::Instance(), screen);
    Engine::SceneObject& other = Engine::SceneObject::Create("Other screen");
    auto& newer = other.AddComponent<GameScreen>();
    newer._popupsConfig = &catalogue;
    // Adding the component is enough to take the instance over from the older screen.
    EXPECT_EQ(GameScreen::Instance(), &newer);
    // Keys open on the newest screen only, though both listen.
    EventManager::Invoke<ViewData>(PopupsEnum::OpenViewPopup, ViewData{});
    Frames(1, FrameSeconds);
    EXPECT_EQ(newer.PopupCount(), 1);
    EXPECT_EQ(screen->PopupCount(), 0);
    Engine::Object::Destroy(other);
    Frames(1, FrameSeconds);
    // The instance does not fall back to the older screen, although that one is still alive. The
    // key published next therefore opens nothing, and it does not throw either.
    EXPECT_EQ(GameScreen::Instance(), nullptr);
    EventManager::Invoke<ViewData>(PopupsEnum::OpenViewPopup, ViewData{});
    Frames(1, FrameSeconds);
    EXPECT_EQ(screen->PopupCount(), 0);
}

} // namespace
} // namespace RampartTests
