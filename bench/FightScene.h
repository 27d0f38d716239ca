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
#include <functional>
#include <memory>
#include <string>

namespace Rampart::Bench {

// The game context as the game scene builds it (so that projectiles and actors take
// their side's look from the game's visual service), and the main camera.
void BuildGameContext();

class FightRun {
public:
    FightRun();

    // Loads a scene "Fight" whose builder first builds the game context, then calls
    // `build`. False, with the benchmark skipped with `what`'s error, when the store
    // cannot be opened or the scene does not load.
    bool Load(benchmark::State& state, const std::function<void()>& build);

    Engine::Runtime& Runtime() { return *_runtime; }

    // Steps `frames` frames of `delta` seconds, untimed.
    void WarmUp(int frames, float delta);

    // Steps one frame per iteration of `state`, timing each (the manual time of the
    // benchmark) and counting its allocations in `watch`; `afterFrame` runs after each,
    // untimed. The mean frame in microseconds.
    template <class AfterFrame>
    double TimeFrames(benchmark::State& state, float delta, FrameAllocationWatch& watch,
                      AfterFrame afterFrame) {
        double stepNs = 0.0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            watch.BeginFrame();
            _runtime->Step(delta);
            watch.EndFrame();
            const double ns =
                std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
            stepNs += ns;
            state.SetIterationTime(ns * 1e-9);
            afterFrame();
        }
        return state.iterations() == 0 ? 0.0 : stepNs / static_cast<double>(state.iterations()) * 1e-3;
    }

private:
    std::unique_ptr<Engine::PrefsStore> _store;
    std::unique_ptr<Engine::ScopedPlayerPrefs> _prefs;
    std::unique_ptr<Engine::Runtime> _runtime;
};

} // namespace Rampart::Bench
