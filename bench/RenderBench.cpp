// Renderer benchmarks: the frame time of the OpenGL backend for a world of 200 meshes
// and for a full-screen interface of 100 elements, each reported as a ratio to an
// empty frame measured the same way in the same process. Absolute numbers mean little
// here: under Xvfb the driver is Mesa's software renderer, whose speed is the CPU's.
//
// Needs a display (the bench script starts Xvfb when there is none); without one the
// benchmarks skip with a message. Each frame ends with a one-pixel read-back, which
// waits for the driver to finish drawing, so the time is the frame's whole cost.

#include "engine/camera/Camera.h"
#include "engine/gl/FrameRenderer.h"
#include "engine/gl/GlFrameReader.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace Rampart::Bench {
namespace {

constexpr float RenderDelta = 1.0f / 60.0f;

// A hidden window, a runtime with one empty scene and the frame renderer.
struct RenderRig {
    std::unique_ptr<Engine::SdlWindow> Window;
    std::unique_ptr<Engine::Runtime> Runtime;
    std::unique_ptr<Engine::FrameRenderer> Renderer;
    std::string Error;

    RenderRig() {
        Engine::WindowFailure failure{};
        Window = Engine::SdlWindow::TryOpen(
            Engine::WindowSettings{.Title = "bench", .Width = 540, .Height = 960, .Hidden = true}, failure,
            Error);
        if (!Window) {
            return;
        }
        Runtime = std::make_unique<Engine::Runtime>();
        Runtime->Scenes().RegisterScene("Bench", 0, [](Engine::Scene&) {});
        Runtime->Scenes().LoadSceneNow("Bench");
        Renderer = std::make_unique<Engine::FrameRenderer>();
        Engine::SceneObject& eye = Engine::SceneObject::Create("Eye");
        eye.SetTag(Engine::Camera::MainCameraTag);
        eye.AddComponent<Engine::Camera>().SetClearFlags(Engine::CameraClearFlags::SolidColor);
        eye.GetTransform().SetPosition({0.0f, 0.0f, -20.0f});
    }

    ~RenderRig() {
        Renderer.reset();
        if (Runtime) {
            Runtime->Shutdown();
        }
    }

    // One frame stepped, drawn and waited for; the seconds it took.
    double Frame() {
        auto start = std::chrono::steady_clock::now();
        Window->PumpEvents(*Runtime);
        Runtime->Step(RenderDelta);
        Renderer->Draw(Window->DrawableWidth(), Window->DrawableHeight(), Window->Picture());
        Engine::PictureRect pixel = Window->Picture();
        pixel.Width = 1;
        pixel.Height = 1;
        benchmark::DoNotOptimize(Engine::ReadFramebuffer(pixel));
        Window->SwapBuffers();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // The mean of `frames` frames after a few warm-up ones (uploads, first layouts).
    double MeanFrame(int frames) {
        for (int i = 0; i < 5; ++i) {
            Frame();
        }
        double total = 0.0;
        for (int i = 0; i < frames; ++i) {
            total += Frame();
        }
        return total / frames;
    }

    void AddMeshes(int count) {
        auto material = std::make_shared<Engine::Material>("Bench", Engine::Color(0.8f, 0.4f, 0.2f, 1.0f));
        for (int i = 0; i < count; ++i) {
            Engine::SceneObject& box = Engine::PrimitiveMeshes::CreatePrimitive(
                i % 2 == 0 ? Engine::PrimitiveType::Cube : Engine::PrimitiveType::Sphere);
            box.GetTransform().SetPosition(
                {static_cast<float>(i % 20) - 9.5f, static_cast<float>(i / 20) * 1.5f - 7.0f, 0.0f});
            box.GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
        }
    }

    // A screen-space canvas of `count` elements: a grid of images with a label on
    // every fifth.
    void AddInterface(int count) {
        Engine::RectTransform& root = Engine::RectTransform::Create("Canvas");
        root.GetSceneObject().AddComponent<Engine::Canvas>();
        for (int i = 0; i < count; ++i) {
            Engine::RectTransform& element = Engine::RectTransform::Create("Element", &root.GetSceneObject());
            element.SetSizeDelta({100.0f, 100.0f});
            element.SetAnchoredPosition(
                {static_cast<float>(i % 10) * 108.0f - 486.0f, static_cast<float>(i / 10) * 190.0f - 855.0f});
            if (i % 5 == 4) {
                auto& label = element.GetSceneObject().AddComponent<Engine::Text>();
                label.SetText("Level 12");
                label.SetFontSize(28);
            } else {
                auto& image = element.GetSceneObject().AddComponent<Engine::Image>();
                image.SetColor(Engine::Color(0.2f, 0.6f, 0.9f, 0.8f));
            }
        }
    }
};

// The empty frame of a fresh rig, measured before the benchmark's own content.
double EmptyFrameSeconds(RenderRig& rig) {
    return rig.MeanFrame(30);
}

void RunRatioBenchmark(benchmark::State& state, void (*fill)(RenderRig&)) {
    RenderRig rig;
    if (!rig.Window) {
        state.SkipWithError(("no display for the renderer: " + rig.Error).c_str());
        return;
    }
    const double empty = EmptyFrameSeconds(rig);
    fill(rig);
    rig.MeanFrame(1);
    double total = 0.0;
    int64_t frames = 0;
    for (auto _ : state) {
        total += rig.Frame();
        ++frames;
    }
    state.counters["ratio_to_empty_frame"] = frames > 0 ? (total / static_cast<double>(frames)) / empty : 0.0;
    state.counters["empty_frame_ms"] = empty * 1000.0;
}

void BM_RenderEmptyFrame(benchmark::State& state) {
    RunRatioBenchmark(state, [](RenderRig&) {});
}

void BM_Render200Meshes(benchmark::State& state) {
    RunRatioBenchmark(state, [](RenderRig& rig) { rig.AddMeshes(200); });
}

void BM_RenderFullScreenInterfaceOf100Elements(benchmark::State& state) {
    RunRatioBenchmark(state, [](RenderRig& rig) { rig.AddInterface(100); });
}

BENCHMARK(BM_RenderEmptyFrame)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_Render200Meshes)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_RenderFullScreenInterfaceOf100Elements)->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace
} // namespace Rampart::Bench
