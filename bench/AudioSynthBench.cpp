// Sound synthesis benchmarks: what making one clip costs. Clips are synthesised the
// first time they are played, so these figures are the pause that first play adds
// to its frame (a frame is 16.7 ms); the whole set is what boot would pay up front.

#include "app/sound/SoundClips.h"
#include "engine/audio/AudioSynth.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace Rampart::Bench {
namespace {

void BM_SynthesiseEffect(benchmark::State& state) {
    const std::string_view name = App::Sound::SoundClips::EffectNames()[static_cast<size_t>(state.range(0))];
    state.SetLabel(std::string(name));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::AudioSynth::MakeEffect(name)->Samples().data());
    }
}
BENCHMARK(BM_SynthesiseEffect)
    ->DenseRange(0, static_cast<int>(App::Sound::SoundClips::EffectNames().size()) - 1)
    ->Unit(benchmark::kMillisecond);

void BM_SynthesiseMusicLoop(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Engine::AudioSynth::MakeMusicLoop(Engine::AudioSynth::ConstructorMusic, 4.0f)->Samples().data());
    }
}
BENCHMARK(BM_SynthesiseMusicLoop)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Rampart::Bench
