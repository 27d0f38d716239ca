// The publisher of a run without a window: the policy names and what each policy
// reports, and choosing it for the run.

#include "engine/services/HeadlessPublisher.h"

#include "engine/services/Services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using namespace Engine::Services;

// The callbacks write to a local list that is returned straight after the show, so the publisher
// has to make its reports before ShowRewardedAd returns. Placement 24 comes back in the grant,
// giving "Granted 24".
std::vector<std::string> RewardedReports(HeadlessPublisher& publisher) {
    std::vector<std::string> reports;
    RewardedAdCallbacks callbacks;
    callbacks.LoadFailed = [&](const AdInfo&, const AdError&) {
        reports.push_back("LoadFailed");
    };
    // No policy in the table expects this report; recording it makes an unexpected one fail the
    // comparison.
    callbacks.DisplayFailed = [&](const AdInfo&, const AdError&) {
        reports.push_back("DisplayFailed");
    };
    callbacks.Displayed = [&](const AdInfo&) {
        reports.push_back("Displayed");
    };
    callbacks.RewardGranted = [&](const AdInfo&, const AdReward&, int placement) {
        reports.push_back("Granted " + std::to_string(placement));
    };
    callbacks.Hidden = [&](const AdInfo&) {
        reports.push_back("Hidden");
    };
    publisher.ShowRewardedAd(24, callbacks);
    return reports;
}

// An interstitial has no reward to record, so Grant and Cancel give the same reports here:
// Displayed, then Hidden.
std::vector<std::string> InterstitialReports(HeadlessPublisher& publisher) {
    std::vector<std::string> reports;
    InterstitialAdCallbacks callbacks;
    callbacks.LoadFailed = [&](const AdInfo&, const AdError&) {
        reports.push_back("LoadFailed");
    };
    callbacks.Displayed = [&](const AdInfo&) {
        reports.push_back("Displayed");
    };
    callbacks.Hidden = [&](const AdInfo&) {
        reports.push_back("Hidden");
    };
    publisher.ShowInterstitialAd(callbacks);
    return reports;
}

// One row per policy: the text that is parsed and also given back as its name, the readiness it
// claims, and the reports expected in order for each kind of advertisement.
struct PolicyCase {
    const char* Text;
    AdPolicy Policy;
    bool Ready;
    std::vector<std::string> Rewarded;
    std::vector<std::string> Interstitial;
};

// The last two rows report the same failure and differ in readiness: "unavailable" says beforehand
// that nothing is ready, while "fail-to-load" claims to be ready and fails when shown.
const PolicyCase PolicyCases[] = {
    {"grant", AdPolicy::Grant, true, {"Displayed", "Granted 24", "Hidden"}, {"Displayed", "Hidden"}},
    {"cancel", AdPolicy::Cancel, true, {"Displayed", "Hidden"}, {"Displayed", "Hidden"}},
    {"unavailable", AdPolicy::Unavailable, false, {"LoadFailed"}, {"LoadFailed"}},
    {"fail-to-load", AdPolicy::FailToLoad, true, {"LoadFailed"}, {"LoadFailed"}},
};

TEST(HeadlessPublisherTest, EachPolicyIsNamedAndEndsEveryShowAsItSays) {
    for (const PolicyCase& c : PolicyCases) {
        AdPolicy parsed = AdPolicy::Cancel;
        ASSERT_TRUE(TryParseAdPolicy(c.Text, parsed)) << c.Text;
        EXPECT_EQ(parsed, c.Policy) << c.Text;
        EXPECT_EQ(AdPolicyName(c.Policy), c.Text);

        // One publisher serves both shows, so the rewarded one must leave it able to run the
        // interstitial.
        HeadlessPublisher publisher(c.Policy);
        EXPECT_EQ(publisher.IsRewardedAdReady(), c.Ready) << c.Text;
        EXPECT_EQ(publisher.IsInterstitialAdReady(), c.Ready) << c.Text;
        EXPECT_EQ(RewardedReports(publisher), c.Rewarded) << c.Text;
        EXPECT_EQ(InterstitialReports(publisher), c.Interstitial) << c.Text;
    }
}

TEST(HeadlessPublisherTest, AnUnknownPolicyTextLeavesThePolicyAsItWas) {
    // Matching is exact: a capital letter, an underscore for the hyphen or a trailing space is
    // enough to be refused. The output argument must keep its earlier value, so a caller's default
    // survives bad input.
    for (const char* text : {"", "Grant", "fail_to_load", "grant ", "yes"}) {
        AdPolicy policy = AdPolicy::Cancel;
        EXPECT_FALSE(TryParseAdPolicy(text, policy)) << text;
        EXPECT_EQ(policy, AdPolicy::Cancel) << text;
    }
}

TEST(HeadlessPublisherTest, TheRunsPolicyIsWhatThePublisherServiceHandsOut) {
    UseHeadlessPublisher(AdPolicy::Unavailable);
    EXPECT_FALSE(Services::Publisher().IsRewardedAdReady());

    // A second call replaces the policy already in force, so readiness turns from false to true.
    UseHeadlessPublisher(AdPolicy::Grant);
    EXPECT_TRUE(Services::Publisher().IsRewardedAdReady());
    EXPECT_NE(dynamic_cast<HeadlessPublisher*>(&Services::Publisher()), nullptr);
}

} // namespace
} // namespace RampartTests
