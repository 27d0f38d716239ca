/*
 * Drives the splash overlay through its fade-in, the operations given to Execute and its fade-out,
 * one frame of 0.25 s at a time. A probe operation records how the overlay looked when it was
 * started and holds the sequence until a test opens it. Other tests cover a time scale of zero,
 * speeds that could not finish a fade, and an operation that throws.
 */
#include "app/loading/SplashScreen.h"

#include "app/loading/FuncOperation.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using Rampart::App::Loading::FuncOperation;
using Rampart::App::Loading::IAsyncOperation;
using Rampart::App::Loading::SplashScreen;

// Notes the overlay's alpha when it runs, then holds until opened.
class ProbeOperation final : public IAsyncOperation {
public:
    explicit ProbeOperation(const Engine::CanvasGroup& group) : _group(group) {}
    bool Open = false;
    bool Ran = false;
    // Outside the range of an alpha, so a probe that never ran cannot pass for one that saw 0.
    float AlphaSeen = -1.0f;
    bool BlockedSeen = false;

    Engine::Routine Load() override {
        Ran = true;
        AlphaSeen = _group.Alpha();
        BlockedSeen = _group.BlocksRaycasts() && _group.Interactable();
        // Open is tested before the first wait, so a probe opened in advance ends without costing
        // a frame.
        while (!Open) {
            co_await Engine::NextFrame();
        }
    }

private:
    // Held by reference, so the group must outlive the probe.
    const Engine::CanvasGroup& _group;
};

class SplashScreenTest : public RampartTests::EngineFixture {
protected:
    static constexpr float Delta = 0.25f;

    SplashScreenTest() {
        Engine::SceneObject& root = Engine::SceneObject::Create("SplashScreen");
        root.AddComponent<Engine::Canvas>();
        group = &root.AddComponent<Engine::CanvasGroup>();
        splash = &root.AddComponent<SplashScreen>();
        splash->_canvasGroup = group;
        // At 2 per second a frame of 0.25 s moves the alpha by 0.5, so a full fade takes two
        // steps.
        splash->_speed = 2.0f;
        splash->Init();
        // Every frame, the one Execute is called in included, lasts Delta.
        Frames(1, Delta);
    }
    // The time scale is global, and restoring it here also covers a test that stops early at a
    // failed assertion.
    ~SplashScreenTest() override { Engine::Time::SetTimeScale(1.0f); }

    // The alpha after each of `count` frames.
    std::vector<float> AlphaOverFrames(int count) {
        std::vector<float> alphas;
        for (int i = 0; i < count; ++i) {
            Frames(1, Delta);
            alphas.push_back(group->Alpha());
        }
        return alphas;
    }

    Engine::CanvasGroup* group = nullptr;
    SplashScreen* splash = nullptr;
};

TEST_F(SplashScreenTest, FadesInBlockingInputRunsTheOperationsThenFadesOutLettingInputThrough) {
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->BlocksRaycasts());
    auto operation = std::make_shared<ProbeOperation>(*group);

    Engine::RoutineHandle run = splash->Execute({operation});
    // Execute takes the first step itself, before another frame passes: 0 + 2 * 0.25 = 0.5.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_TRUE(group->BlocksRaycasts());
    EXPECT_TRUE(group->Interactable());
    EXPECT_FALSE(operation->Ran);

    Frames(1, Delta);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FALSE(operation->Ran) << "the fade's last step waits a frame too";
    Frames(1, Delta);
    EXPECT_TRUE(operation->Ran);
    EXPECT_EQ(operation->AlphaSeen, 1.0f);
    EXPECT_TRUE(operation->BlockedSeen);

    operation->Open = true;
    // This one frame ends the probe, releases the input and takes the first step down, 1 - 0.5 =
    // 0.5.
    Frames(1, Delta);
    EXPECT_FALSE(group->BlocksRaycasts()) << "input passes during the fade-out";
    EXPECT_FALSE(group->Interactable());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    // The first frame reaches 0 and the second is the wait after the last step, so the routine has
    // ended only after both.
    EXPECT_EQ(AlphaOverFrames(2), (std::vector<float>{0.0f, 0.0f}));
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(SplashScreenTest, AtTimeScaleZeroTheFadeHoldsUntilTimeRunsAgain) {
    auto operation = std::make_shared<ProbeOperation>(*group);
    operation->Open = true;
    splash->Execute({operation});
    ASSERT_FLOAT_EQ(group->Alpha(), 0.5f);

    Engine::Time::SetTimeScale(0.0f);
    EXPECT_EQ(AlphaOverFrames(20), std::vector<float>(20, 0.5f));
    EXPECT_FALSE(operation->Ran);
    EXPECT_TRUE(splash->IsRunning());

    Engine::Time::SetTimeScale(1.0f);
    // The first frame takes the alpha from 0.5 to 1, and the second ends the wait and starts the
    // operation.
    Frames(2, Delta);
    EXPECT_TRUE(operation->Ran);
}

TEST_F(SplashScreenTest, ASpeedNotAboveZeroFadesAtOnceInsteadOfForEver) {
    // NaN compares false with everything, so a check written as speed <= 0 would let it through.
    for (float speed : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(speed);
        Engine::LogCapture log;
        splash->_speed = speed;
        auto operation = std::make_shared<ProbeOperation>(*group);
        operation->Open = true;

        Engine::RoutineHandle run = splash->Execute({operation});

        // No frame has run since Execute: both fades jump to their end and the open probe does not
        // wait.
        EXPECT_TRUE(operation->Ran);
        EXPECT_EQ(operation->AlphaSeen, 1.0f);
        EXPECT_FALSE(run.IsRunning());
        EXPECT_EQ(group->Alpha(), 0.0f);
        EXPECT_FALSE(group->BlocksRaycasts());
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "fade speed"));
    }
}

TEST_F(SplashScreenTest, AThrowingOperationIsLoggedAndTheSplashStillFadesOut) {
    Engine::LogCapture log;
    // A step of 100 * 0.25 = 25 passes the whole range at once, so three frames are enough for the
    // run.
    splash->_speed = 100.0f;
    splash->Execute({std::make_shared<FuncOperation>([]() -> Engine::Routine {
        throw std::runtime_error("level data broken");
        // Never reached, but it makes the lambda a coroutine. Without it the throw would leave the
        // plain call instead of the routine.
        co_return;
    })});
    Frames(3, Delta);
    EXPECT_FALSE(splash->IsRunning());
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "level data broken"));
}

} // namespace
