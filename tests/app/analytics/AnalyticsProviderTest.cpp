// The two level reporters: what a session of level loads, wins and losses sends to
// each SDK, their life across scene loads, and a second copy of a reporter.

#include "app/analytics/MxSDKIntegration.h"
#include "app/analytics/QuillonSDKIntegration.h"
#include "engine/log/Log.h"
#include "tests/app/analytics/AnalyticsTestSupport.h"

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::Analytics::MxSDKIntegration;
using Rampart::App::Analytics::QuillonSDKIntegration;
using Strings = std::vector<std::string>;

class LevelReportersTest : public AnalyticsFixture {
protected:
    LevelReportersTest() {
        runtime.Scenes().RegisterScene("Reporters", 10, [this](Engine::Scene&) {
            ++reporterSceneBuilds;
            Engine::SceneObject& root = Engine::SceneObject::Create("Analytics");
            Engine::SceneObject& child = Engine::SceneObject::Create("Integrations", &root);
            child.AddComponent<MxSDKIntegration>();
            child.AddComponent<QuillonSDKIntegration>();
        });
    }

    void LoadReporters() {
        runtime.Scenes().LoadSceneNow("Reporters", Engine::LoadSceneMode::Additive);
        Frames(1);
    }

    int reporterSceneBuilds = 0;
};

TEST_F(LevelReportersTest, TheFirstLevelIsNeverReportedAndLaterLevelsSendAStartThenOneEnd) {
    LoadReporters();
    EXPECT_EQ(analytics.Initialisations, 1);
    EXPECT_EQ(analytics.Of("banner").size(), 1u) << "the publisher banner on the first frame";
    analytics.Clear();

    LoadLevel(0);
    Raise(GameStatesEM::OnWin);
    EXPECT_TRUE(analytics.Events.empty()) << "level value 0 sends no start and so no end";

    LoadLevel(3);
    Raise(GameStatesEM::OnFail);
    Raise(GameStatesEM::OnFail);
    LoadLevel(3);
    Raise(GameStatesEM::OnWin);
    Raise(GameStatesEM::OnWin);

    EXPECT_EQ(analytics.Of("progression"), (Strings{"Start 3", "Fail 3", "Start 3", "Complete 3"}));
    EXPECT_EQ(analytics.Of("levelStart"), (Strings{"3", "3"}));
    EXPECT_EQ(analytics.Of("levelFinished"), (Strings{"3 Lose", "3 Win"}));
}

TEST_F(LevelReportersTest, LogLinesNameTheSdkTheEndAndTheLevel) {
    LoadReporters();
    Engine::LogCapture log;
    LoadLevel(4);
    Raise(GameStatesEM::OnWin);
    LoadLevel(5);
    Raise(GameStatesEM::OnFail);
    for (const char* line :
         {" Mx startLevel 4 ", " Quillon startLevel 4 ", " Mx endLevel win 4 ", " Quillon endLevel win 4 ",
          " Mx endLevel lose 5 ", " Quillon endLevel lose 5 "}) {
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, line)) << line;
    }
}

TEST_F(LevelReportersTest, ReportersOutliveSceneLoadsAndASecondCopyRemovesItself) {
    LoadReporters();
    LoadReporters();
    EXPECT_EQ(reporterSceneBuilds, 2);
    EXPECT_EQ(analytics.Initialisations, 1) << "the second copy neither initialises the SDK";
    EXPECT_EQ(analytics.Of("banner").size(), 1u) << "nor shows the banner";

    auto* survivor = Engine::SceneObject::FindFirstObjectByType<MxSDKIntegration>();
    ASSERT_NE(survivor, nullptr);
    EXPECT_EQ(&survivor->GetSceneObject().GetScene(), &runtime.Scenes().PersistentScene());

    Engine::SceneObject::DontDestroyOnLoad(context->GetSceneObject());
    runtime.Scenes().LoadSceneNow("Test");
    Frames(1);
    analytics.Clear();
    LoadLevel(2);
    EXPECT_EQ(analytics.Of("progression"), Strings{"Start 2"}) << "one start, from the surviving copy";
    EXPECT_EQ(analytics.Of("levelStart"), Strings{"2"});
}

TEST_F(LevelReportersTest, ADestroyedReporterIsReplacedByTheNextCopy) {
    LoadReporters();
    Engine::Object::Destroy(*Engine::SceneObject::FindFirstObjectByType<MxSDKIntegration>());
    Frames(1);
    LoadReporters();
    analytics.Clear();
    LoadLevel(2);
    EXPECT_EQ(analytics.Of("progression"), Strings{"Start 2"});
}

} // namespace
} // namespace RampartTests
