// The first merge: reported once on level value 1, never again after a restart, and
// a damaged record read as a new one.

#include "app/analytics/AnalyticListenersHandler.h"

#include "app/analytics/AnalyticEvent.h"
#include "app/analytics/MergeListener.h"
#include "app/analytics/ProgressionEvents.h"
#include "app/saving/SaveSystem.h"
#include "tests/app/analytics/AnalyticsTestSupport.h"

#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::Analytics::AnalyticListenersHandler;
using Rampart::App::Analytics::MergeListener;
using Rampart::App::Saving::SaveSystem;
using Tq::EventManager::EventManager;

class AnalyticListenersHandlerTest : public AnalyticsFixture {
protected:
    AnalyticListenersHandlerTest() {
        EventManager::Add<ProgressionEvents>(AnalyticEvent::Progression, [this](
                                                                             const ProgressionEvents& step) {
            heard.push_back(step);
        }).AddTo(disposal);
    }

    // The handler's object with a merge listener below it, woken together.
    MergeListener& MakeListeners() {
        Engine::SceneObject& root = Engine::SceneObject::Create("Analytic Listeners");
        root.SetActive(false);
        root.AddComponent<AnalyticListenersHandler>();
        auto& listener = Engine::SceneObject::Create("Merge", &root).AddComponent<MergeListener>();
        root.SetActive(true);
        return listener;
    }

    std::vector<ProgressionEvents> heard;
    Tq::EventManager::EventDisposal disposal;
};

TEST_F(AnalyticListenersHandlerTest, TheFirstMergeOnLevelOneIsReportedOnceAlsoAfterARestart) {
    MergeListener& listener = MakeListeners();
    levelsManager->SetCompletedLevels(0);
    listener.OnBlocksMerged();
    levelsManager->SetCompletedLevels(1);
    listener.OnBlocksMerged();
    listener.OnBlocksMerged();
    EXPECT_EQ(heard, std::vector<ProgressionEvents>{ProgressionEvents::PlayerMergedGunsFirstLevel});
    EXPECT_FALSE(listener.IsListening());

    ASSERT_TRUE(SaveSystem::SaveAll());
    Engine::Object::Destroy(*listener.GetSceneObject().Parent());
    Frames(1);
    MergeListener& restarted = MakeListeners();
    EXPECT_FALSE(restarted.IsListening());
    restarted.OnBlocksMerged();
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AnalyticListenersHandlerTest, ADamagedRecordReadsAsANewOne) {
    SaveSystem::Save(AnalyticListenersHandler::PlayerDataSaveKey, std::string("{\"MergedOnce\":"));
    MergeListener& listener = MakeListeners();
    EXPECT_TRUE(listener.IsListening());
    levelsManager->SetCompletedLevels(1);
    listener.OnBlocksMerged();
    EXPECT_EQ(heard.size(), 1u);
    ASSERT_TRUE(SaveSystem::SaveAll());
    EXPECT_EQ(SaveSystem::Load(AnalyticListenersHandler::PlayerDataSaveKey, std::string()),
              "{\"MergedOnce\":true}");
}

} // namespace
} // namespace RampartTests
