#include "engine/tweens/TweenValues.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

struct PunchPoint {
    int Vibrato;
    float Elasticity;
    float T;
    float Expected;
};

TEST(TweenValuesTest, APunchSwingsOutThenBackAndForthSmallerEachTime) {
    const PunchPoint points[] = {
        {0, 1.0f, 0.5f, 1.0f}, // one swing out and back
        {0, 1.0f, 1.0f, 0.0f},
        {2, 0.5f, 1.0f / 6.0f, 1.0f},  // three half-swings: out, back, out
        {2, 0.5f, 0.5f, -1.0f / 3.0f}, // back: 0.5 × (1 - 1/3), the other way
        {2, 0.5f, 5.0f / 6.0f, 1.0f / 6.0f},
        {2, 0.0f, 0.5f, 0.0f},        // no elasticity: no swings back
        {2, 0.5f, 1.0f / 3.0f, 0.0f}, // between swings it passes the start
        {3, 1.0f, 0.0f, 0.0f},
        {3, 1.0f, 1.0f, 0.0f},
    };
    for (const PunchPoint& point : points) {
        SCOPED_TRACE(testing::Message() << point.Vibrato << " " << point.Elasticity << " " << point.T);
        EXPECT_NEAR(Engine::PunchOffset(point.T, point.Vibrato, point.Elasticity), point.Expected, 1e-5f);
    }
}

} // namespace
} // namespace RampartTests
