#include "app/analytics/AnalyticEvent.h"

#include "app/analytics/AdsResult.h"
#include "app/analytics/ProgressionEvents.h"
#include "core/events/EventManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Tq::EventManager::EventDisposal;
using Tq::EventManager::EventManager;

TEST(AnalyticEvent, KeysAreMemberNamesAndChannelsStaySeparate) {
    EXPECT_EQ(Tq::EventManager::MemberName(AnalyticEvent::RewardNotValidated), "RewardNotValidated");
    EXPECT_EQ(Tq::EventManager::MemberName(AnalyticEvent::DistrictBought), "DistrictBought");

    std::vector<ProgressionEvents> progression;
    int untyped = 0;
    std::vector<AdsResult> ads;
    EventDisposal disposal;
    disposal.Add(EventManager::Add<ProgressionEvents>(
        AnalyticEvent::Progression, [&](const ProgressionEvents& e) { progression.push_back(e); }));
    disposal.Add(EventManager::Add(AnalyticEvent::Progression, [&] { ++untyped; }));
    disposal.Add(
        EventManager::Add<AdsResult>("RewardWatched", [&](const AdsResult& r) { ads.push_back(r); }));

    EventManager::Invoke<AdsResult>(AnalyticEvent::Progression, AdsResult::Success);
    EventManager::Invoke<AdsResult>(AnalyticEvent::RewardWatched, AdsResult::Failed);
    EventManager::Invoke<ProgressionEvents>(AnalyticEvent::Progression,
                                            ProgressionEvents::PlayerMergedGunsFirstLevel);

    EXPECT_EQ(progression, std::vector<ProgressionEvents>{ProgressionEvents::PlayerMergedGunsFirstLevel});
    EXPECT_EQ(untyped, 0);
    EXPECT_EQ(ads, std::vector<AdsResult>{AdsResult::Failed});
    disposal.Dispose();
}

TEST(AnalyticEvent, ValuesAreTheReportedNumbers) {
    EXPECT_EQ(static_cast<int>(ProgressionEvents::PlayerMergedGunsFirstLevel), 99);
    EXPECT_EQ(static_cast<int>(ProgressionEvents::ShowStartFightButton), 5);
    EXPECT_EQ(static_cast<int>(AnalyticEvent::DistrictBought), 11);
    EXPECT_EQ(static_cast<int>(AdsResult::Success), 1);
}

} // namespace
