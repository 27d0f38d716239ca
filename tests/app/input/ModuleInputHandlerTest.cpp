/*
 * Presses on a box in front of the camera and checks whether the handler makes a click or a drag
 * of it. The time the press lasts decides: a release up to the threshold raises the click event
 * with the tower part, and passing it starts a drag and rules the click out. Further tests close
 * each gate in turn: the handler's own activity, the click switch, the drag object's activity and
 * interface elements under the pointer.
 */
#include "app/input/ModuleInputHandler.h"

#include "battle/tower/TowerPart.h"
#include "battle/tower/TowerPartGameEvent.h"
#include "combat/drag/DragObject.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/input/InputTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::Input::ModuleInputHandler;
using Rampart::Battle::Tower::TowerPart;
using Rampart::Battle::Tower::TowerPartGameEvent;
using Rampart::Combat::Drag::DragObject;

// A module 10 m in front of the main camera, with a drag threshold of two frames.
class ModuleInputHandlerTest : public InputFixture {
protected:
    ModuleInputHandlerTest() {
        Engine::SceneObject& cameraObject = Engine::SceneObject::Create("Camera");
        cameraObject.SetTag(Engine::Camera::MainCameraTag);
        cameraObject.AddComponent<Engine::Camera>();

        // Inside this scope the handler wakes only after its fields are set, as a scene builder
        // would do it.
        Engine::Runtime::ConstructionScope scope(scene);
        Engine::SceneObject& module = Engine::SceneObject::Create("Module");
        module.GetTransform().SetPosition({0, 0, 10});
        module.AddComponent<Engine::BoxCollider>().SetSize({2, 2, 2});
        part = &module.AddComponent<TowerPart>();
        drag = &module.AddComponent<DragObject>();
        drag->SetActive(true);
        drag->OnDragStarted.Subscribe([this] { ++dragStarts; });
        handler = &module.AddComponent<ModuleInputHandler>();
        // Two frames are 1/16 s, a binary fraction, so a test can land exactly on the threshold.
        handler->_holdTimeThreshold = 2 * FrameDelta;
        handler->_dragObject = drag;
        handler->_towerPartClickEvent = clicks;
        handler->_canClicked = true;
        clicks->AddListener([this](Engine::Ref<TowerPart> clicked) { clicked_.push_back(clicked); });
    }

    // Projects the box's centre through the main camera, so the press hits the module whatever the
    // screen size.
    Engine::Vector2 OnModule() const {
        Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint({0, 0, 10});
        return {screen.x, screen.y};
    }

    // Presses on the module, keeps it pressed for `heldFrames` more frames, releases.
    void PressFor(int heldFrames) {
        Press(OnModule());
        Frames(heldFrames, FrameDelta);
        Release(OnModule());
    }

    TowerPart* part = nullptr;
    DragObject* drag = nullptr;
    ModuleInputHandler* handler = nullptr;
    std::shared_ptr<TowerPartGameEvent> clicks = std::make_shared<TowerPartGameEvent>();
    std::vector<Engine::Ref<TowerPart>> clicked_;
    int dragStarts = 0;
};

TEST_F(ModuleInputHandlerTest, AShortPressIsATapThatRaisesTheClickWithThePart) {
    PressFor(1);
    ASSERT_EQ(clicked_.size(), 1u);
    EXPECT_EQ(clicked_[0].Get(), part);
    EXPECT_EQ(dragStarts, 0);
}

TEST_F(ModuleInputHandlerTest, ADragStartsOnceWhenThePressTimePassesTheThresholdAndRaisesNoClick) {
    Press(OnModule());
    // The press frame itself counts no time: two more frames give 1/16 s, equal to the threshold,
    // and the third gives 3/32 s and passes it.
    Frames(2, FrameDelta);
    EXPECT_EQ(dragStarts, 0) << "two frames reach the threshold but do not pass it";
    Frames(1, FrameDelta);
    EXPECT_EQ(dragStarts, 1);
    EXPECT_TRUE(drag->IsDrag());
    // Holding on must not start a second drag, and the release ends the first.
    Frames(5, FrameDelta);
    Release(OnModule());
    EXPECT_EQ(dragStarts, 1);
    EXPECT_FALSE(drag->IsDrag());
    EXPECT_TRUE(clicked_.empty());
}

TEST_F(ModuleInputHandlerTest, ALockedPartNeitherDragsNorClicks) {
    handler->SetActive(false);
    // One held frame would be a click and six would be a drag, so the pair covers both outcomes.
    PressFor(1);
    PressFor(6);
    EXPECT_TRUE(clicked_.empty());
    EXPECT_EQ(dragStarts, 0);
}

// The handler itself stays active here; each outcome is blocked by its own switch.
TEST_F(ModuleInputHandlerTest, ClicksNeedTheSwitchAndDragsNeedAnActiveDragObject) {
    handler->_canClicked = false;
    drag->SetActive(false);
    PressFor(1);
    PressFor(6);
    EXPECT_TRUE(clicked_.empty());
    EXPECT_EQ(dragStarts, 0);
}

TEST_F(ModuleInputHandlerTest, APressThatStartsOverTheInterfaceIsIgnoredWhole) {
    Engine::Canvas& canvas = Engine::SceneObject::Create("Canvas").AddComponent<Engine::Canvas>();
    canvas.Refresh();
    Engine::RectTransform& rect = Engine::RectTransform::Create("Button", &canvas.GetSceneObject());
    // Anchors from corner to corner with no size delta stretch the button over the whole canvas,
    // so it covers the module.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.GetSceneObject().AddComponent<Engine::Image>();
    rect.GetSceneObject().AddComponent<Engine::Button>();

    PressFor(1);
    // Even a press long enough for a drag stays ignored, because it began over the button.
    PressFor(6);
    EXPECT_TRUE(clicked_.empty());
    EXPECT_EQ(dragStarts, 0);
}

} // namespace
} // namespace RampartTests
