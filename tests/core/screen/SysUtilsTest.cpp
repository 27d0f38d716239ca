/*
 * Checks angle folding, pointer correction and sizes in proportion to a target screen, then the
 * position of one transform relative to another. The pure calculations run without a scene. The
 * proportional sizes take their scale from the canvas of the live Gui instance, so those tests
 * either create a Gui first or expect a logged error and zero.
 */
#include "core/screen/SysUtils.h"

#include "core/screen/Gui.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace Rampart::Core::Screen {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// One turn is taken off, once, when the angle is above 180: 270 becomes -90 and 540 only comes
// down to 180. Angles below -180 are left as they are.
TEST(SysUtilsTest, ClampAngle180FoldsOnlyAnglesAbove180) {
    const float cases[][2] = {{270, -90}, {-270, -270}, {180, 180}, {181, -179}, {540, 180}, {0, 0}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(SysUtils::ClampAngle180(c[0]), c[1]) << c[0];
    }
    Vector3 folded = SysUtils::ClampVector3Angles180({270, -270, 90});
    EXPECT_FLOAT_EQ(folded.x, -90);
    EXPECT_FLOAT_EQ(folded.y, -270);
    EXPECT_FLOAT_EQ(folded.z, 90);
}

// The centre is halved in integers, then subtracted, and the rest is divided by the scale. 1921 /
// 2 is 960, so 961 gives 1. With a scale of 2, (1080 - 540) / 2 is 270 and (0 - 960) / 2 is -480.
TEST(SysUtilsTest, CorrectPositionTakesTheCentreInWholePixels) {
    Vector2 odd = SysUtils::CorrectPosition({540, 961}, 1081, 1921, 1);
    EXPECT_FLOAT_EQ(odd.x, 0);
    EXPECT_FLOAT_EQ(odd.y, 1);
    Vector2 scaled = SysUtils::CorrectPosition({1080, 0}, 1080, 1920, 2);
    EXPECT_FLOAT_EQ(scaled.x, 270);
    EXPECT_FLOAT_EQ(scaled.y, -480);
}

class SysUtilsSceneTest : public RampartTests::EngineFixture {};

TEST_F(SysUtilsSceneTest, ProportionalSizesUseTheGuiCanvasScale) {
    Engine::SceneObject& root = Engine::SceneObject::Create("Interface");
    Engine::Canvas& canvas = root.AddComponent<Engine::Canvas>();
    Gui& gui = root.AddComponent<Gui>();
    gui.Canvas = Engine::Ref<Engine::Canvas>(canvas);
    // The conversions below find the canvas through this instance, so it must be the Gui just
    // added.
    ASSERT_EQ(Gui::Instance().Get(), &gui);

    float scale = canvas.ScaleFactor();
    float expectedWidth = static_cast<float>(Engine::Screen::Width()) / SysUtils::TargetWidth * 100 / scale;
    float expectedHeight =
        static_cast<float>(Engine::Screen::Height()) / SysUtils::TargetHeight * 100 / scale;
    EXPECT_FLOAT_EQ(SysUtils::GetFloatValueProportionatelyTargetScreenWidth(100), expectedWidth);
    EXPECT_FLOAT_EQ(SysUtils::GetFloatValueProportionatelyTargetScreenHeight(100), expectedHeight);

    Engine::Object::Destroy(root);
    Frames(1);
    // The instance must not outlive its object, because the next test relies on starting without
    // one.
    EXPECT_FALSE(Gui::Instance());
}

TEST_F(SysUtilsSceneTest, WithoutAGuiTheConversionsRefuseInsteadOfCrashing) {
    ASSERT_FALSE(Gui::Instance());
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    EXPECT_EQ(SysUtils::GetFloatValueProportionatelyTargetScreenWidth(100), 0.0f);
    Vector2 pointer = SysUtils::GetCorrectMousePosition();
    EXPECT_EQ(pointer.x, 0.0f);
    EXPECT_EQ(pointer.y, 0.0f);
    // Two calls were made without a Gui, and two errors are expected in total.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no live Gui"));
}

TEST_F(SysUtilsSceneTest, RelativePositionIsInTheLocalAxesOfTheFirstTransform) {
    Engine::SceneObject& from = Engine::SceneObject::Create("From");
    Engine::SceneObject& to = Engine::SceneObject::Create("To");
    from.GetTransform().SetPosition({10, 0, 0});
    from.GetTransform().SetRotation(Engine::Quaternion::Euler(0, 0, 90));
    from.GetTransform().SetLocalScale({2, 2, 2});
    // The world offset is (0, 4). Turned back by 90 degrees it is (4, 0), and divided by the scale
    // of 2 it is (2, 0).
    to.GetTransform().SetPosition({10, 4, 0});
    Vector2 relative =
        SysUtils::GetTransformScreenPositionRelateToOther(from.GetTransform(), to.GetTransform());
    // Up in the world is the rotated object's +x; the scale of 2 halves the length.
    EXPECT_NEAR(relative.x, 2, 1e-5f);
    EXPECT_NEAR(relative.y, 0, 1e-5f);
}

} // namespace
} // namespace Rampart::Core::Screen
