// Per-level stages, tutorial steps and bought districts: what a session sends, what is
// never sent twice, and the saved record across a restart, also when it is damaged.

#include "app/analytics/FTUECustomEvents.h"

#include "app/analytics/AnalyticEvent.h"
#include "app/saving/SaveSystem.h"
#include "engine/log/Log.h"
#include "tests/app/analytics/AnalyticsTestSupport.h"

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::Analytics::FTUECustomEvents;
using Rampart::App::Saving::SaveSystem;
using Tq::EventManager::EventManager;
using Strings = std::vector<std::string>;

class FTUECustomEventsTest : public AnalyticsFixture {
protected:
    FTUECustomEvents& MakeEvents() {
        auto& events = Engine::SceneObject::Create("FTUE Custom").AddComponent<FTUECustomEvents>();
        events.Values.Wealth = [] {
            return 250.0f;
        };
        events.Values.MainCurrency = [] {
            return 40.0f;
        };
        events.Values.TowerDps = [] {
            return 12.5f;
        };
        events.Values.BoughtBuildings = [] {
            return 3.0f;
        };
        events.Values.BoughtDistricts = [] {
            return 2.0f;
        };
        events.Values.MapIncome = [] {
            return 900.0f;
        };
        return events;
    }

    // A restart: saved, the component gone, a fresh one made.
    FTUECustomEvents& Restart(FTUECustomEvents& events) {
        EXPECT_TRUE(SaveSystem::SaveAll());
        Engine::Object::Destroy(events.GetSceneObject());
        Frames(1);
        return MakeEvents();
    }

    // Level loaded, `constructorFrames` quarter-seconds of building, fight, then
    // `fightFrames` quarter-seconds of fight and the end.
    void PlayLevel(int level, int constructorFrames, int fightFrames, GameStatesEM end) {
        LoadLevel(level);
        Frames(constructorFrames);
        Raise(GameStatesEM::FightStarted);
        Frames(fightFrames);
        Raise(end);
    }
};

TEST_F(FTUECustomEventsTest, ALevelSendsItsStagesInOrderWithTheirValues) {
    MakeEvents();
    PlayLevel(5, 30, 41, GameStatesEM::OnWin);
    EXPECT_EQ(analytics.DesignEvents(),
              (Strings{"FTUE:BetterProgression-1:Level_5=250", "FTUE:BetterProgression-2:Level_5=40",
                       "FTUE:BetterProgression-3:Level_5=12.5", "FTUE:BetterProgression-6:Level_5=7",
                       "FTUE:BetterProgression-7:Level_5=3", "FTUE:BetterProgression-8:Level_5=900",
                       "FTUE:BetterProgression-4:Level_5=10"}));
}

TEST_F(FTUECustomEventsTest, EachStageIsSentOncePerLevelNumberAlsoAfterARestart) {
    FTUECustomEvents& events = MakeEvents();
    PlayLevel(3, 4, 4, GameStatesEM::OnFail);
    EXPECT_EQ(analytics.DesignEvents().back(), "FTUE:BetterProgression-5:Level_3=12.5");
    analytics.Clear();

    PlayLevel(3, 4, 4, GameStatesEM::OnWin);
    EXPECT_EQ(analytics.DesignEvents(), Strings{"FTUE:BetterProgression-4:Level_3=1"})
        << "only the stage the lost try did not reach";
    analytics.Clear();

    PlayLevel(3, 4, 4, GameStatesEM::OnFail);
    Restart(events);
    PlayLevel(3, 4, 4, GameStatesEM::OnWin);
    EXPECT_EQ(analytics.DesignEvents(), Strings{}) << "also after a restart";

    PlayLevel(4, 4, 4, GameStatesEM::OnWin);
    EXPECT_EQ(analytics.DesignEvents().size(), 7u);
    EXPECT_EQ(analytics.DesignEvents().front(), "FTUE:BetterProgression-1:Level_4=250");
}

TEST_F(FTUECustomEventsTest, TheFightCountsOnlyAfterALevelLoadAndStopsAtItsEnd) {
    FTUECustomEvents& events = MakeEvents();
    Raise(GameStatesEM::FightStarted);
    EXPECT_TRUE(analytics.Events.empty()) << "no fight before a level was loaded";
    EXPECT_FALSE(events.IsFightStarted());

    LoadLevel(2);
    Raise(GameStatesEM::FightStarted);
    Raise(GameStatesEM::CutSceneEnded);
    EXPECT_FALSE(events.IsLevelStarted());
    EXPECT_EQ(analytics.DesignEvents().back(), "FTUE:BetterProgression-4:Level_2=0");
}

