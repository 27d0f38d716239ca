/*
 * Drives the loading overlay through lists of operations and checks its visibility, its input
 * blocking and its progress bar. Execute shows the overlay and empties the bar, the bar rises as
 * operations finish, and the overlay hides after the last one. Gates that the tests open by hand
 * hold a run at a chosen point. Failing operations count as finished, so the overlay does not stay
 * up. Init must come before Execute.
 */
#include "app/loading/LoadingScreen.h"

#include "app/loading/FuncOperation.h"
#include "app/loading/LoadingScene.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using Rampart::App::Loading::FuncOperation;
using Rampart::App::Loading::IAsyncOperation;
using Rampart::App::Loading::LoadingScene;
using Rampart::App::Loading::LoadingScreen;

// Holds until opened.
class GateOperation final : public IAsyncOperation {
public:
    bool Open = false;
    bool Ended = false;

    Engine::Routine Load() override {
        // The flag is tested before the first wait, so a gate opened beforehand ends in the call
        // that starts it. One opened later ends on the next frame.
        while (!Open) {
            co_await Engine::NextFrame();
        }
        Ended = true;
    }
};

class LoadingScreenTest : public RampartTests::EngineFixture {
protected:
    LoadingScreenTest() {
        Engine::SceneObject& root = Engine::SceneObject::Create("LoadingScreen");
        root.AddComponent<Engine::Canvas>();
        group = &root.AddComponent<Engine::CanvasGroup>();
        bar = &Engine::SceneObject::Create("Bar", &root).AddComponent<Engine::Image>();
        screen = &root.AddComponent<LoadingScreen>();
        // Both parts are assigned before Init, which puts the overlay into its hidden state.
        screen->_canvasGroup = group;
        screen->_image = bar;
        screen->Init();
    }

    // Transparency alone is not enough: an invisible group that still blocks raycasts would
    // swallow the input meant for the scene below.
    void ExpectHidden() const {
        EXPECT_EQ(group->Alpha(), 0.0f);
        EXPECT_FALSE(group->BlocksRaycasts());
        EXPECT_FALSE(group->Interactable());
    }
    void ExpectShown() const {
        EXPECT_EQ(group->Alpha(), 1.0f);
        EXPECT_TRUE(group->BlocksRaycasts());
        EXPECT_FALSE(group->Interactable()) << "the overlay blocks input but takes none";
    }

    Engine::CanvasGroup* group = nullptr;
    Engine::Image* bar = nullptr;
    LoadingScreen* screen = nullptr;
};

TEST_F(LoadingScreenTest, InitHidesTheOverlayAndLetsInputThrough) {
    ExpectHidden();
}

TEST_F(LoadingScreenTest, TheBarFillsByFinishedOperationsAndTheOverlayHidesAfterTheLast) {
    auto first = std::make_shared<GateOperation>();
    auto second = std::make_shared<GateOperation>();
    // A fill left over from an earlier run, to show that Execute sets the bar back to zero.
    bar->SetFillAmount(0.7f);

    Engine::RoutineHandle run = screen->Execute({first, second});
    ExpectShown();
    EXPECT_EQ(bar->FillAmount(), 0.0f);

    first->Open = true;
    // One of two operations has finished, so the bar stands at 1/2 = 0.5. The second has its gate
    // closed and keeps the overlay up.
    Frames(1);
    EXPECT_TRUE(first->Ended);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.5f);
    ExpectShown();

    second->Open = true;
    Frames(1);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
    ExpectHidden();
    EXPECT_FALSE(run.IsRunning());
    EXPECT_FALSE(screen->IsRunning());
}

TEST_F(LoadingScreenTest, AnEmptyListShowsAndHidesInTheSameCallWithTheFillAtZero) {
    // Starts full, so the zero below shows that the bar was reset and that no finished operation
    // raised it again.
    bar->SetFillAmount(1.0f);
    Engine::RoutineHandle run = screen->Execute({});
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(bar->FillAmount(), 0.0f);
    ExpectHidden();
}

TEST_F(LoadingScreenTest, ASceneMissingFromTheBuildIsLoggedAndTheOverlayStillHides) {
    Engine::LogCapture log;
    screen->Execute({std::make_shared<LoadingScene>("NotInTheBuild")});
    Frames(2);
    EXPECT_FALSE(screen->IsRunning());
    ExpectHidden();
    // The failed step still counts as finished: one of one fills the bar.
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "NotInTheBuild"));
}

TEST_F(LoadingScreenTest, AThrowingOperationIsLoggedTheNextStillRunsAndTheOverlayHides) {
    Engine::LogCapture log;
    // Waits a frame before throwing, so the error arises when the routine is resumed and not
    // inside the Execute call.
    auto throwing = std::make_shared<FuncOperation>([]() -> Engine::Routine {
        co_await Engine::NextFrame();
        throw std::runtime_error("scene data broken");
    });
    auto next = std::make_shared<GateOperation>();
    next->Open = true;

    screen->Execute({throwing, next});
    // One frame is enough for both: the first operation throws in it, and the second has an open
    // gate and ends without waiting.
    Frames(1);

    EXPECT_TRUE(next->Ended);
    ExpectHidden();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "scene data broken"));
    // The position in the message counts from 1.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "operation 1 of 2"));
}

TEST_F(LoadingScreenTest, ExecuteBeforeInitIsRefusedAndRunsNothing) {
    // Execute without Init breaks a contract; the suspension keeps that from ending the test
    // process, so the refusal can be examined.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    auto& fresh = Engine::SceneObject::Create("Fresh").AddComponent<LoadingScreen>();
    auto gate = std::make_shared<GateOperation>();
    gate->Open = true;

    // The returned handle tests as false, and the open gate, which would have ended at once, was
    // never started.
    EXPECT_FALSE(fresh.Execute({gate}));
    EXPECT_FALSE(gate->Ended);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "call Init first"));
}

TEST_F(LoadingScreenTest, TheRunGoesOnWhenTheSceneThatStartedItIsUnloaded) {
    runtime.Scenes().RegisterScene("Level", 1, [](Engine::Scene&) {});
    Engine::Scene* level = runtime.Scenes().LoadSceneNow("Level", Engine::LoadSceneMode::Additive);
    auto gate = std::make_shared<GateOperation>();
    screen->Execute({gate});

    runtime.Scenes().UnloadSceneAsync(*level);
    // The gate is still closed while the level goes away, so the run is halfway through at that
    // moment and has to survive it.
    Frames(1);
    gate->Open = true;
    Frames(1);

    EXPECT_TRUE(gate->Ended);
    ExpectHidden();
}

} // namespace
