// Drag benchmark: one frame of a dragged module (the cast from the main camera through
// the pointer and the smoothing toward the ground), for each of the three cast shapes,
// over a floor with a grid of 64 tiles. Reports the time per frame and the allocations
// per frame; a frame that allocates fails the benchmark with an error rather than a
// number (the hit buffer is shared and static, and the engine's scratch storage has
// grown during the warm-up).

#include "AllocationCounter.h"
#include "combat/drag/DragObject.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputState.h"
#include "engine/loop/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"

#include <benchmark/benchmark.h>

#include <string>

namespace Rampart::Bench {
namespace {

using Combat::Drag::DragObject;

constexpr int GroundLayer = 8;
constexpr int WarmUpFrames = 64;

void BuildWorld() {
    Engine::SceneObject& eye = Engine::SceneObject::Create("Eye");
    eye.SetTag(Engine::Camera::MainCameraTag);
    eye.GetTransform().SetPosition({0.0f, 14.0f, -9.0f});
    eye.GetTransform().SetRotation(Engine::Quaternion::Euler(55.0f, 0.0f, 0.0f));
    eye.AddComponent<Engine::Camera>();
    for (int i = 0; i < 64; ++i) {
        Engine::SceneObject& tile = Engine::SceneObject::Create("Tile" + std::to_string(i));
        tile.SetLayer(GroundLayer);
        tile.GetTransform().SetPosition(
            {static_cast<float>(i % 8) * 2.0f - 7.0f, -0.5f, static_cast<float>(i / 8) * 2.0f - 7.0f});
        tile.AddComponent<Engine::BoxCollider>().SetSize({2.0f, 1.0f, 2.0f});
    }
}

void BM_DragFrame(benchmark::State& state) {
    Engine::Runtime runtime;
    runtime.Scenes().RegisterScene("DragBench", 0, [](Engine::Scene&) { BuildWorld(); });
    if (runtime.Scenes().LoadSceneNow("DragBench") == nullptr) {
        state.SkipWithError("the scene did not load");
        return;
    }
    DragObject& drag = Engine::SceneObject::Create("Block").AddComponent<DragObject>();
    drag._groundMask = 1 << GroundLayer;
    drag._raycastMethod = static_cast<DragObject::RaycastMethod>(state.range(0));
    runtime.Input().Inject(
        Engine::InputEvent::PointerPressed(0, {static_cast<float>(Engine::Screen::Width()) * 0.5f,
                                               static_cast<float>(Engine::Screen::Height()) * 0.4f}));
    runtime.Step(0.02f);
    drag.ForceStartDrag();
    for (int i = 0; i < WarmUpFrames; ++i) {
        drag.Update();
    }
    if (drag.LastHitsCount() == 0) {
        state.SkipWithError("the cast found no ground");
        return;
    }

    FrameAllocationWatch watch;
    for (auto _ : state) {
        watch.BeginFrame();
        drag.Update();
        watch.EndFrame();
    }
    state.counters["allocs_per_frame"] = watch.AllocationsPerFrame();
    if (watch.FramesThatAllocated() != 0) {
        state.SkipWithError("a dragged frame allocated");
    }
    drag.EndDrag();
}
BENCHMARK(BM_DragFrame)->ArgName("method")->Arg(0)->Arg(1)->Arg(2);

} // namespace
} // namespace Rampart::Bench
