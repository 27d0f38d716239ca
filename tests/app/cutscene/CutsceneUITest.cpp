/*
 * Drives the cut scene's slow motion through a scripted sequence of frames and checks the global
 * time scale, the overlay and the end event at each stage. The fixture builds a game context, a UI
 * wired to an overlay and an event asset, and a listener on that asset. A test sets the ramp
 * values, hands the UI a level through InitUI, then calls ShowCutSceneUI and steps frames. The
 * time scale is process-wide state, so the fixture puts it back to 1 when a test ends.
 */
#include "app/cutscene/CutsceneUI.h"

#include "battle/context/GameContext.h"
#include "battle/level/Level.h"
#include "battle/levels/LevelsManager.h"
#include "battle/scenes/GameSceneBuilders.h"
#include "battle/states/GameStatesManager.h"
#include "core/scriptable/VoidEvent.h"
#include "engine/time/Time.h"
#include "tests/battle/level/LevelDataSupport.h"
#include "tests/battle/levels/LevelsTestSupport.h"

#include <memory>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Level;
using Rampart::App::Cutscene::CutsceneUI;
using Rampart::Core::Scriptable::IGameEventListener;
using Rampart::Core::Scriptable::Void;
using Rampart::Core::Scriptable::VoidEvent;

// Notes the time scale at each raise: the event must come after normal speed is back.
class EndListener : public IGameEventListener<Void> {
public:
    // One entry for each raise, so the size also tells whether the event came once, twice or not
    // at all.
    std::vector<float> ScalesAtRaise;
    void OnEventInvoked(Void) override { ScalesAtRaise.push_back(Engine::Time::TimeScale()); }
};

class CutsceneUITest : public LevelsFixture {
protected:
    // Members are initialised before this body runs, so endEvent and listener already exist when
    // they are wired here. The managers are assigned to the context before Init, and MakeLevel
    // later reaches the levels manager through the context's Instance.
    CutsceneUITest() {
        Engine::SceneObject& root = Engine::SceneObject::Create("Game");
        auto& context = root.AddComponent<Corvane::Rampart::Core::Games::GameContext>();
        context.LevelsManager = &root.AddComponent<Corvane::Rampart::Core::Levels::LevelsManager>();
        context.GameStatesManager = &root.AddComponent<Umbra::Common::GameStatesManager>();
        context.Init();

        overlay = &Engine::SceneObject::Create("Overlay");
        ui = &Engine::SceneObject::Create("UI").AddComponent<CutsceneUI>();
        ui->_cutSceneUI = overlay;
        ui->_endCutSceneEvent = endEvent;
        endEvent->RegisterListener(listener);
    }
    // The listener was registered by reference and is destroyed before endEvent, being declared
    // after it, so it is taken off the event while both are still alive.
    ~CutsceneUITest() override {
        endEvent->UnregisterListener(listener);
        Engine::Time::SetTimeScale(1.0f);
    }

    // The first level on its first load plays the cut scene; a later load does not.
    Level& MakeLevel(bool cutScene) {
        auto& levels = *Corvane::Rampart::Core::Games::GameContext::Instance()->LevelsManager;
        // The load count is set before the level is built and initialised: 1 stands for the first
        // load, 2 for a repeat.
        levels.SetNumberOfTimesLevelWasLoaded(cutScene ? 1 : 2);
        Level& level = Corvane::Rampart::Core::Scenes::BuildLevel("Level");
        level.Init(FightExtensions());
        return level;
    }

    // Replaces the whole settings struct. Speed is the share of the way from 1 to the target scale
    // covered in one step, and delay is the hold at the target, counted in scaled seconds.
    void Configure(float speed, float timeScale, float delay) {
        CutsceneUI::CutsceneSettings settings;
        settings.CutSceneSpeed = speed;
        settings.CutSceneTimeScale = timeScale;
        settings.CutSceneDelay = delay;
        ui->_settings = settings;
    }

    Engine::SceneObject* overlay = nullptr;
    CutsceneUI* ui = nullptr;
    std::shared_ptr<VoidEvent> endEvent = std::make_shared<VoidEvent>();
    EndListener listener;
};

