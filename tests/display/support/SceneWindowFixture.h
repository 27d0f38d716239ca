#pragma once
// The headless engine plus what a test that draws a scene needs: one hidden window for
// the whole suite (each open costs a round of the window system, and the GL context
// outlives the per-test renderers), a scene renderer made for each test, and the last
// picture read back, with the reads of its pixels that the picture tests share.

#include "engine/camera/Camera.h"
#include "engine/gl/GlFrameReader.h"
#include "engine/gl/GlSceneRenderer.h"
#include "engine/math/Vector2.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace RampartTests {

struct Pixel {
    int R, G, B;
};

// "r,g,b", for a failure message that says what the picture showed instead.
inline std::string Describe(Pixel p) {
    return std::to_string(p.R) + "," + std::to_string(p.G) + "," + std::to_string(p.B);
}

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

    // One frame of a scene that plays on: stepped, drawn and read back into `image`.
    void StepAndDraw() {
        runtime.Step(1.0f / 60.0f);
        renderer->Render(window->Picture(), [](const Engine::Camera&, const Engine::Matrix4x4&) {});
        image = Engine::ReadFramebuffer(window->Picture());
    }

    // The last picture's pixel at a screen point from the lower left; a point off the
    // picture reads its nearest edge, so a check near the border never reads outside.
    Pixel PixelAt(Engine::Vector2 screen) const {
        const int column = std::clamp(static_cast<int>(screen.x), 0, image.Width - 1);
        const int row = std::clamp(image.Height - 1 - static_cast<int>(screen.y), 0, image.Height - 1);
        const uint8_t* p = image.At(column, row);
        return {p[0], p[1], p[2]};
    }

    // The last picture's pixel where `camera` sees the world point.
    Pixel Seen(const Engine::Camera& camera, Engine::Vector3 world) const {
        const Engine::Vector3 screen = camera.WorldToScreenPoint(world);
        return PixelAt({screen.x, screen.y});
    }

    static inline std::unique_ptr<Engine::SdlWindow> window;
    static inline std::string windowError;
    std::unique_ptr<Engine::GlSceneRenderer> renderer;
    Engine::RgbaImage image;
};

} // namespace RampartTests
