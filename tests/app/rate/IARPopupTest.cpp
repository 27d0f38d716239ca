// The rate popup and its stars: the buttons before and after a rating, later and done,
// the review for four or five stars, and the rating taken from the star's place in the
// row.

#include "app/rate/IARPopup.h"

#include "app/rate/IARHandler.h"
#include "app/review/IARManager.h"
#include "engine/log/Log.h"
#include "engine/services/ScriptedReviewService.h"
#include "engine/services/Services.h"
#include "tests/battle/levels/LevelsTestSupport.h"

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::Rate::IARPopup;
using Rampart::App::Rate::Star;
using Rampart::App::Rate::StarsReview;
using Rampart::App::Review::IARManager;

// Builds the rate popup by hand, with its buttons, stars and thanks text, and counts how often it
// closes. The scripted review service is installed for the whole test, so the requests that reach
// it can be counted.
class IARPopupTest : public LevelsFixture {
protected:
    // The popup's template; `decorated` puts an ornament before the first star and
    // wraps the third star in a frame, so sibling indexes differ from the row's order.
    IARPopup& MakePopup(bool decorated = false) {
        Engine::SceneObject& root = Engine::SceneObject::Create("IAR Popup");
        // The root stays inactive until everything is wired and is switched on at the end, so that
        // the components do not start with references still empty.
        root.SetActive(false);
        auto& popup = root.AddComponent<IARPopup>();
        popup._laterButton = &MakeButton("Later", root);
        popup._doneButton = &MakeButton("Done", root);
        popup._doneButton->GetSceneObject().SetActive(false);
        Engine::SceneObject& row = Engine::SceneObject::Create("Stars", &root);
        if (decorated) {
            Engine::SceneObject::Create("Ornament", &row);
        }
        // The Done test builds three popups in a row, and pointers to the stars of an earlier one
        // must not stay in the list.
        stars.clear();
        for (int i = 0; i < 5; ++i) {
            Engine::SceneObject* parent = &row;
            if (decorated && i == 2) {
                // Alone in its frame, this star has sibling index 0 although it is the third in
                // the row.
                parent = &Engine::SceneObject::Create("Frame", &row);
            }
            auto& button = MakeButton("Star " + std::to_string(i + 1), *parent);
            auto& star = button.GetSceneObject().AddComponent<Star>();
            Engine::SceneObject& light = Engine::SceneObject::Create("Lit", &button.GetSceneObject());
            light.SetActive(false);
            star._highlighter = &light;
            stars.push_back(&button);
        }
        popup._starsReview = &row.AddComponent<StarsReview>();
        Engine::SceneObject& thanks = Engine::SceneObject::Create("Thanks", &root);
        thanks.SetActive(false);
        popup._thanksText = &thanks;
        popup._delayBeforeClose = 1.0f;
        popup.Callbacks.Closed.AddListener([this] { ++closes; });
        root.SetActive(true);
        return popup;
    }

    static Engine::Button& MakeButton(const std::string& name, Engine::SceneObject& parent) {
        return Engine::SceneObject::Create(name, &parent).AddComponent<Engine::Button>();
    }

    static bool Shown(const Engine::Ref<Engine::Button>& button) {
        // Reads the button's own switch, so the answer does not depend on whether the popup above
        // it is active.
        return button->GetSceneObject().ActiveSelf();
    }

    std::string Lit() const {
        std::string lit;
        for (Engine::Button* star : stars) {
            // One character for each star in the order of creation, so a rating of 2 reads
            // "**...".
            lit += star->GetSceneObject().GetComponent<Star>()->IsHighlighted() ? '*' : '.';
        }
        return lit;
    }

    std::vector<Engine::Button*> stars;
    int closes = 0;
    Engine::Services::ScriptedReviewService review;
    // Declared after review, so the service is withdrawn before the object behind it is destroyed.
    Engine::Services::ScopedService<Engine::Services::IReviewService> scoped{review};
};

