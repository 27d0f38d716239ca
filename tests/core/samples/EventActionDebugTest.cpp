/*
 * Calls five pointer handlers of the debug component directly and compares the captured log with
 * their names, in call order.
 */
#include "core/samples/EventActionDebug.h"

#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::Core::Samples::EventActionDebug;

class EventActionDebugTest : public EngineFixture {};

TEST_F(EventActionDebugTest, LogsTheNameOfEachPointerEvent) {
    auto& debug = Engine::SceneObject::Create("Debug").AddComponent<EventActionDebug>();
    Engine::PointerEventData data;
    // Begun after the component is added, so that messages from the setup stay out of the list.
    Engine::LogCapture log;
    debug.OnPointerDown(data);
    debug.OnBeginDrag(data);
    debug.OnDrag(data);
    debug.OnEndDrag(data);
    debug.OnPointerUp(data);

    std::vector<std::string> messages;
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.Level, Engine::LogLevel::Info);
        messages.push_back(entry.Message);
    }
    // The whole list is compared, so an extra, missing or reordered message fails the test.
    EXPECT_EQ(messages, (std::vector<std::string>{"OnPointerDown", "OnBeginDrag", "OnDrag", "OnEndDrag",
                                                  "OnPointerUp"}));
}

} // namespace
} // namespace RampartTests
