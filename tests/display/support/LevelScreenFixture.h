#pragma once
// A level with the interface scene over it, on the real window, played through the
// pointer as a player plays it: the pictures hold the screen canvases too, and taps and
// drags go in through the same input path as the mouse's. Derived fixtures call
// OpenLevelScreen from their SetUp, after whatever must stand before the scenes are
// built (saved records, currency counts, the clock), and return when it failed.

#include "engine/gl/GlFrameReader.h"
#include "engine/gl/GlUiRenderer.h"
#include "engine/input/InputState.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/display/support/FirstLevelSceneFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace RampartTests {

class LevelScreenFixture : public FirstLevelSceneFixture {
protected:
    void TearDown() override {
        ui.reset();
        FirstLevelSceneFixture::TearDown();
    }

    // The interface scene, then the level's scenes; a fresh player's tower.
    void OpenLevelScreen(int completedLevels = 1) {
        OpenScenes({.WithInterface = true, .CompletedLevels = completedLevels});
        if (HasFatalFailure()) {
            return;
        }
        ui = std::make_unique<Engine::GlUiRenderer>();
        ASSERT_TRUE(ui->IsValid());
    }

    // The scene, then the screen canvases over it.
    void Draw() override {
        renderer->Render(window->Picture(), [](const Engine::Camera&, const Engine::Matrix4x4&) {});
        if (ui) {
            ui->RenderScreenCanvases(window->Picture());
        }
        image = Engine::ReadFramebuffer(window->Picture());
    }

    // An element's rect on the screen, in picture pixels from the lower left.
    static void Corners(const Engine::SceneObject& element, Engine::Vector3 (&corners)[4]) {
        element.GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
    }
    // The point at the fractions (x, y) of an element's rect on the screen.
    static Engine::Vector2 Within(const Engine::SceneObject& element, Engine::Vector2 at) {
        Engine::Vector3 corners[4];
        Corners(element, corners);
        return {corners[0].x + (corners[2].x - corners[0].x) * at.x,
                corners[0].y + (corners[2].y - corners[0].y) * at.y};
    }
    static Engine::Vector2 Centre(const Engine::Component& element) {
        return Within(element.GetSceneObject(), {0.5f, 0.5f});
    }

    void Tap(Engine::Vector2 at) {
        runtime.Input().Inject(Engine::InputEvent::PointerMoved(at));
        runtime.Input().Inject(Engine::InputEvent::PointerPressed(0, at));
        Steps(1);
        runtime.Input().Inject(Engine::InputEvent::PointerReleased(0, at));
        Steps(2);
    }

    // Presses at `from`, moves to `to` over `frames` frames and lets go there.
    void DragPointer(Engine::Vector2 from, Engine::Vector2 to, int frames) {
        runtime.Input().Inject(Engine::InputEvent::PointerMoved(from));
        runtime.Input().Inject(Engine::InputEvent::PointerPressed(0, from));
        Steps(1);
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            runtime.Input().Inject(Engine::InputEvent::PointerMoved(from + (to - from) * t));
            Steps(1);
        }
        Steps(10);
        runtime.Input().Inject(Engine::InputEvent::PointerReleased(0, to));
        Steps(3);
    }

    std::unique_ptr<Engine::GlUiRenderer> ui;
};

} // namespace RampartTests