TEST_F(IARPopupTest, AStarLightsItselfAndThoseBeforeItAndSwapsLaterForDone) {
    IARPopup& popup = MakePopup();
    EXPECT_TRUE(Shown(popup._laterButton));
    EXPECT_FALSE(Shown(popup._doneButton));

    // Index 3 is the fourth star, so four light up.
    stars[3]->Press();
    EXPECT_EQ(Lit(), "****.");
    EXPECT_FALSE(Shown(popup._laterButton));
    EXPECT_TRUE(Shown(popup._doneButton));

    // A lower choice takes back the lights of the third and fourth star, so the rating can still
    // be lowered before Done.
    stars[1]->Press();
    EXPECT_EQ(Lit(), "**...");
    EXPECT_EQ(popup._starsReview->Rating(), 2);
}

TEST_F(IARPopupTest, TheRatingIsTheStarsPlaceInTheRowNotItsSiblingIndex) {
    IARPopup& popup = MakePopup(true);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // In the decorated row the stars have sibling indexes 1, 2, 0, 4 and 5. Index plus one
        // would rate them 2, 3, 1, 5 and 6 instead of 1 to 5.
        stars[static_cast<size_t>(i)]->Press();
        EXPECT_EQ(popup._starsReview->Rating(), i + 1);
        // i + 1 stars and 4 - i dots make five characters: for i = 1 the text is "**...".
        EXPECT_EQ(Lit(), std::string(static_cast<size_t>(i + 1), '*') +
                             std::string(4 - static_cast<size_t>(i), '.'));
    }
}

TEST_F(IARPopupTest, LaterClosesWithoutSavingAnything) {
    IARPopup& popup = MakePopup();
    popup._laterButton->Press();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(popup.IsClosed());
    EXPECT_FALSE(IARManager::HasRateGame());
    // The popup counts as closed at once, but its object is looked for only after a frame has
    // passed.
    Frames(1);
    EXPECT_EQ(Engine::SceneObject::FindFirstObjectByType<IARPopup>(true), nullptr);
}

TEST_F(IARPopupTest, DoneSavesTheRatingAtOnceAndReviewsOnlyFourOrFiveStars) {
    Engine::SceneObject::Create("IAR").AddComponent<IARManager>();
    for (int rating : {3, 4, 5}) {
        SCOPED_TRACE(rating);
        // Each pass starts unrated. With the flag left from the pass before, the check after Done
        // would hold even if Done saved nothing.
        IARManager::SetHasRateGame(false);
        review.FlowRequests.clear();
        closes = 0;
        IARPopup& popup = MakePopup();
        stars[static_cast<size_t>(rating - 1)]->Press();
        popup._doneButton->Press();

        EXPECT_TRUE(IARManager::HasRateGame()) << "saved before the delay";
        EXPECT_TRUE(popup._thanksText->ActiveSelf());
        EXPECT_FALSE(Shown(popup._laterButton));
        EXPECT_FALSE(Shown(popup._doneButton));
        // The delay of 1 s ends between the third and the fifth frame, so the counter is read on
        // both sides of it.
        Frames(3);
        EXPECT_EQ(closes, 0) << "the thanks text stays for the delay";
        Frames(2);
        EXPECT_EQ(closes, 1);
        // The limit lies between 3 and 4: a rating of 3 asks for no review, while 4 and 5 ask for
        // one each.
        EXPECT_EQ(review.FlowRequests.size(), rating > 3 ? 1u : 0u);
        // One more frame for the closed popup to go before the next pass builds another.
        Frames(1);
    }
}

TEST_F(IARPopupTest, WithoutAReviewManagerTheRatedPopupStillCloses) {
    IARPopup& popup = MakePopup();
    stars[4]->Press();
    popup._doneButton->Press();
    // Capturing starts after the press, so the warning must come from the frames that follow and
    // not from Done itself.
    Engine::LogCapture log;
    Frames(5);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no review is requested"));
    EXPECT_TRUE(IARManager::HasRateGame());
}

} // namespace
} // namespace RampartTests
