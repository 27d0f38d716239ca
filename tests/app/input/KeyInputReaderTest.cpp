#include "app/input/KeyInputReader.h"

#include "tests/app/input/InputTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace RampartTests {
namespace {

using Engine::InputEvent;
using Engine::KeyCode;
using Rampart::App::Input::KeyInputReader;

class KeyInputReaderTest : public InputFixture {
protected:
    KeyInputReaderTest() {
        reader.SetStartGameCommand(start);
        reader.SetPauseResumeCommand(pause);
        reader.StopRotateCommand = stop;
        // Lets the reader start with its default keys before a test injects any.
        Frames(1, FrameDelta);
    }

    // Press and release take a frame each, so two taps in a row are seen as two separate presses.
    void Tap(KeyCode key) {
        Frame({InputEvent::KeyPressed(key)});
        Frame({InputEvent::KeyReleased(key)});
    }

    KeyInputReader& reader = Engine::SceneObject::Create("Keys").AddComponent<KeyInputReader>();
    std::shared_ptr<CountingCommand> start = std::make_shared<CountingCommand>();
    std::shared_ptr<CountingCommand> pause = std::make_shared<CountingCommand>();
    std::shared_ptr<CountingCommand> stop = std::make_shared<CountingCommand>();
};

TEST_F(KeyInputReaderTest, EachKeyExecutesItsCommandOncePerPress) {
    Tap(KeyCode::Return);
    Tap(KeyCode::Space);
    Tap(KeyCode::Space);
    // The second press of Return stays down for three more frames, and the count must stop at 2.
    Frame({InputEvent::KeyPressed(KeyCode::Return)});
    Frames(3, FrameDelta);
    EXPECT_EQ(start->Executions, 2) << "holding is no new press";
    EXPECT_EQ(pause->Executions, 2);
}

// No command is set for these keys, and releasing an arrow must not execute the stop command
// either.
TEST_F(KeyInputReaderTest, QuickLandAndTheArrowsWithoutCommandsDoNothing) {
    for (KeyCode key : {KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow}) {
        Tap(key);
    }
    EXPECT_EQ(start->Executions + pause->Executions + stop->Executions, 0);
}

TEST_F(KeyInputReaderTest, RebindsKeysSetBeforeStartAndSeesCommandsHandedOverLater) {
    auto& other = Engine::SceneObject::Create("Other").AddComponent<KeyInputReader>();
    // The key has to change before the frame below, in which this reader starts.
    other._pauseResumeKey = KeyCode::P;
    Frames(1, FrameDelta);
    auto late = std::make_shared<CountingCommand>();
    other.SetPauseResumeCommand(late);
    // Space no longer reaches this reader, so only P counts and the total is 1, not 2.
    Tap(KeyCode::Space);
    Tap(KeyCode::P);
    EXPECT_EQ(late->Executions, 1);
}

} // namespace
} // namespace RampartTests
