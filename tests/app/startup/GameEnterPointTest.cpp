/*
 * Gives a bare scene object a GameEnterPoint with no GameContext set up, calls Init directly, and
 * checks that it returns and leaves an error in the captured log.
 */
#include "app/startup/GameEnterPoint.h"

#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Rampart::App::Startup::GameEnterPoint;

class GameEnterPointTest : public RampartTests::EngineFixture {};

TEST_F(GameEnterPointTest, WithoutAGameContextTheEntryIsALoggedErrorNotACrash) {
    Engine::LogCapture log;
    auto& entry = Engine::SceneObject::Create("GameEnterPoint").AddComponent<GameEnterPoint>();
    entry.Init();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no GameContext"));
}

} // namespace
