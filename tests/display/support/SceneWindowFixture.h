#pragma once
// The headless engine plus what a test that draws a scene needs: one hidden window for
// the whole suite (each open costs a round of the window system, and the GL context
// outlives the per-test renderers), a scene renderer made for each test, and the last
// picture read back.

#include "engine/gl/GlSceneRenderer.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace RampartTests {

struct Pixel {
    int R, G, B;
};

class SceneWindowFixture : public EngineFixture {
protected:
    static void SetUpTestSuite() {
        // Under Xvfb, SDL now and then finds no display right after another window
        // closed; a second try gets it.
        for (int attempt = 0; attempt < 3 && !window; ++attempt) {
            Engine::WindowFailure failure{};
            window = Engine::SdlWindow::TryOpen(Engine::WindowSettings{.Title = "scene", .Hidden = true},
                                                failure, windowError);
        }
    }

    static void TearDownTestSuite() {
        window.reset();
        Engine::Screen::SetSize(Engine::Screen::ReferenceWidth, Engine::Screen::ReferenceHeight);
    }

    // Derived fixtures call this first and return when it failed.
    void SetUp() override {
        ASSERT_TRUE(window) << "no window: " << windowError;
        window->PumpEvents(runtime);
        renderer = std::make_unique<Engine::GlSceneRenderer>();
        ASSERT_TRUE(renderer->IsValid());
    }

    void TearDown() override { renderer.reset(); }

    static inline std::unique_ptr<Engine::SdlWindow> window;
    static inline std::string windowError;
    std::unique_ptr<Engine::GlSceneRenderer> renderer;
    Engine::RgbaImage image;
};

} // namespace RampartTests
