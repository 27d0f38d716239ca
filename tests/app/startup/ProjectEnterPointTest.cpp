/*
 * Runs the project's entry point against an in-memory preferences store and checks what its boot
 * leaves behind. In the full case the boot objects are wired as in the boot scene and the first
 * frame triggers everything: multi-touch goes off, the context is published, the progression event
 * is sent and the scene loads start behind the loading screen. In the bare case Init is called by
 * hand without references, and the steps that need none must still take effect.
 */
#include "app/startup/ProjectEnterPoint.h"

#include "app/analytics/AnalyticEvent.h"
#include "app/analytics/ProgressionEvents.h"
#include "app/levels/LevelsConfig.h"
#include "app/loading/LoadingScreen.h"
#include "app/saving/SaveSystem.h"
#include "app/session/LastSessionHandler.h"
#include "app/startup/BootObjects.h"
#include "app/startup/ProjectContext.h"
#include "core/events/EventManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/AppInfo.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Rampart::App::Levels::LevelsConfig;
using Rampart::App::Saving::SaveSystem;
using Rampart::App::Session::LastSessionHandler;
using Rampart::App::Startup::BootOverlaySettings;
using Rampart::App::Startup::BuildBootOverlays;
using Rampart::App::Startup::ProjectContext;
using Rampart::App::Startup::ProjectEnterPoint;

class ProjectEnterPointTest : public RampartTests::EngineFixture {
protected:
    // The save system and the multi-touch flag are static state that outlives a test. Multi-touch
    // starts on so that finding it off later proves the boot changed it.
    ProjectEnterPointTest() {
        SaveSystem::ResetForTests();
        Engine::Input::SetMultiTouchEnabled(true);
    }
    ~ProjectEnterPointTest() override {
        Engine::Input::SetMultiTouchEnabled(true);
        SaveSystem::ResetForTests();
    }

    // The boot scene's objects as its builder makes them.
    ProjectEnterPoint& BuildBoot() {
        ProjectContext& context = BuildBootOverlays(BootOverlaySettings{});
        auto& lastSession = Engine::SceneObject::Create("LastSession").AddComponent<LastSessionHandler>();
        auto& entry = Engine::SceneObject::Create("ProjectEnterPoint").AddComponent<ProjectEnterPoint>();
        // Both references have to be in place before the first frame, because that is when the
        // entry point initialises itself.
        entry._projectContext = &context;
        entry._lastSessionHandler = &lastSession;
        return entry;
    }

    // The store is declared before the scoped preferences that refer to it, so it is created first
    // and destroyed last.
    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs prefs{*store};
    Engine::Services::ScopedVersionCode version{1};
};

TEST_F(ProjectEnterPointTest, OnAFirstStartTheBootRunsItsFiveStepsInOrderFromTheFirstFrame) {
    // Only the UI scene is registered, with an empty builder, so one of the two scene loads
    // succeeds and the other fails.
    runtime.Scenes().RegisterScene(LevelsConfig::Instance().UIScene, 21, [](Engine::Scene&) {});
    BuildBoot();
    // Each default is the opposite of what the test expects, so an event that never arrives fails
    // the checks below.
    struct Seen {
        ProgressionEvents Payload = ProgressionEvents::None;
        bool MultiTouch = true;
        bool ContextSet = false;
    } seen;
    int events = 0;
    Tq::EventManager::EventDisposal disposal;
    disposal.Add(Tq::EventManager::EventManager::Add<ProgressionEvents>(
        AnalyticEvent::Progression, [&](const ProgressionEvents& payload) {
            ++events;
            // The state is copied while the event is being delivered. That proves the order:
            // multi-touch was already off and the context already set when the event went out,
            // which checks after the frame could not show.
            seen = {payload, Engine::Input::MultiTouchEnabled(), ProjectContext::Instance() != nullptr};
        }));
    Engine::LogCapture log;

    EXPECT_EQ(ProjectContext::Instance(), nullptr) << "nothing runs before the first frame";
    Frames(1);

    EXPECT_FALSE(Engine::Input::MultiTouchEnabled());
    EXPECT_EQ(events, 1);
    EXPECT_EQ(seen.Payload, ProgressionEvents::EnterInGame);
    EXPECT_FALSE(seen.MultiTouch);
    EXPECT_TRUE(seen.ContextSet);
    ProjectContext* context = ProjectContext::Instance();
    ASSERT_NE(context, nullptr);
    Engine::CanvasGroup* overlay = context->LoadingScreen->_canvasGroup.Get();
    EXPECT_EQ(overlay->Alpha(), 1.0f) << "the scene loads run behind the loading screen";
    // Registered with the save system: a save-all writes its time.
    EXPECT_TRUE(SaveSystem::SaveAll());
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(LastSessionHandler::SaveKey));

    std::vector<std::string> bootLines;
    for (const auto& entry : log.Entries()) {
        if (entry.Message.starts_with("Boot ")) {
            // The first eight characters are just the step counter, as in "Boot 1/5", so the
            // wording after it may change. Comparing the whole list catches a missing, repeated or
            // reordered step.
            bootLines.push_back(entry.Message.substr(0, 8));
        }
    }
    EXPECT_EQ(bootLines,
              (std::vector<std::string>{"Boot 1/5", "Boot 2/5", "Boot 3/5", "Boot 4/5", "Boot 5/5"}));

    // The game scene is not in this build: its load is an error and the screen
    // still hides.
    Frames(3);
    EXPECT_NE(runtime.Scenes().GetSceneByName(LevelsConfig::Instance().UIScene), nullptr);
    EXPECT_EQ(overlay->Alpha(), 0.0f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, LevelsConfig::Instance().GameScene));
}

// Init runs directly, with no frame and both references null. Each missing reference gets its own
// error, and the scene load is given up with a third.
TEST_F(ProjectEnterPointTest, MissingReferencesAreLoggedAndTheOtherStepsStillRun) {
    Engine::LogCapture log;
    auto& entry = Engine::SceneObject::Create("ProjectEnterPoint").AddComponent<ProjectEnterPoint>();
    int events = 0;
    Tq::EventManager::EventDisposal disposal;
    disposal.Add(Tq::EventManager::EventManager::Add<ProgressionEvents>(
        AnalyticEvent::Progression, [&](const ProgressionEvents&) { ++events; }));

    entry.Init();

    EXPECT_FALSE(Engine::Input::MultiTouchEnabled());
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no ProjectContext"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no LastSessionHandler"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "nothing is loaded"));
}

} // namespace
