// Play time: the milestone schedule, its continuation across a restart through the
// save system, and time that does not run.

#include "app/analytics/FTUE.h"

#include "app/saving/SaveSystem.h"
#include "engine/time/Time.h"
#include "tests/app/analytics/AnalyticsTestSupport.h"

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::Analytics::FTUE;
using Rampart::App::Saving::SaveSystem;
using Strings = std::vector<std::string>;

class FTUETest : public AnalyticsFixture {
protected:
    FTUE& MakeFtue() { return Engine::SceneObject::Create("FTUE").AddComponent<FTUE>(); }

    static Strings Milestones(std::initializer_list<int> seconds) {
        Strings names;
        for (int s : seconds) {
            names.push_back("FTUE:TimeInGame:" + std::to_string(s));
        }
        return names;
    }
};

TEST_F(FTUETest, TheDefaultStepsSendFortyEightMilestonesThenStop) {
    MakeFtue();
    Frames(5200);

    Strings expected;
    for (int s = 10; s <= 120; s += 10) {
        expected.push_back("FTUE:TimeInGame:" + std::to_string(s));
    }
    for (int s = 150; s <= 1200; s += 30) {
        expected.push_back("FTUE:TimeInGame:" + std::to_string(s));
    }
    ASSERT_EQ(expected.size(), 48u);
    EXPECT_EQ(analytics.DesignEvents(), expected);
}

TEST_F(FTUETest, RestoredPlayTimeContinuesFromItsTarget) {
    SaveSystem::Save(FTUE::SaveKey_TimeInGame, 115.0f);
    SaveSystem::Save(FTUE::SaveKey_TargetTime, 120.0f);
    MakeFtue();
    Frames(20);
    EXPECT_EQ(analytics.DesignEvents(), Strings{}) << "120 s of play are not over yet";
    Frames(1);
    EXPECT_EQ(analytics.DesignEvents(), Milestones({120}));
    Frames(120);
    EXPECT_EQ(analytics.DesignEvents(), Milestones({120, 150}));
}

TEST_F(FTUETest, PlayTimeSurvivesARestartThroughSaveAll) {
    FTUE& first = MakeFtue();
    Frames(100);
    ASSERT_TRUE(SaveSystem::IsRegistered(first)) << "save-all must reach the play time";
    ASSERT_TRUE(SaveSystem::SaveAll());
    Engine::Object::Destroy(first.GetSceneObject());
    Frames(1, 0.0f);
    EXPECT_FALSE(SaveSystem::IsRegistered(first));

    analytics.Clear();
    MakeFtue();
    Frames(24);
    EXPECT_EQ(analytics.DesignEvents(), Milestones({30})) << "10 and 20 were sent before the restart";
}

// A killed run never reaches the save-all at quit, so each milestone's record is
// committed as the milestone is sent.
TEST_F(FTUETest, EachMilestoneIsCommittedAsItIsSent) {
    MakeFtue();
    Frames(41);

    ASSERT_EQ(analytics.DesignEvents(), Milestones({10}));
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(store->GetFloat(FTUE::SaveKey_TargetTime), 20.0f);
    EXPECT_EQ(store->GetFloat(FTUE::SaveKey_TimeInGame), 10.25f);
}

TEST_F(FTUETest, AtMostOneMilestonePerFrame) {
    SaveSystem::Save(FTUE::SaveKey_TimeInGame, 45.0f);
    SaveSystem::Save(FTUE::SaveKey_TargetTime, 10.0f);
    MakeFtue();
    Frames(1, 0.0f);
    EXPECT_EQ(analytics.DesignEvents(), Milestones({10}));
    Frames(3, 0.0f);
    EXPECT_EQ(analytics.DesignEvents(), Milestones({10, 20, 30, 40})) << "the rest follow, one a frame";
    Frames(3, 0.0f);
    EXPECT_EQ(analytics.DesignEvents(), Milestones({10, 20, 30, 40}));
}

TEST_F(FTUETest, NoTimeRunsAtTimeScaleZeroOrAfterTheLastStep) {
    FTUE& ftue = MakeFtue();
    Engine::Time::SetTimeScale(0.0f);
    Frames(100);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(ftue.TimeInGame(), 0.0f);
    EXPECT_TRUE(analytics.Events.empty());
    Engine::Object::Destroy(ftue.GetSceneObject());
    Frames(1, 0.0f);

    SaveSystem::Save(FTUE::SaveKey_TimeInGame, 5000.0f);
    SaveSystem::Save(FTUE::SaveKey_TargetTime, 1230.0f);
    FTUE& finished = MakeFtue();
    Frames(100);
    EXPECT_EQ(finished.CurrentStep(), FTUE::FTUEStep{});
    EXPECT_EQ(finished.TimeInGame(), 5000.0f);
    EXPECT_EQ(analytics.DesignEvents(), Strings{});
}

TEST_F(FTUETest, ASaveBeforeTheFirstFrameKeepsTheStoredPlayTime) {
    SaveSystem::Save(FTUE::SaveKey_TimeInGame, 42.0f);
    FTUE& ftue = MakeFtue();
    ftue.Save();
    EXPECT_EQ(SaveSystem::Load(FTUE::SaveKey_TimeInGame, 0.0f), 42.0f);
}

} // namespace
} // namespace RampartTests
