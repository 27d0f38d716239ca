/*
 * Checks two separate decisions of the swipe reader. With the template loop started, each frame
 * compares the pointer with its last position: a short step executes the pause command, a longer
 * one does not, and the release executes the stop command. The choice of whether a movement turns
 * anything is tested by direct calls, with the control scheme set in the configuration.
 */
#include "app/input/SwipeInputReader.h"

#include "tests/app/input/InputTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace RampartTests {
namespace {

using Rampart::App::Input::ControlType;
using Rampart::App::Input::SwipeInputReader;

class SwipeInputReaderTest : public InputFixture {
protected:
    SwipeInputReaderTest() {
        reader.SetPauseResumeCommand(pause);
        reader.StopRotateCommand = stop;
        // In pixels between two frames; steps within it count as standing still.
        reader._tapMaxDistance = 5.0f;
        Frames(1, 1.0f);
    }

    SwipeInputReader& reader = Engine::SceneObject::Create("Reader").AddComponent<SwipeInputReader>();
    std::shared_ptr<CountingCommand> pause = std::make_shared<CountingCommand>();
    std::shared_ptr<CountingCommand> stop = std::make_shared<CountingCommand>();
};

TEST_F(SwipeInputReaderTest, EveryStillFrameOfAHeldPointerPausesAndTheReleaseStopsTheTurn) {
    StartTemplateGame();
    Press({100, 100});
    EXPECT_EQ(pause->Executions, 1) << "the press frame is a still frame too";
    Frames(2, FrameDelta);
    EXPECT_EQ(pause->Executions, 3);
    // A step of 80 pixels is no still frame, but it becomes the position that the next step is
    // measured from.
    Move({100, 180});
    EXPECT_EQ(pause->Executions, 3);
    EXPECT_EQ(reader.LastPosition, Engine::Vector2(100, 180));
    // From (100, 180) this is (3, 3), about 4.2 pixels and under the limit of 5, so it pauses
    // again.
    Move({103, 183});
    EXPECT_EQ(pause->Executions, 4);
    EXPECT_EQ(stop->Executions, 0);
    Release({103, 183});
    EXPECT_EQ(pause->Executions, 4);
    EXPECT_EQ(stop->Executions, 1);
}

struct RotateCase {
    ControlType Type;
    float X;
    float Y;
    bool Rotates;
};

class SwipeRotateTest : public SwipeInputReaderTest, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(SwipeRotateTest, TurnsOnlyAlongTheSchemesAxis) {
    config.Type = GetParam().Type;
    EXPECT_EQ(reader.IsNeedToRotate(GetParam().X, GetParam().Y), GetParam().Rotates);
}

// The movement along the scheme's axis must be the larger one, whatever its sign: -5 against 2
// turns. Equal sizes, as in (3, -3), do not, and neither do the schemes without a swipe axis.
INSTANTIATE_TEST_SUITE_P(Cases, SwipeRotateTest,
                         ::testing::Values(RotateCase{ControlType::LeftRigthSwipe, -5, 2, true},
                                           RotateCase{ControlType::LeftRigthSwipe, 2, 5, false},
                                           RotateCase{ControlType::LeftRigthSwipe, 3, -3, false},
                                           RotateCase{ControlType::UpDownSwipe, 2, -5, true},
                                           RotateCase{ControlType::UpDownSwipe, 5, 2, false},
                                           RotateCase{ControlType::Taps, 5, 0, false},
                                           RotateCase{ControlType::SwipeTorsion, 0, 5, false}));

} // namespace
} // namespace RampartTests
