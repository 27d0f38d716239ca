/*
 * Feeds point values to a health bar and reads back its x scale and whether the bar and its
 * background are shown. The scale is the full length times points over maximum, so with a length
 * of 2 and a maximum of 100, 50 points give 1.0.
 */
#include "ui/widgets/Progressbar.h"

#include "engine/objects/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Rampart::UI::Widgets::Progressbar;

// A health bar whose full length is an x scale of 2.
class ProgressbarTest : public EngineFixture {
protected:
    ProgressbarTest() {
        progress.bar = &bar;
        progress.barBg = &background;
        bar.GetTransform().SetLocalScale({2.0f, 0.5f, 1.0f});
        // The scale of 2 is set before this first frame, and the lengths expected below are
        // measured against it.
        Frames(1);
    }

    float BarX() const { return bar.GetTransform().LocalScale().x; }

    Engine::SceneObject& object = Engine::SceneObject::Create("Health");
    Progressbar& progress = object.AddComponent<Progressbar>();
    Engine::SceneObject& bar = Engine::SceneObject::Create("Bar", &object);
    Engine::SceneObject& background = Engine::SceneObject::Create("Background", &object);
};

TEST_F(ProgressbarTest, PointsScaleTheBarAndNothingLeftHidesBarAndBackground) {
    const struct {
        float Points;
        bool BarShown;
        bool BackgroundShown;
        // With no points left x is 0.2, a tenth of the full length, not zero.
        float X;
    } cases[] = {{50, true, true, 1.0f},
                 {100, true, true, 2.0f},
                 {0, false, false, 0.2f},
                 {-1, false, false, 0.2f},
                 {25, true, true, 0.5f}};
    // A current value of -1 means full, so curPoints becomes 100.
    progress.SetupProgressbar(100, -1);
    EXPECT_FLOAT_EQ(progress.curPoints, 100);
    for (const auto& c : cases) {
        progress.UpdateProgressbar(c.Points);
        EXPECT_EQ(bar.ActiveSelf(), c.BarShown) << c.Points;
        EXPECT_EQ(background.ActiveSelf(), c.BackgroundShown) << c.Points;
        EXPECT_FLOAT_EQ(BarX(), c.X) << c.Points;
        EXPECT_FLOAT_EQ(bar.GetTransform().LocalScale().y, 0.5f);
    }
}

TEST_F(ProgressbarTest, TheSameMaximumAgainIsIgnoredEvenWithAnotherValue) {
    progress.SetupProgressbar(100, 80);
    EXPECT_FLOAT_EQ(BarX(), 1.6f);
    progress.SetupProgressbar(100, 10);
    EXPECT_FLOAT_EQ(progress.curPoints, 80);
    EXPECT_FLOAT_EQ(BarX(), 1.6f);
    // A new maximum is accepted: 10 / 200 * 2 = 0.1. A bar that is shown may thus be shorter than
    // the 0.2 of a hidden one.
    progress.SetupProgressbar(200, 10);
    EXPECT_FLOAT_EQ(BarX(), 0.1f);
}

} // namespace
} // namespace RampartTests
