// The advertisement funnel: every advertisement key becomes its step's design event on
// the current level, with the result as its value.

#include "app/analytics/AdsAnalytics.h"

#include "app/analytics/AdsResult.h"
#include "tests/app/analytics/AnalyticsTestSupport.h"

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::Analytics::AdsAnalytics;
using Tq::EventManager::EventManager;
using Strings = std::vector<std::string>;

class AdsAnalyticsTest : public AnalyticsFixture {
protected:
    // The funnel member is created before this body runs, so the level changes after the component
    // exists. Names ending in Level_3 therefore show that it does not keep the level it was
    // created on.
    AdsAnalyticsTest() { levelsManager->SetCompletedLevels(3); }
    // A reference to a component living in the scene; after a test destroys it, it must not be
    // used again.
    AdsAnalytics& funnel = Engine::SceneObject::Create("Ads Analytics").AddComponent<AdsAnalytics>();
};

TEST_F(AdsAnalyticsTest, EachKeyIsItsStepOnTheCurrentLevel) {
    const struct {
        AnalyticEvent Key;
        const char* Step;
    } cases[] = {
        {AnalyticEvent::InterRequest, "INTAdsRequest"},
        {AnalyticEvent::InterFilled, "INTAdsFill"},
        {AnalyticEvent::InterWatched, "INTAdsWatch"},
        {AnalyticEvent::RewardRequest, "RBAdsRequest"},
        {AnalyticEvent::RewardNotValidated, "RBAdsNotRequest"},
        {AnalyticEvent::AdAttempt, "RBAdsAttempt"},
        {AnalyticEvent::RewardFilled, "RVAdsFill"},
        {AnalyticEvent::RewardWatched, "RVAdsWatch"},
    };
    for (const auto& c : cases) {
        // Adds the step's name to failure messages, since all eight keys share the same assertion.
        SCOPED_TRACE(c.Step);
        // Clears the previous key's events, so the exact comparison below sees only the two sent
        // for this one.
        analytics.Clear();
        EventManager::Invoke<AdsResult>(c.Key, AdsResult::Success);
        EventManager::Invoke<AdsResult>(c.Key, AdsResult::Failed);
        const std::string name = std::string("FTUE:Progression:") + c.Step + ":Level_3";
        // Success becomes 1 and Failed becomes 0: InterFilled with Failed gives
        // "FTUE:Progression:INTAdsFill:Level_3=0".
        EXPECT_EQ(analytics.DesignEvents(), (Strings{name + "=1", name + "=0"}));
    }
}

TEST_F(AdsAnalyticsTest, ARewardedShowReportsRequestFillAndWatch) {
    // The request is Success in both runs, and only the fill and watch steps carry the outcome, as
    // the gate publishes them when no advertisement is available.
    const auto show = [](AdsResult ready) {
        EventManager::Invoke<AdsResult>(AnalyticEvent::RewardRequest, AdsResult::Success);
        EventManager::Invoke<AdsResult>(AnalyticEvent::RewardFilled, ready);
        EventManager::Invoke<AdsResult>(AnalyticEvent::RewardWatched, ready);
    };
    show(AdsResult::Success);
    show(AdsResult::Failed);
    // Two shows give six events in the order of publishing. The second request is sent again
    // although an equal event went out before, so the funnel must not merge repeats.
    EXPECT_EQ(analytics.DesignEvents(),
              (Strings{"FTUE:Progression:RBAdsRequest:Level_3=1", "FTUE:Progression:RVAdsFill:Level_3=1",
                       "FTUE:Progression:RVAdsWatch:Level_3=1", "FTUE:Progression:RBAdsRequest:Level_3=1",
                       "FTUE:Progression:RVAdsFill:Level_3=0", "FTUE:Progression:RVAdsWatch:Level_3=0"}));
}

TEST_F(AdsAnalyticsTest, PayloadLessAndDestroyedFunnelsSendNothing) {
    // An invocation without a payload uses the same key but a different channel from the typed
    // one, so the funnel does not receive it.
    EventManager::Invoke(AnalyticEvent::RewardWatched);
    EXPECT_TRUE(analytics.Events.empty()) << "only the AdsResult channel is heard";
    Engine::Object::Destroy(funnel);
    // The frame lets the destruction finish; after it the typed event, which a living funnel would
    // send on, must find no listener.
    Frames(1);
    EventManager::Invoke<AdsResult>(AnalyticEvent::RewardWatched, AdsResult::Success);
    EXPECT_TRUE(analytics.Events.empty());
}

} // namespace
} // namespace RampartTests
