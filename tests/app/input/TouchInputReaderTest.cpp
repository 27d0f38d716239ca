/*
 * Checks that the touch reader takes two presses close together as a double click and executes the
 * pause command on the second, recording the position of each press. The time between presses is
 * made from frame lengths, so no real waiting is involved. The last test runs the real pause
 * command on its own and listens for its event on the bus.
 */
#include "app/input/TouchInputReader.h"

#include "app/input/PauseResumeCommand.h"
#include "core/events/EventManager.h"
#include "core/events/MainEnumEvent.h"
#include "tests/app/input/InputTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace RampartTests {
namespace {

using Rampart::App::Input::TouchInputReader;

class TouchInputReaderTest : public InputFixture {
protected:
    TouchInputReaderTest() {
        reader.SetPauseResumeCommand(pause);
        // Well past the first double-click window of the scene.
        Frames(1, 1.0f);
    }

    TouchInputReader& reader = Engine::SceneObject::Create("Reader").AddComponent<TouchInputReader>();
    std::shared_ptr<CountingCommand> pause = std::make_shared<CountingCommand>();
};

struct DoubleClickCase {
    float Gap; // seconds from the first press to the second, in two frames
    int Executions;
};

class TouchDoubleClickTest : public TouchInputReaderTest,
                             public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(TouchDoubleClickTest, TwoPressesWithinTheWindowExecuteThePauseCommand) {
    StartTemplateGame();
    Press({10, 20});
    EXPECT_EQ(reader.LastPosition, Engine::Vector2(10, 20));
    EXPECT_EQ(pause->Executions, 0);
    // The release takes 0.1 s of the gap and the second press the rest, so a case needs a gap
    // above 0.1 s.
    Release({10, 20}, 0.1f);
    Press({30, 40}, GetParam().Gap - 0.1f);
    EXPECT_EQ(pause->Executions, GetParam().Executions);
    EXPECT_EQ(reader.LastPosition, Engine::Vector2(30, 40));
}

// A gap of 0.2 s still counts and 0.21 s is too long.
INSTANTIATE_TEST_SUITE_P(Cases, TouchDoubleClickTest,
                         ::testing::Values(DoubleClickCase{0.2f, 1}, DoubleClickCase{0.21f, 0},
                                           DoubleClickCase{0.15f, 1}));

TEST_F(TouchInputReaderTest, IgnoresThePointerUnlessTheTemplateLoopHasStarted) {
    // The presses are 1/16 s apart, well within the window, so only the absent loop keeps the
    // command from running.
    Press({10, 20});
    Release();
    Press({10, 20});
    EXPECT_EQ(pause->Executions, 0);
    EXPECT_EQ(reader.LastPosition, Engine::Vector2::Zero());
}

TEST_F(TouchInputReaderTest, ThePauseCommandAsksTheBusToPause) {
    int pauses = 0;
    auto subscription = Tq::EventManager::EventManager::Add(MainEnumEvent::Pause, [&pauses] { ++pauses; });
    Rampart::App::Input::PauseResumeCommand().Execute();
    EXPECT_EQ(pauses, 1);
    // The listener refers to a local counter, so it must leave the bus before the test returns.
    Tq::EventManager::EventManager::Remove(MainEnumEvent::Pause, subscription);
}

} // namespace
} // namespace RampartTests
