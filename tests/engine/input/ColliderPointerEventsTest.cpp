/*
 * Checks how pointer input reaches objects in the world that have colliders. Each step injects one
 * event and runs one frame, the dispatcher looks for the collider under the pointer, and handlers
 * on the boxes write down what they hear. The collider hit at the press keeps the whole gesture:
 * it hears the later frames and the release even when the pointer has moved off it. The tests also
 * cover a press on empty space, an object destroyed in mid-press and a disabled handler.
 */
#include "engine/input/ColliderPointerEvents.h"

#include "engine/camera/Camera.h"
#include "engine/input/IColliderPointerHandler.h"
#include "engine/input/InputState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using namespace Engine;

// Records callbacks in order of arrival, so one comparison checks which calls came, how many and
// in what sequence.
class PointerJournal : public Behaviour, public IColliderPointerHandler {
public:
    std::vector<std::string> Heard;
    void OnColliderPointerDown() override { Heard.push_back("Down"); }
    void OnColliderPointerHeld() override { Heard.push_back("Held"); }
    void OnColliderPointerUp() override { Heard.push_back("Up"); }
};

// A main camera at the origin looking down +z at two boxes 10 m away, one left of the
// screen's centre and one right of it.
class ColliderPointerEventsTest : public EngineFixture {
protected:
    ColliderPointerEventsTest() {
        SceneObject& cameraObject = SceneObject::Create("Camera");
        cameraObject.SetTag(Camera::MainCameraTag);
        cameraObject.AddComponent<Camera>();
        left = &MakeBox("Left", {-2, 0, 10});
        right = &MakeBox("Right", {2, 0, 10});
        // The dispatcher has to be in place before the first frame with input, otherwise nothing
        // passes the presses on to the boxes.
        ColliderPointerEvents::EnsureInstalled();
    }

    // The collider and the journal sit on the same object, which is how a hit on the box finds its
    // handler. The returned journal belongs to that object and goes when the object is destroyed.
    PointerJournal& MakeBox(const std::string& name, Vector3 position) {
        SceneObject& box = SceneObject::Create(name);
        box.GetTransform().SetPosition(position);
        box.AddComponent<BoxCollider>().SetSize({2, 2, 2});
        return box.AddComponent<PointerJournal>();
    }

    // Projects the target's centre through the main camera, so the tests keep aiming correctly if
    // the view or the picture size changes. It needs a live target and a main camera.
    Vector2 ScreenOf(const PointerJournal& target) {
        Vector3 screen = Camera::Main()->WorldToScreenPoint(target.GetTransform().Position());
        return {screen.x, screen.y};
    }

    // Injects one event and then runs a frame, so that events given in separate calls are handled
    // in separate frames.
    void Frame(InputEvent event) {
        runtime.Input().Inject(event);
        Frames(1, 0.02f);
    }

    PointerJournal* left = nullptr;
    PointerJournal* right = nullptr;
};

using Heard = std::vector<std::string>;

TEST_F(ColliderPointerEventsTest, ThePressedColliderHearsItsPressToTheReleaseWhereverThePointerGoes) {
    Frame(InputEvent::PointerPressed(0, ScreenOf(*left)));
    Frame(InputEvent::PointerMoved(ScreenOf(*right)));
    Frame(InputEvent::PointerMoved({0, 0}));
    Frame(InputEvent::PointerReleased(0, ScreenOf(*right)));
    Frames(2, 0.02f);

    // One entry per frame: the press gives Down, the two moves give Held, and the release gives Up
    // without a further Held. The two idle frames afterwards add nothing.
    EXPECT_EQ(left->Heard, (Heard{"Down", "Held", "Held", "Up"}));
    EXPECT_EQ(right->Heard, Heard{});
}

TEST_F(ColliderPointerEventsTest, APressOverNothingIsHeardByNoOne) {
    // The boxes are 2 wide and centred at x = -2 and x = 2, so they leave the strip from -1 to 1
    // free, and a ray through the centre passes between them.
    Frame(InputEvent::PointerPressed(0, {Screen::Width() * 0.5f, Screen::Height() * 0.5f}));
    // Moving onto a box while the button is down must not start a press on it.
    Frame(InputEvent::PointerMoved(ScreenOf(*left)));
    Frame(InputEvent::PointerReleased(0, ScreenOf(*left)));
    EXPECT_EQ(left->Heard, Heard{});
    EXPECT_FALSE(ColliderPointerEvents::EnsureInstalled()->Pressed());
}

TEST_F(ColliderPointerEventsTest, AnObjectDestroyedDuringItsPressHearsNothingMore) {
    // Taken before the object is destroyed, because ScreenOf reads the target's transform.
    const Vector2 onRight = ScreenOf(*right);
    Frame(InputEvent::PointerPressed(0, onRight));
    Frame(InputEvent::PointerMoved(onRight));
    Object::Destroy(right->GetSceneObject());
    Frames(1, 0.02f);
    Frame(InputEvent::PointerReleased(0, onRight));
    // The journal went with its object, so the test asks the dispatcher instead: after the release
    // it must hold no press, even though its target is gone.
    EXPECT_FALSE(ColliderPointerEvents::EnsureInstalled()->Pressed());
}

TEST_F(ColliderPointerEventsTest, ADisabledHandlerIsSkipped) {
    // Disabled before the press, so the journal must stay empty from Down through to Up.
    left->SetEnabled(false);
    Frame(InputEvent::PointerPressed(0, ScreenOf(*left)));
    Frame(InputEvent::PointerReleased(0, ScreenOf(*left)));
    EXPECT_EQ(left->Heard, Heard{});
}

} // namespace
} // namespace RampartTests
