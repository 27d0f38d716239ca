/*
 * Passes seconds to the view and compares the text it writes, for normal values, edge values and a
 * format that cannot be applied.
 */
#include "ui/widgets/TimerView.h"

#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Rampart::UI::Widgets::TimerView;

class TimerViewTest : public EngineFixture {
protected:
    TimerViewTest() { view._textField = &text; }

    Engine::SceneObject& object = Engine::SceneObject::Create("Timer");
    TimerView& view = object.AddComponent<TimerView>();
    Engine::Text& text = object.AddComponent<Engine::Text>();
};

TEST_F(TimerViewTest, SecondsReadAsMinutesAndSecondsOrHoursMinutesAndSeconds) {
    const struct {
        // Fractions are cut, not rounded, and negatives count as zero. Hours appear from 3600 on
        // and start again after a day: 90000 s is 25 h and shows "1:0:00". Only the seconds are
        // padded to two digits.
        double Seconds;
        const char* Shown;
    } cases[] = {{75, "1:15"},   {3725, "1:2:05"}, {-5, "0:00"},      {3600, "1:0:00"},
                 {59.9, "0:59"}, {0, "0:00"},      {90000, "1:0:00"}, {86399, "23:59:59"}};
    for (const auto& c : cases) {
        view.UpdateTime(c.Seconds);
        EXPECT_EQ(text.GetText(), c.Shown) << c.Seconds;
    }
}

TEST_F(TimerViewTest, ABrokenFormatIsLoggedAndLeavesTheText) {
    view.UpdateTime(75);
    // The format asks for argument 3, which the view does not supply, so the text stays at the
    // earlier "1:15".
    view._formatWithoutHours = "{0}:{3}";
    Engine::LogCapture log;
    view.UpdateTime(80);
    EXPECT_EQ(text.GetText(), "1:15");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "format cannot be used"));
}

} // namespace
} // namespace RampartTests
