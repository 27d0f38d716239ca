// The toast of the advertisement gate, and the component base for rewarded offers.

#include "app/ads/RewardNotAvailable.h"

#include "app/ads/RewardBase.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/app/ads/AdsTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::Ads::AdRewardType;
using Rampart::App::Ads::AdsManager;

class RewardNotAvailableTest : public AdsFixture {
protected:
    RewardNotAvailableTest() {
        Engine::SceneObject& object = Engine::SceneObject::Create("Toast");
        group = &object.AddComponent<Engine::CanvasGroup>();
        group->SetAlpha(0.0f);
        toast = &object.AddComponent<Rampart::App::Ads::RewardNotAvailable>();
        // Assigned before the first frame below, so the toast does not enter a frame without its
        // canvas group.
        toast->_canvasGroup = *group;
        Frames(1);
        // Makes requests end as not available, which is what brings up the toast; a test that
        // needs an advertisement turns it back on.
        publisher.RewardedReady = false;
    }

    Engine::CanvasGroup* group = nullptr;
    Rampart::App::Ads::RewardNotAvailable* toast = nullptr;
};

TEST_F(RewardNotAvailableTest, NoAdvertisementShowsTheToastOnceFadesItAndHidesIt) {
    AdsManager::ShowReward(Request());
    EXPECT_TRUE(toast->IsShowing());
    Frames(2);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

    // A second refusal while it shows changes nothing.
    AdsManager::ShowReward(Request());
    // The toast must be gone 12 frames after the second refusal, which came while it was fully
    // visible.
    Frames(12);

    EXPECT_FALSE(toast->IsShowing());
    // The toast must switch off its own scene object, not merely fade to an alpha of 0.
    EXPECT_FALSE(toast->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

// Writes each outcome to the shared journal, which still can be read after the offer itself has
// been destroyed.
class RecordingOffer final : public Rampart::App::Ads::RewardBase {
public:
    AdRewardType RewardType() const override { return AdRewardType::Rwd_UpgradeTower; }
    void RewardInstructions_OnNotAvailable() override { Journal().push_back("offer not available"); }
    void RewardInstructions_OnCancel() override { Journal().push_back("offer cancelled"); }
    void RewardInstruction_TakeReward() override { Journal().push_back("offer rewarded"); }
};

TEST_F(RewardNotAvailableTest, AnOfferHearsItsOutcomeOnlyWhileItLives) {
    publisher.RewardedReady = true;
    auto& offer = Engine::SceneObject::Create("Offer").AddComponent<RecordingOffer>();
    offer.ShowAd();
    // The offer's RewardType, Rwd_UpgradeTower, reaches the publisher as its numeric placement.
    EXPECT_EQ(publisher.RewardedPlacements, std::vector<int>{29});
    publisher.RewardedDisplayed();
    publisher.RewardedHidden();
    // Only the last entry is compared, because the display report has journaled its event and fill
    // step before the cancel.
    EXPECT_EQ(TakeJournal().back(), "offer cancelled");

    offer.ShowAd();
    // The offer is destroyed while its advertisement is still open, and the frame that follows
    // lets the destruction finish before the publisher reports.
    Engine::Object::Destroy(offer.GetSceneObject());
    Frames(1);
    TakeJournal();
    publisher.RewardedDisplayed();
    publisher.RewardedGranted();

    // The gate still completes the request with its events and funnel steps, but "offer rewarded"
    // is absent: the outcome must not be delivered to a destroyed component.
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"event RewardDisplayed Rwd_UpgradeTower", "RewardFilled Success",
                                        "event RewardShowed Rwd_UpgradeTower", "RewardWatched Success"}));
}

} // namespace
} // namespace RampartTests
