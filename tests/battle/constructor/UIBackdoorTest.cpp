/*
 * Drives a full-screen UI element that reports a press and hands it on to whatever lies beneath,
 * using injected pointer events on a screen-space canvas. The backdrop's click listener and the
 * module button's handlers write to one shared list, so comparing that list checks both who heard
 * the press and in which order. Elements are stacked by creation order: the fixture makes the
 * module button first, and backdrops made in a test cover it.
 */
#include "battle/constructor/UIBackdoor.h"

#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPointerEvents.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Constructor::UIBackdoor;
using Engine::Vector2;
using Heard = std::vector<std::string>;

Heard& Presses() {
    static Heard heard;
    return heard;
}

// What lies under the backdrop: a module's button that hears presses and releases.
class PressRecorder : public Engine::Behaviour,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler {
public:
    // The pointer handlers below depend on the pointer event system, so it is put in place before
    // the first tap.
    void Awake() override { Engine::UiPointerEvents::EnsureInstalled(); }
    void OnPointerDown(const Engine::PointerEventData& data) override {
        // The cast drops the fraction, so a press at x = 150 reads "Down at 150" and not "Down at
        // 150.000000".
        Presses().push_back(Name() + ".Down at " + std::to_string(static_cast<int>(data.Position.x)));
    }
    void OnPointerUp(const Engine::PointerEventData&) override { Presses().push_back(Name() + ".Up"); }
};

// A screen-space canvas with a module button at (100..200, 100..200); elements made
// later lie on top.
class UIBackdoorTest : public EngineFixture {
protected:
    UIBackdoorTest() {
        // The list is static and outlives each fixture, so entries of an earlier test have to go
        // first.
        Presses().clear();
        canvas.Refresh();
        MakeElement("Module", canvas.GetSceneObject(), {100, 100}, {100, 100}).AddComponent<PressRecorder>();
    }

    Engine::SceneObject& MakeElement(const std::string& name, Engine::SceneObject& parent, Vector2 corner,
                                     Vector2 size) {
        Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent);
        // With anchors and pivot at the parent's lower-left corner, the position is the element's
        // own lower-left corner: corner (100, 100) and size (100, 100) cover 100 to 200 on both
        // axes.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(corner);
        rect.GetSceneObject().AddComponent<Engine::Image>();
        return rect.GetSceneObject();
    }

    UIBackdoor& MakeBackdrop(const std::string& name) {
        auto& backdoor =
            MakeElement(name, canvas.GetSceneObject(), {0, 0}, {1000, 1000}).AddComponent<UIBackdoor>();
        // The name is captured by value because the listener runs during a later tap, when the
        // argument may be gone.
        backdoor._onClicked.AddPersistentListener([name] { Presses().push_back(name + " clicked"); });
        return backdoor;
    }

    // Press and release come in separate frames, so each is handled on its own.
    void Tap(Vector2 at) {
        runtime.Input().Inject(Engine::InputEvent::PointerPressed(0, at));
        Frames(1, 0.02f);
        runtime.Input().Inject(Engine::InputEvent::PointerReleased(0, at));
        Frames(1, 0.02f);
    }

    // Initialised before the constructor body runs, which already uses the canvas to place the
    // module.
    Engine::Canvas& canvas = Engine::SceneObject::Create("Canvas").AddComponent<Engine::Canvas>();
    Engine::LogCapture log;
};

TEST_F(UIBackdoorTest, APressIsReportedAndPassedToTheElementDirectlyUnderTheBackdrop) {
    UIBackdoor& backdrop = MakeBackdrop("Backdrop");

    Tap({150, 150});

    // A forwarded release would add "Module.Up" as a third entry.
    EXPECT_EQ(Presses(), (Heard{"Backdrop clicked", "Module.Down at 150"}))
        << "the same press, and only the press: the release stays the backdrop's";
    ASSERT_TRUE(backdrop._newTarget);
    EXPECT_EQ(backdrop._newTarget->Name(), "Module");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Passing on click to Module"));
}

TEST_F(UIBackdoorTest, APressWithNothingUnderTheBackdropIsOnlyReported) {
    UIBackdoor& backdrop = MakeBackdrop("Backdrop");

    // The point is inside the 1000 by 1000 backdrop but outside the module, which ends at 200.
    Tap({500, 500});

    EXPECT_EQ(Presses(), (Heard{"Backdrop clicked"}));
    EXPECT_FALSE(backdrop._newTarget);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "Passing on click"));
}

// Each backdrop passes the press down once; none hands it back to itself.
TEST_F(UIBackdoorTest, StackedBackdropsPassThePressDownOnceEach) {
    MakeBackdrop("Lower");
    // Made last, so it is on top and hears the press first.
    MakeBackdrop("Upper");

    Tap({150, 150});

    EXPECT_EQ(Presses(), (Heard{"Upper clicked", "Lower clicked", "Module.Down at 150"}));
}

// A press on an element inside the backdrop reaches the backdrop by going up the
// parents; what lies under the backdrop still gets it, not the backdrop again.
TEST_F(UIBackdoorTest, APressThatCameUpFromInsideTheBackdropGoesUnderIt) {
    UIBackdoor& backdrop = MakeBackdrop("Backdrop");
    // The shade covers 120 to 180 and has no pointer handler of its own, so the tap at 150 hits it
    // first and climbs to its parent, the backdrop.
    MakeElement("Shade", backdrop.GetSceneObject(), {120, 120}, {60, 60});

    Tap({150, 150});

    // A second "Backdrop clicked" would mean that the backdrop had found itself, or its own child,
    // as the element underneath.
    EXPECT_EQ(Presses(), (Heard{"Backdrop clicked", "Module.Down at 150"}));
    EXPECT_EQ(backdrop._newTarget->Name(), "Module");
}

} // namespace
} // namespace RampartTests