TEST_F(CutsceneUITest, RampsDownFrameByFrameHoldsThenRestoresAndRaises) {
    Configure(0.25f, 0.2f, 0.5f);
    ui->InitUI(&MakeLevel(true));
    EXPECT_FALSE(overlay->ActiveSelf()) << "InitUI hides the overlay";

    ui->ShowCutSceneUI();
    EXPECT_TRUE(overlay->ActiveSelf());
    // The first sample is taken before any frame has run, because ShowCutSceneUI takes the first
    // step itself. With speed 0.25 and target 0.2 a step is (1 - 0.2) * 0.25 = 0.2, so the scale
    // is already 0.8 here and three more frames bring it to 0.2.
    std::vector<float> scales = {Engine::Time::TimeScale()};
    for (int i = 0; i < 3; ++i) {
        Frames(1, 0.25f);
        scales.push_back(Engine::Time::TimeScale());
    }
    const std::vector<float> expected = {0.8f, 0.6f, 0.4f, 0.2f};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(scales[i], expected[i], 1e-5f) << i;
    }

    // 0.5 scaled seconds at 0.2 take 2.5 real seconds: ten frames of 0.25 s.
    Frames(8, 0.25f);
    // Eight frames give 8 * 0.25 * 0.2 = 0.4 scaled seconds, short of the 0.5 hold. The four that
    // follow bring the sum to 0.6, so the two checks bracket the end without depending on the
    // exact frame.
    EXPECT_TRUE(listener.ScalesAtRaise.empty());
    EXPECT_NEAR(Engine::Time::TimeScale(), 0.2f, 1e-5f);
    Frames(4, 0.25f);
    ASSERT_EQ(listener.ScalesAtRaise.size(), 1u);
    EXPECT_FLOAT_EQ(listener.ScalesAtRaise[0], 1.0f);
    EXPECT_TRUE(overlay->ActiveSelf()) << "the overlay stays up";
    EXPECT_FALSE(ui->IsSlowingDown());
}

TEST_F(CutsceneUITest, OutsideTheCutSceneNothingHappens) {
    Configure(0.25f, 0.2f, 0.5f);
    // A level that is not on its first load makes ShowCutSceneUI a no-op: the overlay stays hidden
    // and the time scale is not touched.
    ui->InitUI(&MakeLevel(false));
    ui->ShowCutSceneUI();
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);

    // A null level is accepted and also means no cut scene, even after an earlier InitUI with a
    // real one.
    ui->InitUI(nullptr);
    ui->ShowCutSceneUI();
    EXPECT_FALSE(ui->IsSlowingDown());
}

struct EndCase {
    const char* Name;
    float Speed;
    float TimeScale;
    // The scale expected right after ShowCutSceneUI, before a frame has passed.
    float ScaleAfterFirstStep;
};

class CutsceneEndTest : public CutsceneUITest, public ::testing::WithParamInterface<EndCase> {};

// Settings that would stop the ramp or the hold for good still end the cut scene.
TEST_P(CutsceneEndTest, EndsWithinABoundedNumberOfFrames) {
    const EndCase& c = GetParam();
    Engine::LogCapture capture;
    Configure(c.Speed, c.TimeScale, 0.5f);
    ui->InitUI(&MakeLevel(true));
    ui->ShowCutSceneUI();
    EXPECT_NEAR(Engine::Time::TimeScale(), c.ScaleAfterFirstStep, 1e-5f);
    // Forty frames are 10 real seconds. At scale 0.3 the 0.5 s hold needs about 1.7 of them, and
    // the limit also catches a hold at scale 0, where scaled time stands still.
    Frames(40, 0.25f);
    ASSERT_EQ(listener.ScalesAtRaise.size(), 1u) << c.Name;
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Settings, CutsceneEndTest,
                         ::testing::Values(EndCase{"full speed", 1.0f, 0.3f, 0.3f},
                                           EndCase{"over full speed", 4.0f, 0.3f, 0.3f},
                                           EndCase{"zero speed", 0.0f, 0.3f, 0.3f},
                                           EndCase{"negative speed", -1.0f, 0.3f, 0.3f},
                                           EndCase{"zero time scale", 0.5f, 0.0f, 0.5f},
                                           EndCase{"negative time scale", 1.0f, -2.0f, 0.0f}),
                         [](const auto& testInfo) {
                             // GoogleTest allows only letters, digits and underscores in a
                             // parameter name, so "zero speed" becomes "zero_speed".
                             std::string name = testInfo.param.Name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(CutsceneUITest, StoppingMidwayGivesNormalSpeedBackAndASecondShowIsIgnored) {
    Configure(0.25f, 0.2f, 0.5f);
    ui->InitUI(&MakeLevel(true));
    ui->ShowCutSceneUI();
    Frames(1, 0.25f);
    // The scale is 0.6 by now, after 0.8 from the first step. A second show that took a step of
    // its own would move it away from that value at once.
    ui->ShowCutSceneUI();
    EXPECT_NEAR(Engine::Time::TimeScale(), 0.6f, 1e-5f) << "no second ramp started over the first";

    // Disabling restores the scale immediately, with no frame in between. The following 5 seconds
    // show that the interrupted cut scene does not raise its end event later.
    ui->SetEnabled(false);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    Frames(20, 0.25f);
    EXPECT_TRUE(listener.ScalesAtRaise.empty());
}

} // namespace
} // namespace RampartTests
