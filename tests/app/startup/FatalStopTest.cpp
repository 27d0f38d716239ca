/*
 * Checks what happens once a fatal failure is raised: without a window the engine is asked to quit
 * at once, with one the message stays up until a key, a click or the countdown closes it. The stop
 * is static state shared by all tests, so the fixture clears it before and after each one. The
 * last test raises a stop before the boot scene's entry point has run and expects the boot to stay
 * out.
 */
#include "app/startup/FatalStop.h"

#include "app/loading/LoadingScreen.h"
#include "app/startup/BootObjects.h"
#include "app/startup/FatalMessageScreen.h"
#include "app/startup/ProjectContext.h"
#include "app/startup/ProjectEnterPoint.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Rampart::App::Startup::FatalMessageScreen;
using Rampart::App::Startup::FatalStop;

constexpr const char* Failure = "Configs/LevelsConfig.json: field 'GameScene': names the boot scene";

class FatalStopTest : public RampartTests::EngineFixture {
protected:
    // The base fixture is built before this reset and destroyed after the one below, so the engine
    // exists during both.
    FatalStopTest() { FatalStop::ResetForTests(); }
    ~FatalStopTest() override { FatalStop::ResetForTests(); }

    // Null when no message screen exists, which is what the windowless test expects.
    static FatalMessageScreen* Screen() {
        return Engine::SceneObject::FindFirstObjectByType<FatalMessageScreen>();
    }
};

TEST_F(FatalStopTest, WithoutAWindowTheFirstStopIsKeptAndTheEngineQuitsAtOnce) {
    // Created before the first Raise, so it records both failures; the later one is still logged
    // although it does not replace the message.
    Engine::LogCapture log;
    FatalStop::Raise(Failure);
    FatalStop::Raise("a second failure");

    EXPECT_TRUE(FatalStop::IsRaised());
    EXPECT_EQ(FatalStop::Message(), Failure) << "the first stop is the one reported";
    EXPECT_TRUE(runtime.QuitRequested());
    EXPECT_EQ(Screen(), nullptr) << "headless, nothing is drawn";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, Failure));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "a second failure"));
}

struct Closing {
    const char* Name;
    std::function<void(Engine::InputState&)> Act;
    // Frames of 0.25 s after the act until the screen closes.
    int Frames;
};

// The fixture already derives from a GoogleTest test class, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class FatalMessageScreenTest : public FatalStopTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(FatalMessageScreenTest, WithAWindowTheMessageStaysOnScreenUntilItIsClosed) {
    // Has to come before Raise: without it, as in the test above, Raise requests the quit
    // immediately and creates no screen.
    FatalStop::ShowInWindow();
    FatalStop::Raise(Failure);
    FatalMessageScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->MessageText().GetText(), Failure);
    EXPECT_FALSE(runtime.QuitRequested()) << "the player gets to read it first";
    Frames(2);
    EXPECT_FALSE(runtime.QuitRequested());

    GetParam().Act(runtime.Input());
    // Stops one frame short, so the next two checks pin the exact closing frame. A key or click
    // has Frames 1, so nothing runs here and the next frame closes. For the countdown, a default
    // of 10 seconds would give 40 - 2 = 38 frames, 37 of them here.
    Frames(GetParam().Frames - 1);
    EXPECT_FALSE(runtime.QuitRequested());
    Frames(1);
    EXPECT_TRUE(runtime.QuitRequested());
    EXPECT_TRUE(screen->IsClosed());
}

// Two frames of 0.25 s have run before the act.
const Closing Closings[] = {
    {"AKey",
     [](Engine::InputState& input) { input.Inject(Engine::InputEvent::KeyPressed(Engine::KeyCode::Q)); }, 1},
    {"AClick",
     [](Engine::InputState& input) {
         input.Inject(Engine::InputEvent::PointerPressed(0, {10.0f, 10.0f}));
     },
     1},
    {"TheCountdown", [](Engine::InputState&) {},
     static_cast<int>(FatalMessageScreen::DefaultSeconds / 0.25f) - 2},
};

INSTANTIATE_TEST_SUITE_P(Closings, FatalMessageScreenTest, ::testing::ValuesIn(Closings),
                         [](const ::testing::TestParamInfo<Closing>& testInfo) {
                             return std::string(testInfo.param.Name);
                         });

TEST_F(FatalStopTest, TheBootDoesNotStartOnceAStopIsRaised) {
    Rampart::App::Startup::ProjectContext& context =
        Rampart::App::Startup::BuildBootOverlays(Rampart::App::Startup::BootOverlaySettings{});
    auto& entry = Engine::SceneObject::Create("ProjectEnterPoint")
                      .AddComponent<Rampart::App::Startup::ProjectEnterPoint>();
    entry._projectContext = &context;
    // Raised after the boot objects are built but before any frame, so the entry point finds the
    // stop on its first one.
    FatalStop::Raise(Failure);
    // Created after Raise, so it holds only what the frame below logs and not the failure itself.
    Engine::LogCapture log;

    Frames(1);

    EXPECT_EQ(Rampart::App::Startup::ProjectContext::Instance(), nullptr);
    EXPECT_FALSE(context.LoadingScreen->IsRunning());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Boot not started"));
}

} // namespace
