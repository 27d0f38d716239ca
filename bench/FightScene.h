#pragma once
// What the fight benchmarks share: a headless engine with the in-memory preferences
// store the levels manager reads, a fight scene loaded from a builder under a game
// context and a main camera as the game scene has them, and the timed run of its
// frames, each watched for allocations.

#include "AllocationCounter.h"
#include "engine/loop/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Rampart::Bench {

// The game context as the game scene builds it (so that projectiles and actors take
// their side's look from the game's visual service), and the main camera.
void BuildGameContext();

// Of a run of frames, in microseconds per frame: the wall-clock time and the CPU time
// of the thread that stepped them (which leaves out the time the machine gave to
// others).
struct FrameTimes {
    double WallUs = 0.0;
    double CpuUs = 0.0;
};

// The CPU time the calling thread has used, in nanoseconds.
double ThreadCpuNs();

// The seed of every fight the benchmarks run, so that a run replays the one before.
inline constexpr std::uint32_t FightSeed = 20261228;

// The budget of one frame at 60 frames a second, in microseconds.
inline constexpr double FrameBudgetUs = 1e6 / 60.0;

// The step of every frame of a fight benchmark, in seconds: 60 frames a second.
inline constexpr float FightDelta = 1.0f / 60.0f;

// The frames a fight benchmark times: a fixed 20 s of fight, whatever the timer would
// settle on.
inline constexpr int TimedFightFrames = 1200;

class FightRun {
public:
    FightRun();

    // Seeds the engine's random source with FightSeed and loads a scene "Fight" whose
    // builder first builds the game context, then calls `build`. False, with the benchmark skipped with `what`'s error, when the store
    // cannot be opened or the scene does not load.
    bool Load(benchmark::State& state, const std::function<void()>& build);

    Engine::Runtime& Runtime() { return *_runtime; }

    // Steps `frames` frames of `delta` seconds, untimed.
    void WarmUp(int frames, float delta);

    // Steps one frame per iteration of `state`, timing each (the manual time of the
    // benchmark is its wall-clock time) and counting its allocations in `watch`;
    // `afterFrame` runs after each, untimed. The mean frame.
    template <class AfterFrame>
    FrameTimes TimeFrames(benchmark::State& state, float delta, FrameAllocationWatch& watch,
                          AfterFrame afterFrame) {
        double stepNs = 0.0;
        double cpuNs = 0.0;
        for (auto _ : state) {
            const double cpuStart = ThreadCpuNs();
            const auto start = std::chrono::steady_clock::now();
            watch.BeginFrame();
            _runtime->Step(delta);
            watch.EndFrame();
            const double ns =
                std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
            cpuNs += ThreadCpuNs() - cpuStart;
            stepNs += ns;
            state.SetIterationTime(ns * 1e-9);
            afterFrame();
        }
        const auto frames = static_cast<double>(state.iterations());
        return frames == 0.0 ? FrameTimes{} : FrameTimes{stepNs / frames * 1e-3, cpuNs / frames * 1e-3};
    }

private:
    std::unique_ptr<Engine::PrefsStore> _store;
    std::unique_ptr<Engine::ScopedPlayerPrefs> _prefs;
    std::unique_ptr<Engine::Runtime> _runtime;
};

} // namespace Rampart::Bench
