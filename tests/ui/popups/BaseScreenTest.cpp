// The screen's stacks: opens by type and by name one frame after the request, a
// backdrop paired with each popup, closes of any popup on the stack, backdrop taps,
// fast opening and closing, and popups that die without closing.

#include "ui/popups/BaseScreen.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/ui/popups/PopupsTestSupport.h"
#include "ui/popups/LoaderScreen.h"
#include "ui/popups/ViewPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::UI::Popups::MissingPopupError;
using Rampart::UI::Popups::Popup;
using Rampart::UI::Popups::PopupBackground;
using Strings = std::vector<std::string>;

// Drives the game screen that the fixture builds over its own catalogue, and reads the result from
// the popup stack, the backdrops, the count events and the click sounds. An open is only queued,
// so a test asks for it, runs frames and then looks: the first frame makes the popup and its
// backdrop, the second lets the popup start and show its root. A close drops the stack entry
// within the call, while the objects leave the layer a frame later, which is why many tests run
// one more frame before they count backdrops or children. `counts` gathers events from the moment
// the screen is made, so tests about later events clear it first.
class BaseScreenTest : public PopupScreenFixture {};

TEST_F(BaseScreenTest, AnOpenByTypeIsCarriedOutOneFrameLaterAndThePopupStartsTheFrameAfter) {
    JournalPopup* opened = nullptr;
    int shown = 0;
    // No name is given, so the catalogue's order decides: of its JournalPopup entries "First"
    // comes first.
    screen->OpenPopup<JournalPopup>([&](JournalPopup& popup) {
        heard.push_back("opened");
        opened = &popup;
        // The callback runs before Opened is raised, so a listener added here still hears it.
        popup.Callbacks.Opened.AddListener([&shown] { ++shown; });
    });
    EXPECT_EQ(screen->PendingCount(), 1);
    EXPECT_EQ(screen->PopupCount(), 0);
    EXPECT_TRUE(Backdrops().empty());

    Frames(1, FrameSeconds);
    EXPECT_EQ(screen->PendingCount(), 0);
    EXPECT_EQ(Open(), Strings{"First"});
    EXPECT_EQ(Backdrops().size(), 1u);
    // Awake has already run when the callback gets the popup, and start has not.
    EXPECT_EQ(heard, (Strings{"First awake", "opened"}));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->ParentScreen.Get(), screen);
    EXPECT_EQ(Rampart::UI::Popups::BaseScreen::CurrentBackground.Get(), Backdrops()[0]);

    Frames(1, FrameSeconds);
    EXPECT_EQ(heard, (Strings{"First awake", "opened", "First start"}));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(opened->_root->IsActive());
    // One event for the whole opening: neither the request nor the start adds another.
    EXPECT_EQ(counts, std::vector<int>{1});
}

TEST_F(BaseScreenTest, TheGamesBackdropFadesInInRealTime) {
    // With scaled time stopped, the alpha can reach 1 only if the fade runs on unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    screen->OpenPopup<Popup>("First");
    Frames(1, FrameSeconds);
    Engine::CanvasGroup* group = Backdrops()[0]->CanvasGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_LT(group->Alpha(), 0.5f);
    Frames(15, FrameSeconds);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    // The scale is set through a static call and does not belong to the screen, so the test puts
    // it back itself.
    Engine::Time::SetTimeScale(1.0f);
}

// A refusal is thrown by the call itself, before a frame runs, and leaves nothing queued: of the
// five requests only the first two give popups and backdrops.
TEST_F(BaseScreenTest, ByNameTheEntryMustMakeTheAskedClassAndAMissingOneMakesNothing) {
    screen->OpenPopup<Popup>("Second");
    // The entry makes an OverridingRewardPopup, and asking for its base class is enough.
    screen->OpenPopup<RewardPopup>("LosePopup");
    // The inner catch checks the text and rethrows, so that EXPECT_THROW still sees the exception
    // and its type.
    EXPECT_THROW(
        {
            try {
                screen->OpenPopup<Popup>("Nowhere");
            } catch (const MissingPopupError& error) {
                EXPECT_STREQ(error.what(), "Popup With Name Nowhere not exist in config");
                throw;
            }
        },
        MissingPopupError);
    // The name exists, but its template makes a JournalPopup, which is no RewardPopup. A wrong
    // class gives the same error as a missing name.
    EXPECT_THROW(screen->OpenPopup<RewardPopup>("First"), MissingPopupError);
    EXPECT_THROW(screen->OpenPopup<Rampart::UI::Popups::IInitializedPopup<int>>(), MissingPopupError);
    Frames(1, FrameSeconds);
    EXPECT_EQ(Open(), (Strings{"Second", "LosePopup"}));
    EXPECT_EQ(Backdrops().size(), 2u);
}

