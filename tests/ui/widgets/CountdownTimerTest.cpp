/*
 * Plays the countdown in fixed quarter-second frames and checks the number shown, the ring's fill
 * and the end callback. The fixture wires a timer to a text and an image; nothing runs until Play,
 * which shows the full time at once.
 */
#include "ui/widgets/CountdownTimer.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace RampartTests {
namespace {

using Rampart::UI::Widgets::CountdownTimer;

class CountdownTimerWidgetTest : public EngineFixture {
protected:
    // The member initialisers below run before this body, so the text and the ring exist when the
    // timer receives them.
    CountdownTimerWidgetTest() {
        timer._text = &text;
        timer._image = &ring;
    }

    Engine::SceneObject& object = Engine::SceneObject::Create("Countdown");
    CountdownTimer& timer = object.AddComponent<CountdownTimer>();
    Engine::Text& text = Engine::SceneObject::Create("Seconds", &object).AddComponent<Engine::Text>();
    Engine::Image& ring = Engine::SceneObject::Create("Ring", &object).AddComponent<Engine::Image>();
};

TEST_F(CountdownTimerWidgetTest, TwoSecondsShowRoundedSecondsWithHalvesToEvenAndEndOnce) {
    int ends = 0;
    timer.Play(2.0f, [&ends] { ++ends; });
    EXPECT_EQ(text.GetText(), "2");
    EXPECT_FLOAT_EQ(ring.FillAmount(), 1.0f);
    // Quarter-second frames: what shows after each, and the share left.
    const struct {
        // After two frames 1.5 s are left and show "2", while 0.5 s shows "0". The fill is not
        // rounded: 1.25 s of 2 s gives 0.625.
        const char* Shown;
        float Fill;
    } frames[] = {{"2", 0.875f}, {"2", 0.75f}, {"1", 0.625f}, {"1", 0.5f},
                  {"1", 0.375f}, {"0", 0.25f}, {"0", 0.125f}, {"0", 0.0f}};
    for (const auto& frame : frames) {
        Frames(1, 0.25f);
        EXPECT_EQ(text.GetText(), frame.Shown) << frame.Fill;
        EXPECT_FLOAT_EQ(ring.FillAmount(), frame.Fill);
    }
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(timer.IsEnd());
    Frames(3, 0.25f);
    EXPECT_EQ(ends, 1);
}

TEST_F(CountdownTimerWidgetTest, BeforePlayTheFrameStepDoesNothingAndACallbackMayPlayAgain) {
    text.SetText("-");
    Frames(2);
    EXPECT_EQ(text.GetText(), "-");
    int ends = 0;
    timer.Play(0.5f, [this, &ends] {
        if (++ends == 1) {
            // Restarts from inside the end callback. The finishing run must not mark the new one
            // as ended, hence IsEnd is false and the text reads "1" right after.
            timer.Play(1.0f, [&ends] { ++ends; });
        }
    });
    Frames(2, 0.25f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timer.IsEnd());
    EXPECT_EQ(text.GetText(), "1");
    Frames(4, 0.25f);
    EXPECT_EQ(ends, 2);
}

} // namespace
} // namespace RampartTests
