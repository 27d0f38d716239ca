// Frame-loop benchmarks: what a steady frame costs with many behaviours and many
// routines, against a plain loop of virtual calls, and proof that such a frame
// allocates nothing (habit 10). Every benchmark steps a real headless `Runtime`
// with one scene, warms it up past the first frame (Start, list growth, routine
// pool growth), then times `Runtime::Step` alone.
//
// A benchmark fails with an error, rather than printing a number, when any timed
// frame allocated or when the per-frame calls it claims to measure did not all run.

#include "AllocationCounter.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/SceneObject.h"
#include "engine/routines/Routine.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Rampart::Bench {

constexpr float FrameDelta = 1.0f / 60.0f;
// Frame 1 runs Start and grows the loop's lists and the routine pool; the later
// warm-up frames let anything deferred by one frame settle before timing.
constexpr int WarmUpFrames = 3;

using BenchClock = std::chrono::steady_clock;

double NanosecondsSince(BenchClock::time_point start) {
    return std::chrono::duration<double, std::nano>(BenchClock::now() - start).count();
}

// The smallest Update the optimiser has to keep: the engine calls it through the
// component's vtable from another translation unit, and the count is read back.
class IdleBehaviour final : public Engine::Behaviour {
public:
    void Update() override { ++_updates; }
    std::uint64_t Updates() const { return _updates; }

private:
    std::uint64_t _updates = 0;
};

// No Update of its own, so a frame's work is the routine pass alone.
class SpinningBehaviour final : public Engine::Behaviour {
public:
    void Start() override { StartCoroutine(Spin()); }
    std::uint64_t Resumes() const { return _resumes; }

private:
    Engine::Routine Spin() {
        while (true) {
            co_await Engine::NextFrame();
            ++_resumes;
        }
    }

    std::uint64_t _resumes = 0;
};

// The baseline: the same work behind one virtual call per object. The classes have
// external linkage and the call target is out of line, so the compiler cannot see
// the whole hierarchy and turn the loop into direct, inlined increments.
class VirtualItem {
public:
    virtual ~VirtualItem() = default;
    virtual void Tick() = 0;
};

class CountingItem : public VirtualItem {
public:
    [[gnu::noinline]] void Tick() override;
    std::uint64_t Ticks() const { return _ticks; }

private:
    std::uint64_t _ticks = 0;
};

void CountingItem::Tick() {
    ++_ticks;
}

namespace {

// Fills a fresh scene with `count` root objects carrying one `T` each.
template <class T>
Engine::Scene* LoadSceneOf(Engine::Runtime& runtime, int count) {
    runtime.Scenes().RegisterScene("Bench", 0, [count](Engine::Scene&) {
        for (int i = 0; i < count; ++i) {
            Engine::SceneObject::Create("Item").AddComponent<T>();
        }
    });
    return runtime.Scenes().LoadSceneNow("Bench");
}

template <class T, class Read>
std::uint64_t SumOverRoots(const Engine::Scene& scene, Read read) {
    std::uint64_t sum = 0;
    for (int i = 0; i < scene.RootCount(); ++i) {
        if (const T* component = scene.Root(i).GetComponent<T>()) {
            sum += read(*component);
        }
    }
    return sum;
}

void WarmUp(Engine::Runtime& runtime) {
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        runtime.Step(FrameDelta);
    }
}

// Steps the runtime once per benchmark iteration, watching each frame's
// allocations; returns the wall time of the whole timed loop in nanoseconds.
double TimeFrames(benchmark::State& state, Engine::Runtime& runtime, FrameAllocationWatch& watch) {
    const BenchClock::time_point start = BenchClock::now();
    for (auto _ : state) {
        watch.BeginFrame();
        runtime.Step(FrameDelta);
        watch.EndFrame();
    }
    return NanosecondsSince(start);
}

// Reports the watch as a counter; true when the benchmark may report its numbers.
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

