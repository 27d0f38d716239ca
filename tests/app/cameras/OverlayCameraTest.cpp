/*
 * Runs OverlayCamera on an object that has its own camera and checks the stack of the camera
 * tagged as main. The component adds its camera during the first frame, not when it is attached.
 * Adding it again changes nothing, and the main camera does not end up in its own stack.
 */
#include "app/cameras/OverlayCamera.h"

#include "engine/camera/Camera.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Rampart::App::Cameras::OverlayCamera;

class OverlayCameraTest : public EngineFixture {};

TEST_F(OverlayCameraTest, JoinsTheMainStackOnceAtItsFirstFrame) {
    Engine::SceneObject& mainObject = Engine::SceneObject::Create("Main");
    mainObject.SetTag(Engine::Camera::MainCameraTag);
    auto& main = mainObject.AddComponent<Engine::Camera>();
    Engine::SceneObject& overlayObject = Engine::SceneObject::Create("Overlay");
    auto& overlayCamera = overlayObject.AddComponent<Engine::Camera>();
    auto& overlay = overlayObject.AddComponent<OverlayCamera>();
    EXPECT_TRUE(main.Stack().empty());
    Frames(1, 0.1f);
    ASSERT_EQ(main.Stack().size(), 1u);
    EXPECT_EQ(main.Stack()[0].Get(), &overlayCamera);
    // The first frame already stacked this camera, so a call by hand must not add it twice.
    overlay.AddToStack();
    EXPECT_EQ(main.Stack().size(), 1u);
}

TEST_F(OverlayCameraTest, TheMainCameraIsNotStackedOverItself) {
    Engine::SceneObject& mainObject = Engine::SceneObject::Create("Main");
    mainObject.SetTag(Engine::Camera::MainCameraTag);
    auto& main = mainObject.AddComponent<Engine::Camera>();
    mainObject.AddComponent<OverlayCamera>();
    Frames(1, 0.1f);
    EXPECT_TRUE(main.Stack().empty());
}

} // namespace
} // namespace RampartTests
