/*
 * Drives a selector with injected pointer events and real engine frames, then reads the outcome
 * from the captured log and from the selector's isUIOverride flag. The fixture stands one module
 * box and the selector, and each test adds the camera and whatever else it needs. Press and
 * Release each queue an event and run one frame, so a test must release before it can press anew.
 */
#include "battle/constructor/ModuleSelectorHandler.h"

#include "engine/camera/Camera.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Constructor::ModuleSelectorHandler;
using Engine::Vector2;
using Engine::Vector3;

constexpr int ModuleLayer = 9;

// A module straight ahead of the camera, in the middle of the picture, and a selector
// that hits the module layer only.
class ModuleSelectorHandlerTest : public EngineFixture {
protected:
    ModuleSelectorHandlerTest() {
        // The mask holds one bit per layer: 1 << 9 is 512, so a box on layer 0, whose bit is 1,
        // lies outside it.
        selector._layerMask = 1 << ModuleLayer;
        MakeBox("Module", ModuleLayer, {0.0f, 0.0f, 0.0f});
    }

    static void MakeCamera() {
        Engine::SceneObject& eye = Engine::SceneObject::Create("Eye");
        eye.SetTag(Engine::Camera::MainCameraTag);
        eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        eye.AddComponent<Engine::Camera>();
    }

    static void MakeBox(const std::string& name, int layer, Vector3 position) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        object.AddComponent<Engine::BoxCollider>();
    }

    static Vector2 Centre() {
        return {static_cast<float>(Engine::Screen::Width()) * 0.5f,
                static_cast<float>(Engine::Screen::Height()) * 0.5f};
    }

    void Press(Vector2 at) {
        runtime.Input().Inject(Engine::InputEvent::PointerPressed(0, at));
        Frames(1, 0.02f);
    }
    void Release(Vector2 at) {
        runtime.Input().Inject(Engine::InputEvent::PointerReleased(0, at));
        Frames(1, 0.02f);
    }

    int HitLines() const {
        int lines = 0;
        for (const auto& entry : log.Entries()) {
            // rfind with start position 0 can match only at the very beginning, so a message with
            // "Hit: " further in is not counted.
            lines += entry.Message.rfind("Hit: ", 0) == 0 ? 1 : 0;
        }
        return lines;
    }

    // Made before the constructor body runs, which already sets its mask.
    ModuleSelectorHandler& selector =
        Engine::SceneObject::Create("Selector").AddComponent<ModuleSelectorHandler>();
    Engine::LogCapture log;
};

TEST_F(ModuleSelectorHandlerTest, APressLogsWhatItHitsOnTheLayersOfTheMaskOnly) {
    MakeCamera();
    // The wall at z -5 stands between the eye at -10 and the module at 0, so a cast that ignored
    // the mask would meet it first.
    MakeBox("Wall", 0, {0.0f, 0.0f, -5.0f});

    Press(Centre());

    EXPECT_EQ(HitLines(), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Hit: Module"));
}

TEST_F(ModuleSelectorHandlerTest, OnlyTheFrameThePointerWentDownCasts) {
    MakeCamera();

    Press(Centre());
    // The pointer is still down through these three frames; a cast on any of them would raise the
    // count above 1.
    Frames(3, 0.02f);
    Release(Centre());
    Press({1.0f, 1.0f});

    EXPECT_EQ(HitLines(), 1) << "held frames cast nothing, and a press beside the module hits nothing";
}

// Without a camera the press casts nothing; the camera is looked for again at the
// next press.
TEST_F(ModuleSelectorHandlerTest, WithoutACameraNothingIsCastUntilOneIsThere) {
    Press(Centre());
    // Without this release the pointer would stay down and the second press would not be a new
    // one.
    Release(Centre());
    EXPECT_EQ(HitLines(), 0);

    MakeCamera();
    Press(Centre());
    EXPECT_EQ(HitLines(), 1);
}

TEST_F(ModuleSelectorHandlerTest, APressNotesWhetherThePointerIsOverTheInterface) {
    MakeCamera();
    auto& canvas = Engine::SceneObject::Create("Canvas").AddComponent<Engine::Canvas>();
    canvas.Refresh();
    Engine::RectTransform& panel = Engine::RectTransform::Create("Panel", &canvas.GetSceneObject());
    panel.SetAnchors({0, 0}, {0, 0});
    panel.SetPivot({0, 0});
    // With anchors and pivot at zero the panel spans 0 to 100 on both axes, so (50, 50) falls
    // inside it.
    panel.SetSizeDelta({100, 100});
    panel.GetSceneObject().AddComponent<Engine::Image>();

    Press({50.0f, 50.0f});
    EXPECT_TRUE(selector.isUIOverride);
    Release({50.0f, 50.0f});
    Press(Centre());
    EXPECT_FALSE(selector.isUIOverride);
}

} // namespace
} // namespace RampartTests
