/*
 * Checks a calculator that follows a transform's height and turns it into remaining distance and
 * progress towards a goal. The start height is taken when the calculator is built, the goal lies
 * the given distance above it, and the results change only in Update.
 */
#include "core/timers/DistanceCalculator.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace Rampart::Core::Timers {
namespace {

using Engine::SceneObject;

class DistanceCalculatorTest : public RampartTests::EngineFixture {
protected:
    DistanceCalculatorTest() { target.GetTransform().SetPosition({0, 3, 0}); }

    // Shifts x and z as well, so the expected results hold only if height alone counts.
    void SetHeight(float y) { target.GetTransform().SetPosition({4, y, -2}); }

    SceneObject& target = SceneObject::Create("Rocket");
};

TEST_F(DistanceCalculatorTest, ProgressRunsFromTheStartHeightToTheGoal) {
    DistanceCalculator calculator(target.GetTransform(), 10.0f);
    EXPECT_EQ(calculator.CurrentDistance(), 0.0f) << "0 until the first update";
    struct Case {
        float Height;
        float Distance;
        float Progress;
    };
    // Start 3 and distance 10 put the goal at 13: height 8 leaves 13 - 8 = 5 and gives 5 / 10 =
    // 0.5. Heights above 13 or below 3 are held at the ends of the range.
    const Case cases[] = {{3, 10, 0}, {8, 5, 0.5f}, {13, 0, 1}, {20, 0, 1}, {-5, 10, 0}};
    for (const Case& c : cases) {
        SetHeight(c.Height);
        calculator.Update();
        EXPECT_FLOAT_EQ(calculator.CurrentDistance(), c.Distance) << "at height " << c.Height;
        EXPECT_FLOAT_EQ(calculator.ProgressValue(), c.Progress) << "at height " << c.Height;
    }
}

TEST_F(DistanceCalculatorTest, AZeroDistanceHasNoProgress) {
    DistanceCalculator calculator(target.GetTransform(), 0.0f);
    SetHeight(50);
    calculator.Update();
    EXPECT_EQ(calculator.CurrentDistance(), 0.0f);
    EXPECT_EQ(calculator.ProgressValue(), 0.0f);
}

TEST_F(DistanceCalculatorTest, KeepsItsLastResultsOnceTheTargetIsGone) {
    DistanceCalculator calculator(target.GetTransform(), 10.0f);
    SetHeight(8);
    calculator.Update();
    Engine::Object::Destroy(target);
    Frames(1);
    calculator.Update();
    EXPECT_FLOAT_EQ(calculator.CurrentDistance(), 5.0f);
    EXPECT_FLOAT_EQ(calculator.ProgressValue(), 0.5f);
}

} // namespace
} // namespace Rampart::Core::Timers
