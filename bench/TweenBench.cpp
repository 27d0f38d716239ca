// Tween benchmarks: what starting and stepping tweens costs in a running headless
// engine, and proof that, once the pool has grown to the peak, neither starting
// tweens (with the small callbacks the game gives them) nor stepping them allocates.
// Each benchmark warms up with the same work it then times, so that the record pool,
// the walk's list and the records' own vectors reach their size first.
//
// A benchmark fails with an error, rather than printing a number, when any timed
// frame allocated or when the tweens it claims to run did not all do their work.

#include "AllocationCounter.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tweens/Tweens.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Rampart::Bench {
namespace {

constexpr float FrameDelta = 1.0f / 60.0f;
constexpr int WarmUpFrames = 8;

using BenchClock = std::chrono::steady_clock;

// A scene of `count` root objects; returns their transforms.
std::vector<Engine::Transform*> LoadObjects(Engine::Runtime& runtime, int count) {
    runtime.Scenes().RegisterScene("TweenBench", 0, [](Engine::Scene&) {});
    std::vector<Engine::Transform*> objects;
    if (!runtime.Scenes().LoadSceneNow("TweenBench")) {
        return objects;
    }
    objects.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        objects.push_back(&Engine::SceneObject::Create("Tweened").GetTransform());
    }
    return objects;
}

bool CheckNoAllocation(benchmark::State& state, const FrameAllocationWatch& watch) {
    state.counters["allocs_per_frame"] = watch.AllocationsPerFrame();
    if (watch.FramesThatAllocated() == 0) {
        return true;
    }
    const std::string message = std::to_string(watch.FramesThatAllocated()) + " of " +
                                std::to_string(watch.Frames()) + " steady frames allocated (" +
                                std::to_string(watch.Allocations()) + " allocations in all)";
    state.SkipWithError(message.c_str());
    return false;
}

// Every frame each object's running move is killed and a new one started, with an
// ease and a completion that captures the owner and a Ref, as a view that re-targets
// its tween does.
struct Restarter {
    std::vector<Engine::Transform*>& Objects;
    std::vector<Engine::Tween>& Handles;
    std::uint64_t& Completions;
    int Frame = 0;

    void RestartAll() {
        ++Frame;
        const float to = static_cast<float>(Frame % 7);
        for (size_t i = 0; i < Objects.size(); ++i) {
            Handles[i].Kill();
            Engine::Ref<Engine::Transform> ref(*Objects[i]);
            std::uint64_t* completions = &Completions;
            Handles[i] = Engine::Tweens::LocalMove(*Objects[i], {to, 0.0f, 0.0f}, 0.2f)
                             .SetEase(Engine::Ease::OutQuad)
                             .OnComplete([completions, ref] { *completions += ref.IsAlive() ? 1 : 0; });
        }
    }
};

void BM_RestartTweensEveryFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine::Runtime runtime;
    std::vector<Engine::Transform*> objects = LoadObjects(runtime, count);
    if (objects.empty()) {
        state.SkipWithError("the bench scene did not load");
        return;
    }
    std::vector<Engine::Tween> handles(objects.size());
    std::uint64_t completions = 0;
    Restarter restarter{objects, handles, completions};
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        restarter.RestartAll();
        runtime.Step(FrameDelta);
    }
    const int recordsAfterWarmUp = Engine::Tweens::PooledRecordCount();

    FrameAllocationWatch watch;
    const BenchClock::time_point start = BenchClock::now();
    for (auto _ : state) {
        watch.BeginFrame();
        restarter.RestartAll();
        runtime.Step(FrameDelta);
        watch.EndFrame();
    }
    const double ns = std::chrono::duration<double, std::nano>(BenchClock::now() - start).count();
    if (!CheckNoAllocation(state, watch)) {
        return;
    }
    if (Engine::Tweens::PooledRecordCount() != recordsAfterWarmUp) {
        state.SkipWithError("the record pool grew after the warm-up");
        return;
    }
    if (Engine::Tweens::ActiveCount() != count || completions != 0) {
        state.SkipWithError("the restarted tweens were not all running (or one completed)");
        return;
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["tweens"] = count;
    state.counters["pooled_records"] = recordsAfterWarmUp;
    state.counters["ns_per_restart_and_step"] = ns / (static_cast<double>(state.iterations()) * count);
}