TEST_F(BaseScreenTest, ByTypeTheFirstEntryOfTheClassOrASubclassIsTaken) {
    // No entry is registered as a plain RewardPopup, so "LosePopup" matches through its subclass.
    screen->OpenPopup<RewardPopup>();
    screen->OpenPopup<Rampart::UI::Popups::ViewPopup>();
    try {
        // An interface can be asked for as well as a class, and its payload type is part of the
        // match: "LosePopup" takes a Reward and so does not answer for int.
        screen->OpenPopup<Rampart::UI::Popups::IInitializedPopup<int>>();
        // Without this line an open that did not throw would pass unnoticed.
        ADD_FAILURE() << "no entry takes an int";
    } catch (const MissingPopupError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Popup With Type Rampart::UI::Popups::IInitializedPopup<int> not exist in config");
    }
    Frames(1, FrameSeconds);
    EXPECT_EQ(Open(), (Strings{"LosePopup", "ViewPopup"}));
}

TEST_F(BaseScreenTest, TwoOpensInOneFrameMakeTwoBackdropsAndTheSecondIsOnTop) {
    screen->OpenPopup<Popup>("First");
    screen->OpenPopup<Popup>("Second");
    Frames(1, FrameSeconds);
    EXPECT_EQ(Open(), (Strings{"First", "Second"}));
    EXPECT_EQ(Backdrops().size(), 2u);
    EXPECT_EQ(screen->TopPopup()->GetSceneObject().Name(), "Second");
    // Drawn in order: first backdrop, first popup, second backdrop, second popup.
    const Engine::SceneObject& popups = layer.GetSceneObject();
    // This stops the test on a wrong count, because Child(3) below needs four children.
    ASSERT_EQ(popups.ChildCount(), 4);
    EXPECT_EQ(popups.Child(1).Name(), "First");
    EXPECT_EQ(popups.Child(3).Name(), "Second");
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
}

TEST_F(BaseScreenTest, ClosingAPopupBelowTheTopTakesItsOwnEntryAndBackdrop) {
    screen->OpenPopup<Popup>("First");
    screen->OpenPopup<Popup>("Second");
    Frames(2, FrameSeconds);
    // A copy of the list, bottom first, so popups[0] still means "First" after the screen has
    // dropped it.
    std::vector<Popup*> popups = screen->CurrentPopups();
    PopupBackground* secondBackdrop = Backdrops()[1];
    int firstClosed = 0;
    popups[0]->Callbacks.Closed.AddListener([&firstClosed] { ++firstClosed; });
    counts.clear();

    popups[0]->Close();
    EXPECT_EQ(Open(), Strings{"Second"});
    // With two popups open the close reports twice: the 2 from before the removal, then the 1 that
    // is left.
    EXPECT_EQ(counts, (std::vector<int>{2, 1}));
    EXPECT_EQ(firstClosed, 1);
    Frames(1, FrameSeconds);
    // Comparing pointers and not just sizes shows that the backdrop left is the one made for
    // "Second".
    EXPECT_EQ(Backdrops(), std::vector<PopupBackground*>{secondBackdrop});
    EXPECT_EQ(layer.GetSceneObject().ChildCount(), 2) << "the first popup is gone with its backdrop";
}

TEST_F(BaseScreenTest, ASecondCloseChangesNothingAndPlaysNoSecondClick) {
    screen->OpenPopup<Popup>("First");
    Frames(2, FrameSeconds);
    Popup& popup = *screen->TopPopup();
    int closed = 0;
    popup.Callbacks.Closed.AddListener([&closed] { ++closed; });
    popup.Close();
    EXPECT_EQ(Clicks(), 1);
    // No frame has run since the first close, so the popup's object is still there and the
    // reference can be used for the calls that follow.
    popup.Close();
    popup.CloseMute();
    popup.FastClose();
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(screen->PopupCount(), 0);
}

