// The desktop publisher's overlay: watched to the end it grants, closed early it does
// not; its countdown runs on real time; one advertisement at a time.

#include "engine/services/DesktopPublisher.h"

#include "engine/services/HeadlessPublisher.h"
#include "engine/services/PublisherAdOverlay.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using namespace Engine::Services;

class DesktopPublisherTest : public EngineFixture {
protected:
    // The reports are shared with the callbacks: an overlay still open when the test
    // ends reports its end while the engine is torn down, after this fixture's members.
    RewardedAdCallbacks Recording() {
        auto shared = _reports;
        RewardedAdCallbacks callbacks;
        callbacks.LoadFailed = [shared](const AdInfo&, const AdError&) {
            shared->push_back("LoadFailed");
        };
        callbacks.Displayed = [shared](const AdInfo&) {
            shared->push_back("Displayed");
        };
        callbacks.RewardGranted = [shared](const AdInfo&, const AdReward&, int placement) {
            shared->push_back("Granted " + std::to_string(placement));
        };
        callbacks.Hidden = [shared](const AdInfo&) {
            shared->push_back("Hidden");
        };
        return callbacks;
    }

    DesktopPublisher publisher;
    std::shared_ptr<std::vector<std::string>> _reports = std::make_shared<std::vector<std::string>>();
    std::vector<std::string>& reports = *_reports;
};

TEST_F(DesktopPublisherTest, WatchedToTheEndInRealTimeItGrantsTheReward) {
    publisher.ShowRewardedAd(24, Recording());
    // As the gate does while an advertisement is on screen.
    Engine::Time::SetTimeScale(0.0f);
    EXPECT_EQ(reports, std::vector<std::string>{"Displayed"});
    EXPECT_FALSE(publisher.IsRewardedAdReady());
    EXPECT_FALSE(publisher.IsInterstitialAdReady());

    Frames(1, 2.0f);
    ASSERT_TRUE(publisher.Overlay());
    EXPECT_NE(publisher.Overlay()->CountdownText().GetText().find('3'), std::string::npos);
    Frames(2, 2.0f);

    EXPECT_EQ(reports, (std::vector<std::string>{"Displayed", "Granted 24", "Hidden"}));
    Frames(1);
    EXPECT_FALSE(publisher.Overlay());
    EXPECT_TRUE(publisher.IsRewardedAdReady());
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(DesktopPublisherTest, ClosedEarlyItEndsWithoutTheReward) {
    publisher.ShowRewardedAd(24, Recording());
    Frames(1, 1.0f);

    publisher.Overlay()->CloseButton().Press();
    Frames(10, 1.0f);

    EXPECT_EQ(reports, (std::vector<std::string>{"Displayed", "Hidden"}));
}

TEST_F(DesktopPublisherTest, AShowWhileOneIsOnScreenFailsToLoad) {
    publisher.ShowRewardedAd(24, Recording());
    reports.clear();

    publisher.ShowRewardedAd(25, Recording());

    EXPECT_EQ(reports, std::vector<std::string>{"LoadFailed"});
}

TEST_F(DesktopPublisherTest, OnceTheWindowIsOpenTheServiceHandsOutTheDesktopPublisher) {
    UseDesktopPublisher();
    EXPECT_NE(dynamic_cast<DesktopPublisher*>(&Services::Publisher()), nullptr);

    // A run's policy takes over again, window or not.
    UseHeadlessPublisher(AdPolicy::Grant);
    EXPECT_NE(dynamic_cast<HeadlessPublisher*>(&Services::Publisher()), nullptr);
}

} // namespace
} // namespace RampartTests
