// Fly-to-target tween benchmarks: what a frame of many concurrent flights costs in a
// running headless engine, and proof that such a frame allocates nothing, also when
// flights land and their callbacks start new ones from the record pool.
//
// A benchmark fails with an error, rather than printing a number, when any timed
// frame allocated or when the flights it claims to run did not keep flying.

#include "AllocationCounter.h"
#include "core/flytweens/LootBoxReceivingAnimation.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Rampart::Bench {
namespace {

using Core::FlyTweens::LootBoxReceivingAnimation;

constexpr float FlightFrameDelta = 1.0f / 60.0f;
// Long enough for every flight to land and relaunch a few times, so the pool and
// the running list reach their peak before timing.
constexpr int FlightWarmUpFrames = 120;

// Sends a box back and forth between two points, relaunching it on each landing.
// The callback captures one pointer, small enough for std::function to keep inline.
class Shuttle {
public:
    Shuttle(LootBoxReceivingAnimation& receiver, Engine::Vector3 a, Engine::Vector3 b)
        : _receiver(&receiver), _a(a), _b(b) {}

    void Launch(Engine::Transform& box) {
        _towardB = !_towardB;
        _receiver->PlayAnimation(box, _towardB ? _b : _a, false, [this](Engine::Transform& landed) {
            ++_landings;
            Launch(landed);
        });
    }
    std::uint64_t Landings() const { return _landings; }

private:
    LootBoxReceivingAnimation* _receiver;
    Engine::Vector3 _a;
    Engine::Vector3 _b;
    bool _towardB = false;
    std::uint64_t _landings = 0;
};

void BM_ConcurrentFlightsFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine::Runtime runtime;
    runtime.Scenes().RegisterScene("Bench", 0, [](Engine::Scene&) {});
    if (!runtime.Scenes().LoadSceneNow("Bench")) {
        state.SkipWithError("the bench scene did not load");
        return;
    }
    auto& receiver = Engine::SceneObject::Create("Receiver").AddComponent<LootBoxReceivingAnimation>();
    receiver.p2Offset = {0, 2, 0};
    receiver.p3Offset = {0, 2, 0};
    receiver.SetSpeed(5.0f);

    // Grows the record pool and the lists to twice the flights: a frame's landings
    // relaunch from the pool while their own records are still out.
    Engine::Transform& spare = Engine::SceneObject::Create("Spare").GetTransform();
    for (int i = 0; i < 2 * count; ++i) {
        receiver.PlayAnimation(spare, Engine::Vector3{0, 0, 1}, false, nullptr);
    }
    receiver.ClearAllTweens();

    std::vector<Shuttle> shuttles;
    shuttles.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Lengths from 0.5 to 3 units: landings are spread over the frames.
        const float length = 0.5f + 2.5f * static_cast<float>(i % 97) / 96.0f;
        const Engine::Vector3 a{static_cast<float>(i % 10), 0, static_cast<float>(i / 10)};
        shuttles.emplace_back(receiver, a, a + Engine::Vector3{0, 0, length});
        Engine::Transform& box = Engine::SceneObject::Create("Box").GetTransform();
        box.SetPosition(a);
        shuttles.back().Launch(box);
    }
    for (int frame = 0; frame < FlightWarmUpFrames; ++frame) {
        runtime.Step(FlightFrameDelta);
    }

    std::uint64_t landingsBefore = 0;
    for (const Shuttle& shuttle : shuttles) {
        landingsBefore += shuttle.Landings();
    }
    FrameAllocationWatch watch;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        watch.BeginFrame();
        runtime.Step(FlightFrameDelta);
        watch.EndFrame();
    }
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();

    state.counters["allocs_per_frame"] = watch.AllocationsPerFrame();
    if (watch.FramesThatAllocated() != 0) {
        const std::string message = std::to_string(watch.FramesThatAllocated()) + " of " +
                                    std::to_string(watch.Frames()) + " steady frames allocated";
        state.SkipWithError(message.c_str());
        return;
    }
    if (receiver.RunningCount() != count) {
        state.SkipWithError("not every flight was still flying after the timed frames");
        return;
    }
    std::uint64_t landings = 0;
    for (const Shuttle& shuttle : shuttles) {
        landings += shuttle.Landings();
    }
    const double frames = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["flights"] = count;
    state.counters["landings_per_frame"] = static_cast<double>(landings - landingsBefore) / frames;
    state.counters["us_per_frame"] = ns / frames / 1000.0;
    state.counters["ns_per_flight"] = ns / (frames * count);
}

} // namespace

BENCHMARK(BM_ConcurrentFlightsFrame)->Arg(1'000)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace Rampart::Bench