TEST_F(BaseScreenTest, EveryCloseRunsOnceWhicheverComesFirst) {
    // Only the normal close clicks, yet each of the three must raise Closed exactly once.
    const struct {
        const char* Name;
        void (*First)(Popup&);
        int Clicks;
    } cases[] = {{"mute", [](Popup& popup) { popup.CloseMute(); }, 0},
                 {"fast", [](Popup& popup) { popup.FastClose(); }, 0},
                 {"normal", [](Popup& popup) { popup.Close(); }, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        screen->OpenPopup<Popup>("First");
        Frames(2, FrameSeconds);
        Popup& popup = *screen->TopPopup();
        int closed = 0;
        popup.Callbacks.Closed.AddListener([&closed] { ++closed; });
        // One screen serves all the rounds, so clicks are measured as a difference and the order
        // of the table does not matter.
        const int clicksBefore = Clicks();
        c.First(popup);
        // The three calls include the kind already used, so each round tries both a repeat and a
        // change of kind.
        popup.CloseMute();
        popup.FastClose();
        popup.Close();
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(Clicks() - clicksBefore, c.Clicks);
        Frames(1, FrameSeconds);
        EXPECT_TRUE(Backdrops().empty());
        EXPECT_EQ(layer.GetSceneObject().ChildCount(), 0);
    }
}

TEST_F(BaseScreenTest, AFastCloseDestroysTheBackdropWithoutCloseOrCountEvents) {
    screen->OpenPopup<Popup>("First");
    Frames(2, FrameSeconds);
    int backdropClosed = 0;
    Backdrops()[0]->Callbacks.OnClose.AddListener([&backdropClosed] { ++backdropClosed; });
    // Drops the 1 left by the opening, so that an empty list means the fast close raised nothing.
    counts.clear();
    screen->CloseCurrentFast();
    EXPECT_EQ(screen->PopupCount(), 0);
    EXPECT_TRUE(counts.empty());
    EXPECT_EQ(backdropClosed, 0);
    Frames(1, FrameSeconds);
    EXPECT_TRUE(Backdrops().empty());
}

// Closing must not depend on the root still being shown: with the root switched off beforehand,
// Closed still comes within the call and the object still goes.
TEST_F(BaseScreenTest, ARootAlreadyHiddenReportsClosedAtOnce) {
    screen->OpenPopup<Popup>("First");
    Frames(2, FrameSeconds);
    Popup& popup = *screen->TopPopup();
    popup._root->DisableInstantly();
    int closed = 0;
    popup.Callbacks.Closed.AddListener([&closed] { ++closed; });
    popup.CloseMute();
    EXPECT_EQ(closed, 1);
    Frames(1, FrameSeconds);
    EXPECT_EQ(layer.GetSceneObject().ChildCount(), 0);
}

// SkipBlackButton is handed to the open, and Closes is what a tap on the backdrop should then do.
struct TapCase {
    const char* Name;
    bool SkipBlackButton;
    bool Closes;
};

// GoogleTest finds this function by argument-dependent lookup and prints the name instead of the
// raw bytes of the case.
void PrintTo(const TapCase& c, std::ostream* out) {
    *out << c.Name;
}

class BaseScreenTapTest : public BaseScreenTest, public testing::WithParamInterface<TapCase> {};

TEST_P(BaseScreenTapTest, ATapOnTheBackdropClosesThePopupOnlyWhenAllowed) {
    const TapCase& c = GetParam();
    int closes = 0;
    // The empty second argument means no opened callback, and the third is run when the popup
    // closes.
    screen->OpenPopup<Popup>(
        "First", {}, [&closes] { ++closes; }, c.SkipBlackButton);
    // The panel is inactive until the popup starts in the second frame, and the first tap needs it
    // shown.
    Frames(2, FrameSeconds);
    Tap({540, 960}); // on the popup's panel: never a backdrop tap
    EXPECT_EQ(screen->PopupCount(), 1);
    Tap({100, 100});
    EXPECT_EQ(screen->PopupCount(), c.Closes ? 0 : 1);
    EXPECT_EQ(closes, c.Closes ? 1 : 0);
    EXPECT_EQ(Clicks(), c.Closes ? 1 : 0);
}

// The lambda names each instance after its case. GoogleTest needs these names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BaseScreenTapTest,
                         testing::Values(TapCase{"Allowed", false, true}, TapCase{"Skipped", true, false}),
                         [](const testing::TestParamInfo<TapCase>& tested) {
                             return std::string(tested.param.Name);
                         });

// The last argument asks for the fast opening. "Animated" is opened with and without it, which
// shows that the speed of 100 comes from the request and not from the template.
TEST_F(BaseScreenTest, FastOpeningSpeedsUpOnlyAPopupThatHasAnAnimator) {
    screen->OpenPopup<Popup>("Animated", {}, {}, false, true);
    screen->OpenPopup<Popup>("Animated");
    screen->OpenPopup<Popup>("First", {}, {}, false, true);
    Frames(1, FrameSeconds);
    const std::vector<Popup*> popups = screen->CurrentPopups();
    ASSERT_EQ(popups.size(), 3u);
    EXPECT_FLOAT_EQ(popups[0]->GetSceneObject().GetComponent<Engine::Animator>()->Speed(), 100.0f);
    EXPECT_FLOAT_EQ(popups[1]->GetSceneObject().GetComponent<Engine::Animator>()->Speed(), 1.0f);
    EXPECT_EQ(popups[2]->GetSceneObject().GetComponent<Engine::Animator>(), nullptr);
}

