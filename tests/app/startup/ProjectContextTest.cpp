/*
 * Builds the boot overlays through BuildBootOverlays and follows the ProjectContext that owns the
 * references to them. Init hides the loading and splash screens, makes them ready to execute and
 * publishes the context as the static instance. The tests also cover both edges of that instance:
 * it reads as null after the context's object is destroyed, and it is set even when the overlays
 * are missing.
 */
#include "app/startup/ProjectContext.h"

#include "app/loading/LoadingScreen.h"
#include "app/loading/SplashScreen.h"
#include "app/startup/BootObjects.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Rampart::App::Loading::LoadingScreen;
using Rampart::App::Loading::SplashScreen;
using Rampart::App::Startup::BootOverlaySettings;
using Rampart::App::Startup::BuildBootOverlays;
using Rampart::App::Startup::ProjectContext;

class ProjectContextTest : public RampartTests::EngineFixture {};

TEST_F(ProjectContextTest, TheBootOverlaysAreWiredAndInitHidesBothAndSetsTheInstance) {
    ProjectContext& context = BuildBootOverlays(BootOverlaySettings{3.0f});
    LoadingScreen* loading = context.LoadingScreen.Get();
    SplashScreen* splash = context.SplashScreen.Get();
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(loading->_canvasGroup.Get(), nullptr);
    ASSERT_NE(loading->_image.Get(), nullptr);
    ASSERT_NE(splash->_canvasGroup.Get(), nullptr);
    EXPECT_EQ(splash->_speed, 3.0f);
    EXPECT_NE(loading->GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_EQ(loading->_image->Type(), Engine::ImageType::Filled);
    EXPECT_EQ(loading->_image->FillMethod(), Engine::FillMethod::Horizontal);

    context.Init();

    EXPECT_EQ(ProjectContext::Instance(), &context);
    // Hidden means all three at once: a group with zero alpha that still blocked raycasts would go
    // on swallowing touches.
    for (Engine::CanvasGroup* group : {loading->_canvasGroup.Get(), splash->_canvasGroup.Get()}) {
        EXPECT_EQ(group->Alpha(), 0.0f);
        EXPECT_FALSE(group->Interactable());
        EXPECT_FALSE(group->BlocksRaycasts());
    }
    EXPECT_FALSE(loading->Execute({}).IsRunning()) << "initialised: an empty list runs and ends";
    // The same empty list gives opposite results: the splash still has its own fade to play, so it
    // is running right after the call.
    EXPECT_TRUE(splash->Execute({}).IsRunning()) << "initialised: the splash starts its fade";
}

TEST_F(ProjectContextTest, InstanceReadsAsNullOnceTheContextIsGone) {
    ProjectContext& context = BuildBootOverlays(BootOverlaySettings{});
    context.Init();
    ASSERT_EQ(ProjectContext::Instance(), &context);

    // Destruction takes effect during the next frame, hence the step before the check; the context
    // reference must not be used after it.
    Engine::Object::Destroy(context.GetSceneObject());
    Frames(1);

    EXPECT_EQ(ProjectContext::Instance(), nullptr);
}

TEST_F(ProjectContextTest, InitWithoutOverlaysIsLoggedAndStillSetsTheInstance) {
    Engine::LogCapture log;
    auto& context = Engine::SceneObject::Create("Bare").AddComponent<ProjectContext>();
    context.Init();
    EXPECT_EQ(ProjectContext::Instance(), &context);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no LoadingScreen"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no SplashScreen"));
}

} // namespace
