// Aim point benchmark: one whole frame of the level's dragged aim point and its
// crosshair, as the level scene builds them, with the camera across the fight: a
// finger held and moving (the ray onto the plane, the clamp, the readiness and the
// crosshair's looks), or lifted (the readiness draining). Reports the time per frame
// and the allocations per frame; a frame that allocates fails the benchmark with an
// error rather than a number.

#include "AllocationCounter.h"
#include "battle/level/ShootingPointDrag.h"
#include "battle/scenes/AimPointBuilder.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputState.h"
#include "engine/loop/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Screen.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"

#include <benchmark/benchmark.h>

namespace Rampart::Bench {
namespace {

using Corvane::Rampart::Core::Fighting::ShootingTarget::ShootingPointDrag;

constexpr int WarmUpFrames = 64;
constexpr float FrameTime = 1.0f / 60.0f;

void BM_AimPointFrame(benchmark::State& state) {
    const bool held = state.range(0) != 0;
    Engine::Runtime runtime;
    ShootingPointDrag* point = nullptr;
    runtime.Scenes().RegisterScene("AimBench", 0, [&point](Engine::Scene&) {
        Engine::SceneObject& eye = Engine::SceneObject::Create("Eye");
        eye.SetTag(Engine::Camera::MainCameraTag);
        eye.GetTransform().SetPosition({-14.0f, 4.5f, 0.0f});
        eye.GetTransform().SetRotation(Engine::Quaternion::LookRotation(Engine::Vector3::Right()));
        eye.AddComponent<Engine::Camera>();
        point = &Corvane::Rampart::Core::Scenes::BuildAimPoint(Engine::SceneObject::Create("Level"));
    });
    if (runtime.Scenes().LoadSceneNow("AimBench") == nullptr || point == nullptr) {
        state.SkipWithError("the scene did not load");
        return;
    }
    runtime.Step(FrameTime);
    point->Init();
    const float x = static_cast<float>(Engine::Screen::Width()) * 0.5f;
    const float y = static_cast<float>(Engine::Screen::Height()) * 0.5f;
    runtime.Input().Inject(Engine::InputEvent::PointerPressed(0, {x, y}));
    if (!held) {
        runtime.Step(FrameTime);
        runtime.Input().Inject(Engine::InputEvent::PointerReleased(0, {x, y}));
    }
    // The finger sways to and fro, so the point keeps moving within its borders.
    int frame = 0;
    auto step = [&] {
        if (held) {
            const float sway = (frame % 32 < 16 ? 1.0f : -1.0f) * 6.0f;
            runtime.Input().Inject(
                Engine::InputEvent::PointerMoved({x + sway * static_cast<float>(frame % 16), y}));
        }
        runtime.Step(FrameTime);
        ++frame;
    };
    for (int i = 0; i < WarmUpFrames; ++i) {
        step();
    }
    if (held && point->CurrentMode() == ShootingPointDrag::Mode::None) {
        state.SkipWithError("the held point is not getting ready");
        return;
    }

    FrameAllocationWatch watch;
    for (auto _ : state) {
        watch.BeginFrame();
        step();
        watch.EndFrame();
    }
    state.counters["allocs_per_frame"] = watch.AllocationsPerFrame();
    if (watch.FramesThatAllocated() != 0) {
        state.SkipWithError("an aim point frame allocated");
    }
}
BENCHMARK(BM_AimPointFrame)->ArgName("held")->Arg(1)->Arg(0);

} // namespace
} // namespace Rampart::Bench
