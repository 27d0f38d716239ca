// A scripted session through every reporter at once: the exact calls both SDKs get,
// in order, for a first level, a lost and a replayed level, an advertisement, tutorial
// steps and play time.

#include "app/analytics/AdsAnalytics.h"
#include "app/analytics/AdsResult.h"
#include "app/analytics/AnalyticsObjects.h"
#include "app/analytics/FTUE.h"
#include "app/analytics/FTUECustomEvents.h"
#include "app/analytics/MxSDKIntegration.h"
#include "app/analytics/QuillonSDKIntegration.h"
#include "tests/app/analytics/AnalyticsTestSupport.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using namespace Rampart::App::Analytics;
using Tq::EventManager::EventManager;
using Strings = std::vector<std::string>;

class AnalyticsSessionTest : public AnalyticsFixture {
protected:
    AnalyticsSessionTest() {
        runtime.Scenes().RegisterScene("Analytics", 10, [](Engine::Scene&) {
            Engine::SceneObject& sdk = Engine::SceneObject::Create("SDK");
            sdk.AddComponent<MxSDKIntegration>();
            sdk.AddComponent<QuillonSDKIntegration>();
            Engine::SceneObject& reporters = Engine::SceneObject::Create("Reporters");
            reporters.AddComponent<AdsAnalytics>();
            reporters.AddComponent<FTUE>();
            auto& stages = reporters.AddComponent<FTUECustomEvents>();
            stages.Values.Wealth = [] {
                return 100.0f;
            };
            stages.Values.MainCurrency = [] {
                return 50.0f;
            };
            stages.Values.TowerDps = [] {
                return 7.0f;
            };
            stages.Values.BoughtBuildings = [] {
                return 0.0f;
            };
            stages.Values.MapIncome = [] {
                return 0.0f;
            };
        });
        runtime.Scenes().LoadSceneNow("Analytics", Engine::LoadSceneMode::Additive);
        Frames(1);
    }

    // Every call as one line.
    Strings Calls() const {
        Strings calls;
        for (const auto& event : analytics.Events) {
            if (event.Kind == "design") {
                calls.push_back(event.Value ? fmt::format("design {}={}", event.Name, *event.Value)
                                            : "design " + event.Name);
            } else {
                calls.push_back(event.Kind + (event.Name.empty() ? "" : " " + event.Name) +
                                (event.Detail.empty() ? "" : " " + event.Detail));
            }
        }
        return calls;
    }
};

TEST_F(AnalyticsSessionTest, EveryReporterSendsItsExactNamesAndValues) {
    LoadLevel(0);
    EventManager::Invoke<ProgressionEvents>(AnalyticEvent::Progression, ProgressionEvents::FirstModulePlaced);
    Frames(40);
    Raise(GameStatesEM::FightStarted);
    Frames(8);
    Raise(GameStatesEM::OnWin);

    LoadLevel(1);
    EventManager::Invoke<AdsResult>(AnalyticEvent::RewardRequest, AdsResult::Success);
    EventManager::Invoke<AdsResult>(AnalyticEvent::RewardFilled, AdsResult::Success);
    EventManager::Invoke<AdsResult>(AnalyticEvent::RewardWatched, AdsResult::Success);
    Raise(GameStatesEM::FightStarted);
    Raise(GameStatesEM::OnFail);

    LoadLevel(1);
    EventManager::Invoke<ProgressionEvents>(AnalyticEvent::Progression, ProgressionEvents::FirstModulePlaced);
    Frames(40);
    Raise(GameStatesEM::FightStarted);
    Raise(GameStatesEM::OnWin);

    EXPECT_EQ(Calls(), (Strings{
                           "initialise",
                           "banner",
                           "design FTUE:BetterProgression-1:Level_0=100",
                           "design FIX:TUTORIAL:Step_2",
                           "design FTUE:TimeInGame:10",
                           "design FTUE:BetterProgression-2:Level_0=50",
                           "design FTUE:BetterProgression-3:Level_0=7",
                           "design FTUE:BetterProgression-6:Level_0=10",
                           "design FTUE:BetterProgression-7:Level_0=0",
                           "design FTUE:BetterProgression-8:Level_0=0",
                           "design FTUE:BetterProgression-4:Level_0=2",
                           "progression Start 1",
                           "levelStart 1",
                           "design FTUE:BetterProgression-1:Level_1=100",
                           "design FTUE:Progression:RBAdsRequest:Level_1=1",
                           "design FTUE:Progression:RVAdsFill:Level_1=1",
                           "design FTUE:Progression:RVAdsWatch:Level_1=1",
                           "design FTUE:BetterProgression-2:Level_1=50",
                           "design FTUE:BetterProgression-3:Level_1=7",
                           "design FTUE:BetterProgression-6:Level_1=0",
                           "design FTUE:BetterProgression-7:Level_1=0",
                           "design FTUE:BetterProgression-8:Level_1=0",
                           "progression Fail 1",
                           "levelFinished 1 Lose",
                           "design FTUE:BetterProgression-5:Level_1=7",
                           "progression Start 1",
                           "levelStart 1",
                           "design FTUE:TimeInGame:20",
                           "progression Complete 1",
                           "levelFinished 1 Win",
                           "design FTUE:BetterProgression-4:Level_1=0",
                       }));
}

TEST_F(AnalyticsSessionTest, TheRunWideObjectIsBuiltOnceAndKeptAcrossLoads) {
    EXPECT_EQ(Rampart::App::Analytics::BuildAnalyticsObjects(), nullptr) << "the session's reporters live";
    runtime.Scenes().UnloadSceneAsync(*runtime.Scenes().GetSceneByName("Analytics"));
    Frames(2);
    EXPECT_EQ(Rampart::App::Analytics::BuildAnalyticsObjects(), nullptr) << "kept across the unload";
}

} // namespace
} // namespace RampartTests
