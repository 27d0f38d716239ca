// Bought districts for the publisher: an unlock named by the district count, and
// nothing without a count.

#include "app/analytics/QuillonCustomEvents.h"

#include "app/analytics/AnalyticEvent.h"
#include "engine/log/Log.h"
#include "tests/app/analytics/AnalyticsTestSupport.h"

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::Analytics::QuillonCustomEvents;
using Tq::EventManager::EventManager;

class QuillonCustomEventsTest : public AnalyticsFixture {
protected:
    QuillonCustomEvents& reporter =
        Engine::SceneObject::Create("Quillon Events").AddComponent<QuillonCustomEvents>();
};

TEST_F(QuillonCustomEventsTest, EachBoughtDistrictIsAnUnlockNamedByTheCount) {
    int districts = 1;
    reporter.BoughtDistricts = [&districts] {
        return districts;
    };
    Engine::LogCapture log;
    EventManager::Invoke(AnalyticEvent::DistrictBought);
    districts = 2;
    EventManager::Invoke(AnalyticEvent::DistrictBought);
    EXPECT_EQ(analytics.Of("unlock"), (std::vector<std::string>{"1 Buy", "2 Buy"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, " ANALYTIC: Quillon Bought District: 2 "));
}

TEST_F(QuillonCustomEventsTest, WithoutACountOrOnceDestroyedNothingIsSent) {
    Engine::LogCapture log;
    EventManager::Invoke(AnalyticEvent::DistrictBought);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "number of bought districts"));
    reporter.BoughtDistricts = [] {
        return 4;
    };
    Engine::Object::Destroy(reporter);
    Frames(1);
    EventManager::Invoke(AnalyticEvent::DistrictBought);
    EXPECT_TRUE(analytics.Events.empty());
}

} // namespace
} // namespace RampartTests
