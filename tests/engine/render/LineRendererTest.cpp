/*
 * Checks a three-point line's bounds in world and object space, and that bad writes are refused
 * with a logged error while the line keeps its earlier values.
 */
#include "engine/render/LineRenderer.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "tests/engine/math/MathExpectations.h"
#include "tests/support/EngineFixture.h"

#include <array>

namespace RampartTests {
namespace {

using Engine::LineRenderer;
using Engine::SceneObject;
using Engine::Vector3;

class LineRendererTest : public EngineFixture {
protected:
    LineRenderer& MakeLine() {
        SceneObject& object = SceneObject::Create("Aim");
        object.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
        auto& line = object.AddComponent<LineRenderer>();
        const std::array<Vector3, 3> points = {Vector3(0, 0, 0), Vector3(2, 1, 0), Vector3(4, 0, -3)};
        line.SetPositions(points);
        line.SetWidths(0.4f, 0.2f);
        return line;
    }
};

TEST_F(LineRendererTest, BoundsHoldEveryPointGrownByHalfTheWiderWidthInTheLinesSpace) {
    LineRenderer& line = MakeLine();
    Engine::Bounds world = line.Bounds();
    // Half of the wider width, 0.4 / 2 = 0.2, is added on every side: the points' lowest corner
    // (0, 0, -3) becomes (-0.2, -0.2, -3.2).
    EXPECT_TRUE(Near(world.Min(), {-0.2f, -0.2f, -3.2f}));
    EXPECT_TRUE(Near(world.Max(), {4.2f, 1.2f, 0.2f}));

    // In the object's space the points follow its position.
    line.SetUseWorldSpace(false);
    EXPECT_TRUE(Near(line.WorldPosition(2), {14.0f, 0.0f, -3.0f}));
    EXPECT_TRUE(Near(line.Bounds().Min(), {9.8f, -0.2f, -3.2f}));

    // Without points there is nothing to enclose, so the bounds shrink to zero size at the
    // object's position.
    line.SetPositionCount(0);
    EXPECT_EQ(line.Bounds().Size(), Vector3::Zero());
    EXPECT_TRUE(Near(line.Bounds().Center, {10.0f, 0.0f, 0.0f}));
}

TEST_F(LineRendererTest, OutOfRangePointsAndNegativeWidthsAreRefused) {
    LineRenderer& line = MakeLine();
    // While this lives, a broken contract is logged instead of aborting the test run.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    line.SetPosition(3, {9, 9, 9});
    line.SetPosition(-1, {9, 9, 9});
    line.SetWidths(-1.0f, 0.5f);
    // One error per refused call: index 3 is one past the last point, -1 is below the first, and a
    // width is negative.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3);
    EXPECT_EQ(line.PositionCount(), 3);
    EXPECT_FLOAT_EQ(line.StartWidth(), 0.4f);
    line.SetPosition(2, {9, 9, 9});
    EXPECT_EQ(line.Positions()[2], Vector3(9, 9, 9));
}

} // namespace
} // namespace RampartTests