TEST_F(FTUECustomEventsTest, ValuesWithoutASourceAreLeftOutOfTheirEvents) {
    auto& events = Engine::SceneObject::Create("FTUE Custom").AddComponent<FTUECustomEvents>();
    PlayLevel(1, 8, 0, GameStatesEM::OnFail);
    EventManager::Invoke(AnalyticEvent::DistrictBought);
    EXPECT_EQ(analytics.DesignEvents(),
              (Strings{"FTUE:BetterProgression-1:Level_1", "FTUE:BetterProgression-2:Level_1",
                       "FTUE:BetterProgression-3:Level_1", "FTUE:BetterProgression-6:Level_1=2",
                       "FTUE:BetterProgression-7:Level_1", "FTUE:BetterProgression-8:Level_1",
                       "FTUE:BetterProgression-5:Level_1"}))
        << "no district event without the number of districts";
    (void)events;
}

TEST_F(FTUECustomEventsTest, TutorialStepsAreSentOnceAlsoAfterARestart) {
    FTUECustomEvents& events = MakeEvents();
    EventManager::Invoke<ProgressionEvents>(AnalyticEvent::Progression,
                                            ProgressionEvents::ShowStartFightButton);
    EventManager::Invoke<ProgressionEvents>(AnalyticEvent::Progression,
                                            ProgressionEvents::ShowStartFightButton);
    FTUECustomEvents& restarted = Restart(events);
    EventManager::Invoke<ProgressionEvents>(AnalyticEvent::Progression,
                                            ProgressionEvents::ShowStartFightButton);
    EventManager::Invoke<ProgressionEvents>(AnalyticEvent::Progression,
                                            ProgressionEvents::PlayerMergedGunsFirstLevel);
    EXPECT_EQ(analytics.DesignEvents(), (Strings{"FIX:TUTORIAL:Step_5", "FIX:TUTORIAL:Step_99"}));
    EXPECT_EQ(restarted.Data().SentProgressionSteps, (std::vector<int>{5, 99}));
}

TEST_F(FTUECustomEventsTest, BoughtDistrictsAreNamedByTheirCountAndNeverDeduplicated) {
    MakeEvents();
    EventManager::Invoke(AnalyticEvent::DistrictBought);
    EventManager::Invoke(AnalyticEvent::DistrictBought);
    EXPECT_EQ(analytics.DesignEvents(), (Strings{"FTUE:META:District_2=3", "FTUE:META:District_2=3"}));
}

TEST_F(FTUECustomEventsTest, ADamagedOrPartialRecordReadsAsANewOne) {
    const struct {
        const char* Saved;
        int LastLevel;
        std::vector<int> SentSteps;
    } cases[] = {
        {"{\"SentEventSteps\":[1,2", 0, {}},
        {"{\"SentEventSteps\":\"none\",\"LastLevel\":7}", 0, {}},
        {"[]", 0, {}},
        {"{\"LastLevel\":7}", 7, {}},
        {"{\"SentEventSteps\":[1],\"SentProgressionSteps\":[5],\"LastLevel\":7,\"Extra\":1}", 7, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Saved);
        SaveSystem::Save(FTUECustomEvents::SaveKey, std::string(c.Saved));
        Engine::LogCapture log;
        auto& events = Engine::SceneObject::Create("FTUE Custom").AddComponent<FTUECustomEvents>();
        EXPECT_EQ(events.Data().LastLevel, c.LastLevel);
        EXPECT_EQ(events.Data().SentEventSteps, c.SentSteps);
        Engine::Object::Destroy(events.GetSceneObject());
        Frames(1);
    }
}

TEST_F(FTUECustomEventsTest, TheRecordIsSavedUnderItsKeyInFieldOrder) {
    FTUECustomEvents& events = MakeEvents();
    PlayLevel(2, 0, 0, GameStatesEM::OnWin);
    EventManager::Invoke<ProgressionEvents>(AnalyticEvent::Progression, ProgressionEvents::EnterInGame);
    ASSERT_TRUE(SaveSystem::SaveAll());
    EXPECT_EQ(SaveSystem::Load(FTUECustomEvents::SaveKey, std::string()),
              "{\"SentEventSteps\":[1,2,3,6,7,8,4],\"SentProgressionSteps\":[1],\"LastLevel\":2}");
    (void)events;
}

// A killed run never reaches the save-all at quit, so the record is committed as each
// event is sent.
TEST_F(FTUECustomEventsTest, TheRecordIsCommittedAsEachEventIsSent) {
    MakeEvents();
    LoadLevel(3);
    EXPECT_FALSE(store->HasUnsavedChanges());
    EventManager::Invoke<ProgressionEvents>(AnalyticEvent::Progression,
                                            ProgressionEvents::ShowStartFightButton);
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(store->GetString(FTUECustomEvents::SaveKey),
              "{\"SentEventSteps\":[1],\"SentProgressionSteps\":[5],\"LastLevel\":3}");
}

} // namespace
} // namespace RampartTests
