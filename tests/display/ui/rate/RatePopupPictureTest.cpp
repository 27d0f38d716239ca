// The rate prompt as the player sees it on the 540 × 960 picture, over the interface
// scene, after a tap on the fourth star: the first four stars lit gold, the fifth grey,
// and "Done" in place of "Later". The picture is written to rate-popup.png in the build
// tree.

#include "app/rate/IARPopup.h"
#include "engine/ui/Button.h"
#include "tests/display/support/PopupPictureFixture.h"
#include "ui/rate/RatePopupTemplate.h"

#include <gtest/gtest.h>

#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::Rate::IARPopup;

bool IsGold(Pixel p) {
    return p.R > 200 && p.G > 150 && p.B < 110;
}

bool IsGrey(Pixel p) {
    return p.R > 70 && p.R < 130 && p.B > p.R && p.B - p.R < 30 && p.G >= p.R;
}

bool IsGreen(Pixel p) {
    return p.G > p.R + 60 && p.G > p.B + 60;
}

class RatePopupPictureTest : public PopupPictureFixture {
protected:
    void SetUp() override {
        PopupPictureFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        Rampart::UI::Rate::RegisterRatePopupTemplate();
        catalogue.popups = {Rampart::UI::Rate::RatePopupName};
        runtime.Step(FrameSeconds);
    }

    // A band under the star's mark, clear of it, in canvas units: the stars stand in a
    // row across the panel's middle, 164 apart from x = 212.
    template <class Test>
    float UnderStar(int index, Test test) const {
        const float x = 212.0f + 164.0f * static_cast<float>(index);
        return Share({x - 50.0f, 935.0f}, {x + 50.0f, 950.0f}, test);
    }
};

TEST_F(RatePopupPictureTest, TheFourthStarLightsTheFirstFourAndSwapsLaterForDone) {
    screen->OpenPopup<IARPopup>({}, {}, true, false);
    Steps(20);
    auto* popup = dynamic_cast<IARPopup*>(screen->TopPopup());
    ASSERT_NE(popup, nullptr);
    std::vector<Engine::Button*> stars;
    popup->_starsReview->GetSceneObject().GetComponentsInChildren(stars, false);
    ASSERT_EQ(stars.size(), 5u);

    stars[3]->Press();
    Steps(2);
    DrawAndSave("rate-popup.png");
    for (int star = 0; star < 4; ++star) {
        EXPECT_GT(UnderStar(star, IsGold), 0.8f) << "star " << star + 1 << " lit";
    }
    EXPECT_GT(UnderStar(4, IsGrey), 0.8f) << "the fifth star unlit";
    EXPECT_EQ(popup->_starsReview->Rating(), 4);
    // The buttons' place in the panel's lower part.
    EXPECT_GT(Share({300, 640}, {420, 740}, IsGreen), 0.6f) << "done";
    EXPECT_FALSE(popup->_laterButton->GetSceneObject().ActiveSelf());
}

} // namespace
} // namespace RampartTests