double TimeVirtualCalls(std::vector<std::unique_ptr<VirtualItem>>& items, std::int64_t passes) {
    const BenchClock::time_point start = BenchClock::now();
    for (std::int64_t pass = 0; pass < passes; ++pass) {
        for (const std::unique_ptr<VirtualItem>& item : items) {
            item->Tick();
        }
        benchmark::ClobberMemory();
    }
    return NanosecondsSince(start);
}

void BM_IdleBehaviourFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine::Runtime runtime;
    Engine::Scene* scene = LoadSceneOf<IdleBehaviour>(runtime, count);
    if (!scene) {
        state.SkipWithError("the bench scene did not load");
        return;
    }
    WarmUp(runtime);

    FrameAllocationWatch watch;
    const double engineNs = TimeFrames(state, runtime, watch);
    if (!CheckNoAllocation(state, watch)) {
        return;
    }
    const auto frames = static_cast<std::uint64_t>(state.iterations());
    const std::uint64_t updates =
        SumOverRoots<IdleBehaviour>(*scene, [](const IdleBehaviour& b) { return b.Updates(); });
    if (updates != static_cast<std::uint64_t>(count) * (frames + WarmUpFrames)) {
        state.SkipWithError("not every behaviour was updated once per frame");
        return;
    }

    // The same number of calls on plain heap objects, measured in this run so that
    // the ratio does not mix machines, builds or clock states.
    std::vector<std::unique_ptr<VirtualItem>> items;
    items.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        items.push_back(std::make_unique<CountingItem>());
    }
    TimeVirtualCalls(items, 1);
    const double virtualNs = TimeVirtualCalls(items, state.iterations());
    std::uint64_t ticks = 0;
    for (const std::unique_ptr<VirtualItem>& item : items) {
        ticks += static_cast<const CountingItem&>(*item).Ticks();
    }
    benchmark::DoNotOptimize(ticks);

    const double calls = static_cast<double>(frames) * count;
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["behaviours"] = count;
    state.counters["ns_per_behaviour"] = engineNs / calls;
    state.counters["ns_per_virtual_call"] = virtualNs / calls;
    state.counters["ratio_to_virtual_calls"] = engineNs / virtualNs;
}

void BM_RoutineResumeFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine::Runtime runtime;
    Engine::Scene* scene = LoadSceneOf<SpinningBehaviour>(runtime, count);
    if (!scene) {
        state.SkipWithError("the bench scene did not load");
        return;
    }
    WarmUp(runtime);

    FrameAllocationWatch watch;
    const double engineNs = TimeFrames(state, runtime, watch);
    if (!CheckNoAllocation(state, watch)) {
        return;
    }
    const auto frames = static_cast<std::uint64_t>(state.iterations());
    const std::uint64_t resumes =
        SumOverRoots<SpinningBehaviour>(*scene, [](const SpinningBehaviour& b) { return b.Resumes(); });
    // Started in frame 1, each routine is resumed from frame 2 on.
    if (resumes != static_cast<std::uint64_t>(count) * (frames + WarmUpFrames - 1)) {
        state.SkipWithError("not every routine was resumed once per frame");
        return;
    }

    state.SetItemsProcessed(state.iterations() * count);
    state.counters["routines"] = count;
    state.counters["ns_per_resume"] = engineNs / (static_cast<double>(frames) * count);
}

// The fixed cost of a frame with nothing in it, to read the two above against.
void BM_EmptyFrame(benchmark::State& state) {
    Engine::Runtime runtime;
    if (!LoadSceneOf<IdleBehaviour>(runtime, 0)) {
        state.SkipWithError("the bench scene did not load");
        return;
    }
    WarmUp(runtime);

    FrameAllocationWatch watch;
    TimeFrames(state, runtime, watch);
    CheckNoAllocation(state, watch);
}

BENCHMARK(BM_IdleBehaviourFrame)->Arg(10'000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RoutineResumeFrame)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kNanosecond)->UseRealTime();

} // namespace

} // namespace Rampart::Bench