TEST_F(BaseScreenTest, APopupWithoutARootStillOpensAndSaysSo) {
    // Stands before the open, so that the error logged during the opening is captured.
    Engine::LogCapture log;
    int shown = 0;
    screen->OpenPopup<Popup>(
        "NoRoot", [&shown](Popup& popup) { popup.Callbacks.Opened.AddListener([&shown] { ++shown; }); });
    Frames(2, FrameSeconds);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(heard, (Strings{"NoRoot awake", "NoRoot start"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "POPUP ROOT IS NULL"));
    screen->CloseCurrentPopup();
    Frames(1, FrameSeconds);
    EXPECT_EQ(layer.GetSceneObject().ChildCount(), 0);
}

TEST_F(BaseScreenTest, APopupDestroyedWithoutClosingLosesItsEntryAndBackdrop) {
    screen->OpenPopup<Popup>("First");
    screen->OpenPopup<Popup>("Second");
    Frames(2, FrameSeconds);
    counts.clear();
    // The object is destroyed without any close call, so the screen has to drop the entry and the
    // backdrop on its own.
    Engine::Object::Destroy(screen->CurrentPopups()[0]->GetSceneObject());
    Frames(2, FrameSeconds);
    EXPECT_EQ(Open(), Strings{"Second"});
    EXPECT_EQ(Backdrops().size(), 1u);
    // One event here, {1}, where a proper close of the lower popup gives {2, 1}.
    EXPECT_EQ(counts, std::vector<int>{1});
}

TEST_F(BaseScreenTest, AClosingPopupWithoutAParentUsesTheGameScreenOrOnlyHidesItself) {
    screen->OpenPopup<Popup>("First");
    Frames(2, FrameSeconds);
    Popup& popup = *screen->TopPopup();
    // The screen still lists the popup, but the popup no longer knows its screen. Close fills the
    // link again from the game screen's instance.
    popup.ParentScreen.Reset();
    popup.Close();
    EXPECT_EQ(popup.ParentScreen.Get(), screen);
    EXPECT_EQ(screen->PopupCount(), 0);

    // No screen at all: the popup alone goes.
    Engine::SceneObject& lone = Engine::Instantiate(Engine::Template{"Second"}, &Root());
    // Only the screen component is destroyed, not the object that holds it, because the lone popup
    // hangs under that same root.
    Engine::Object::Destroy(*screen);
    Frames(2, FrameSeconds);
    ASSERT_EQ(Rampart::UI::Popups::GameScreen::Instance(), nullptr);
    int closed = 0;
    lone.GetComponent<Popup>()->Callbacks.Closed.AddListener([&closed] { ++closed; });
    lone.GetComponent<Popup>()->Close();
    EXPECT_EQ(closed, 1);
}

TEST_F(BaseScreenTest, APopupClosedByItsOpenerRightAwayTakesItsBackdropWithIt) {
    // The close comes before the popup's start, when its root has never been shown, and the pair
    // must still leave the layer.
    screen->OpenPopup<Popup>("First", [](Popup& popup) { popup.CloseMute(); });
    Frames(1, FrameSeconds);
    EXPECT_EQ(screen->PopupCount(), 0);
    Frames(1, FrameSeconds);
    EXPECT_TRUE(Backdrops().empty());
    EXPECT_EQ(layer.GetSceneObject().ChildCount(), 0);
}

TEST_F(BaseScreenTest, TheLoaderScreenIsReachedWhileItLives) {
    Engine::SceneObject& loader = Engine::SceneObject::Create("Loader");
    auto& loaderScreen = loader.AddComponent<Rampart::UI::Popups::LoaderScreen>();
    loaderScreen._popupsConfig = &catalogue;
    EXPECT_EQ(Rampart::UI::Popups::LoaderScreen::Instance(), &loaderScreen);
    // Both screens share the catalogue, but each keeps its own stack: 1 popup here, 0 on the game
    // screen.
    loaderScreen.OpenPopup<Popup>("First");
    Frames(1, FrameSeconds);
    EXPECT_EQ(loaderScreen.PopupCount(), 1);
    EXPECT_EQ(screen->PopupCount(), 0);
    EXPECT_EQ(loader.ChildCount(), 2) << "made under the screen's own object without a popup layer";
    Engine::Object::Destroy(loader);
    Frames(1, FrameSeconds);
    EXPECT_EQ(Rampart::UI::Popups::LoaderScreen::Instance(), nullptr);
}

// On an empty stack both calls return without a count event or a click.
TEST_F(BaseScreenTest, CurrentClosesDoNothingWithoutPopups) {
    screen->CloseCurrentPopup();
    screen->CloseCurrentFast();
    EXPECT_TRUE(counts.empty());
    EXPECT_EQ(Clicks(), 0);
}

} // namespace
} // namespace RampartTests