// Endless tweens only stepping: the per-frame cost of a screen full of pulses,
// spins and bobs.
void BM_SteadyTweenFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine::Runtime runtime;
    std::vector<Engine::Transform*> objects = LoadObjects(runtime, count);
    if (objects.empty()) {
        state.SkipWithError("the bench scene did not load");
        return;
    }
    std::uint64_t updates = 0;
    for (size_t i = 0; i < objects.size(); ++i) {
        Engine::Transform& target = *objects[i];
        switch (i % 3) {
        case 0:
            Engine::Tweens::Scale(target, 1.2f, 0.5f).SetLoops(-1, Engine::LoopType::Yoyo);
            break;
        case 1:
            Engine::Tweens::LocalRotate(target, {0.0f, 360.0f, 0.0f}, 5.0f, Engine::RotateMode::Beyond360)
                .SetRelative()
                .SetEase(Engine::Ease::Linear)
                .SetLoops(-1);
            break;
        default:
            Engine::Tweens::MoveY(target, 1.0f, 1.0f)
                .SetEase(Engine::Ease::InOutSine)
                .SetLoops(-1, Engine::LoopType::Yoyo)
                .OnUpdate([&updates] { ++updates; });
            break;
        }
    }
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        runtime.Step(FrameDelta);
    }
    const std::uint64_t updatesBefore = updates;

    FrameAllocationWatch watch;
    const BenchClock::time_point start = BenchClock::now();
    for (auto _ : state) {
        watch.BeginFrame();
        runtime.Step(FrameDelta);
        watch.EndFrame();
    }
    const double ns = std::chrono::duration<double, std::nano>(BenchClock::now() - start).count();
    if (!CheckNoAllocation(state, watch)) {
        return;
    }
    const auto bobbers = static_cast<std::uint64_t>(count / 3);
    if (updates - updatesBefore != bobbers * static_cast<std::uint64_t>(state.iterations())) {
        state.SkipWithError("not every tween was stepped once per frame");
        return;
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["tweens"] = count;
    state.counters["ns_per_tween_step"] = ns / (static_cast<double>(state.iterations()) * count);
}

// A fly-and-shrink sequence with a callback, started on a few objects every frame
// while earlier ones still run: sequences reuse their records' item lists.
void BM_StartSequencesEveryFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine::Runtime runtime;
    std::vector<Engine::Transform*> objects = LoadObjects(runtime, count);
    if (objects.empty()) {
        state.SkipWithError("the bench scene did not load");
        return;
    }
    std::uint64_t arrivals = 0;
    size_t next = 0;
    auto startSome = [&] {
        // A tenth of the objects per frame, each sequence lasting 0.1 s (6 frames).
        for (int i = 0; i < count / 10; ++i) {
            Engine::Transform& icon = *objects[next];
            next = (next + 1) % objects.size();
            Engine::Tweens::Kill(icon);
            icon.SetLocalScale(Engine::Vector3::One());
            Engine::Tweens::MakeSequence()
                .Append(Engine::Tweens::Move(icon, {0.0f, 5.0f, 0.0f}, 0.1f))
                .Join(Engine::Tweens::Scale(icon, 0.6f, 0.1f))
                .AppendCallback([&arrivals] { ++arrivals; });
        }
    };
    for (int frame = 0; frame < WarmUpFrames * 2; ++frame) {
        startSome();
        runtime.Step(FrameDelta);
    }
    const int recordsAfterWarmUp = Engine::Tweens::PooledRecordCount();
    const std::uint64_t arrivalsBefore = arrivals;

    FrameAllocationWatch watch;
    const BenchClock::time_point start = BenchClock::now();
    for (auto _ : state) {
        watch.BeginFrame();
        startSome();
        runtime.Step(FrameDelta);
        watch.EndFrame();
    }
    const double ns = std::chrono::duration<double, std::nano>(BenchClock::now() - start).count();
    if (!CheckNoAllocation(state, watch)) {
        return;
    }
    if (Engine::Tweens::PooledRecordCount() != recordsAfterWarmUp) {
        state.SkipWithError("the record pool grew after the warm-up");
        return;
    }
    if (arrivals == arrivalsBefore) {
        state.SkipWithError("no sequence reached its end");
        return;
    }
    state.counters["sequences_per_frame"] = count / 10;
    state.counters["pooled_records"] = recordsAfterWarmUp;
    state.counters["ns_per_frame"] = ns / static_cast<double>(state.iterations());
}

BENCHMARK(BM_RestartTweensEveryFrame)->Arg(1'000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SteadyTweenFrame)->Arg(3'000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_StartSequencesEveryFrame)->Arg(600)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
} // namespace Rampart::Bench
