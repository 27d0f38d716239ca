/*
 * Places a box in front of a camera and checks where two markers land after a press on it. Clicks
 * go in as pointer events and run through whole frames, while the miss test calls Press directly.
 * A counter flips between 0 and 1 with each press and picks the axis, x first and then z, along
 * which the markers show the box's extent.
 */
#include "core/grid/MeshBoundsTest.h"

#include "engine/camera/Camera.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace Rampart::Core::Grid {
namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

class MeshBoundsTestTest : public RampartTests::EngineFixture {
protected:
    void SetUp() override {
        RampartTests::EngineFixture::SetUp();
        SceneObject& cameraObject = SceneObject::Create("Camera");
        cameraObject.SetTag(Engine::Camera::MainCameraTag);
        camera = &cameraObject.AddComponent<Engine::Camera>();
        // A 2 × 1 × 4 box whose near face is 3 ahead of the camera.
        SceneObject& box = Engine::PrimitiveMeshes::CreatePrimitive(Engine::PrimitiveType::Cube);
        // Centre z 5 and depth 4 give z from 3 to 7; width 2 gives x from -1 to 1. The marker
        // positions in the tests come from these.
        box.GetTransform().SetPosition({0, 0, 5});
        box.GetTransform().SetLocalScale({2, 1, 4});
        box.AddComponent<Engine::BoxCollider>();
        tester = &SceneObject::Create("Tester").AddComponent<MeshBoundsTest>();
        Frames(1, 0.02f);
    }

    // Press and release get a frame each, so the next click is seen as a new press.
    void Click(Vector2 position) {
        runtime.Input().Inject(Engine::InputEvent::PointerPressed(0, position));
        Frames(1, 0.02f);
        runtime.Input().Inject(Engine::InputEvent::PointerReleased(0, position));
        Frames(1, 0.02f);
    }

    static Vector2 Centre() {
        return {static_cast<float>(Engine::Screen::Width()) / 2,
                static_cast<float>(Engine::Screen::Height()) / 2};
    }

    static void ExpectAt(const Engine::Transform* marker, Vector3 expected) {
        ASSERT_NE(marker, nullptr);
        EXPECT_LT(Vector3::Distance(marker->Position(), expected), 1e-3f)
            << marker->Position().x << ", " << marker->Position().y << ", " << marker->Position().z;
    }

    Engine::Camera* camera = nullptr;
    MeshBoundsTest* tester = nullptr;
};

TEST_F(MeshBoundsTestTest, PressesAlternateBetweenTheXAndZExtents) {
    ASSERT_TRUE(tester->Marker1);
    EXPECT_FLOAT_EQ(tester->Marker1->LocalScale().x, MeshBoundsTest::MarkerScale);
    Engine::LogCapture log;

    Click(Centre());
    EXPECT_EQ(tester->ClickCount, 1);
    // The ray through the middle meets the near face at (0, 0, 3); the markers keep that y and z
    // and take the box's ends in x.
    ExpectAt(tester->Marker1.Get(), {-1, 0, 3});
    ExpectAt(tester->Marker2.Get(), {1, 0, 3});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Distance 1: "));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Distance 2: "));

    Click(Centre());
    EXPECT_EQ(tester->ClickCount, 0);
    // On the second press x stays 0 and the markers take the ends in z, 5 - 2 = 3 and 5 + 2 = 7.
    ExpectAt(tester->Marker1.Get(), {0, 0, 3});
    ExpectAt(tester->Marker2.Get(), {0, 0, 7});
}

TEST_F(MeshBoundsTestTest, AMissStillAdvancesTheCounterAndLeavesTheMarkers) {
    Vector3 before = tester->Marker1->Position();
    EXPECT_FALSE(tester->Press(*camera, {0, 0}));
    EXPECT_EQ(tester->ClickCount, 1);
    EXPECT_EQ(tester->Marker1->Position(), before);
    // The next hit is therefore measured across z.
    EXPECT_TRUE(tester->Press(*camera, Centre()));
    EXPECT_EQ(tester->ClickCount, 0);
    ExpectAt(tester->Marker2.Get(), {0, 0, 7});
}

TEST_F(MeshBoundsTestTest, APressWithoutAMainCameraIsRefused) {
    // From here on the fixture's camera pointer refers to a destroyed object and must not be used.
    Engine::Object::Destroy(camera->GetSceneObject());
    Frames(1, 0.02f);
    // Keeps the broken contract from aborting the process, so its error can be read from the log.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    Click(Centre());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no main camera"));
    // The counter moves even for a refused press, from 0 to 1.
    EXPECT_EQ(tester->ClickCount, 1);
}

} // namespace
} // namespace Rampart::Core::Grid
