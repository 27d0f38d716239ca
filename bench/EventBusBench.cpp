// Event-bus benchmarks: what publishing a key costs with a few subscribers, against
// plain calls of the same handlers' work; what it costs with one subscriber, against
// one call of a std::function doing that work (the least any publication can cost);
// and proof that a publication allocates nothing (habit 10). Each benchmark subscribes its handlers once, publishes once to
// warm up, times the publications, then counts the allocations of a further run of
// publications outside the timed loop (the benchmark library's own bookkeeping stays
// out of the count).
//
// A benchmark fails with an error, rather than printing a number, when a publication
// allocated or when the handlers did not all run once per publication.

#include "AllocationCounter.h"
#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace Rampart::Bench {

struct HitData {
    int Damage = 0;
    float Force = 0.0f;
};

// The handlers' work, out of line so that neither the bus's calls nor the plain ones
// can be folded into the loop around them.
[[gnu::noinline]] void CountTick(std::uint64_t& counter) {
    ++counter;
}

[[gnu::noinline]] void CountHit(std::uint64_t& counter, const HitData& hit) {
    counter += static_cast<std::uint64_t>(hit.Damage);
}

namespace {

using Tq::EventManager::EventDisposal;
using Tq::EventManager::EventManager;
using BenchClock = std::chrono::steady_clock;

constexpr int Subscribers = 4;
// Publications whose allocations are counted after the timed loop.
constexpr int CountedPublications = 10'000;

double NanosecondsSince(BenchClock::time_point start) {
    return std::chrono::duration<double, std::nano>(BenchClock::now() - start).count();
}

using Counters = std::array<std::uint64_t, Subscribers>;

std::uint64_t Sum(std::span<const std::uint64_t> counters) {
    std::uint64_t sum = 0;
    for (std::uint64_t counter : counters) {
        sum += counter;
    }
    return sum;
}

// Times `publish` once per iteration, then `yardstick` (the same work without the bus)
// the same number of times, and reports both, the yardstick under `yardstickName`.
// `busCounters` has one counter per subscriber; `perPublication` is what one
// publication adds to them.
template <class Publish, class Yardstick>
void Measure(benchmark::State& state, std::span<const std::uint64_t> busCounters, std::uint64_t perPublication,
             Publish publish, const std::string& yardstickName, Yardstick yardstick) {
    publish();
    const BenchClock::time_point busStart = BenchClock::now();
    for (auto _ : state) {
        publish();
        benchmark::ClobberMemory();
    }
    const double busNs = NanosecondsSince(busStart);

    const std::uint64_t allocationsBefore = AllocationCounter::Allocations();
    for (int i = 0; i < CountedPublications; ++i) {
        publish();
    }
    const std::uint64_t allocations = AllocationCounter::Allocations() - allocationsBefore;

    const auto publications = static_cast<std::uint64_t>(state.iterations());
    if (Sum(busCounters) != perPublication * (publications + 1 + CountedPublications)) {
        state.SkipWithError("not every handler ran once per publication");
        return;
    }
    state.counters["allocs_per_publish"] = static_cast<double>(allocations) / CountedPublications;
    if (allocations != 0) {
        const std::string message = std::to_string(allocations) + " allocations in " +
                                    std::to_string(CountedPublications) + " publications";
        state.SkipWithError(message.c_str());
        return;
    }

    yardstick();
    const BenchClock::time_point yardstickStart = BenchClock::now();
    for (std::uint64_t i = 0; i < publications; ++i) {
        yardstick();
        benchmark::ClobberMemory();
    }
    const double yardstickNs = NanosecondsSince(yardstickStart);

    state.counters["subscribers"] = static_cast<double>(busCounters.size());
    state.counters["ns_per_publish"] = busNs / static_cast<double>(publications);
    state.counters["ns_per_" + yardstickName] = yardstickNs / static_cast<double>(publications);
    state.counters["ratio_to_" + yardstickName] = busNs / yardstickNs;
}

void BM_PublishStringKey(benchmark::State& state) {
    EventDisposal disposal;
    Counters bus{};
    Counters plain{};
    for (std::uint64_t& counter : bus) {
        EventManager::Add("Bench.Tick", [&counter] { CountTick(counter); }).AddTo(disposal);
    }
    Measure(
        state, bus, Subscribers, [] { EventManager::Invoke("Bench.Tick"); },
        "plain_calls", [&plain] {
            for (std::uint64_t& counter : plain) {
                CountTick(counter);
            }
        });
    benchmark::DoNotOptimize(plain);
}

void BM_PublishStringKeyWithPayload(benchmark::State& state) {
    EventDisposal disposal;
    Counters bus{};
    Counters plain{};
    for (std::uint64_t& counter : bus) {
        EventManager::Add<HitData>("Bench.Hit", [&counter](const HitData& hit) {
            CountHit(counter, hit);
        }).AddTo(disposal);
    }
    const HitData hit{3, 1.5f};
    Measure(
        state, bus, Subscribers * 3, [&hit] { EventManager::Invoke<HitData>("Bench.Hit", hit); },
        "plain_calls", [&plain, &hit] {
            for (std::uint64_t& counter : plain) {
                CountHit(counter, hit);
            }
        });
    benchmark::DoNotOptimize(plain);
}

// The enumeration form adds the member-name look-up to the string form.
void BM_PublishEnumerationKey(benchmark::State& state) {
    EventDisposal disposal;
    Counters bus{};
    Counters plain{};
    for (std::uint64_t& counter : bus) {
        EventManager::Add(GameStatesEM::FightStarted, [&counter] { CountTick(counter); }).AddTo(disposal);
    }
    Measure(
        state, bus, Subscribers, [] { EventManager::Invoke(GameStatesEM::FightStarted); },
        "plain_calls", [&plain] {
            for (std::uint64_t& counter : plain) {
                CountTick(counter);
            }
        });
    benchmark::DoNotOptimize(plain);
}

// One subscriber against one call of a std::function doing the same work: what the bus
// adds around the call that every publication ends in. The std::function is made
// opaque, so that the compiler cannot see which handler it holds, as the bus cannot.
void BM_PublishOneSubscriber(benchmark::State& state) {
    EventDisposal disposal;
    std::array<std::uint64_t, 1> bus{};
    std::uint64_t direct = 0;
    EventManager::Add("Bench.Once", [&bus] { CountTick(bus[0]); }).AddTo(disposal);
    std::function<void()> call = [&direct] { CountTick(direct); };
    benchmark::DoNotOptimize(call);
    // Resolved once, as a publisher of one key does; kept in memory like the std::function.
    Tq::EventManager::EventChannel<> channel = EventManager::Resolve("Bench.Once");
    benchmark::DoNotOptimize(channel);
    Measure(
        state, bus, 1, [&channel] { channel.Invoke(); }, "std_function", [&call] { call(); });
    benchmark::DoNotOptimize(direct);
}

BENCHMARK(BM_PublishStringKey)->Unit(benchmark::kNanosecond)->UseRealTime();
BENCHMARK(BM_PublishStringKeyWithPayload)->Unit(benchmark::kNanosecond)->UseRealTime();
BENCHMARK(BM_PublishEnumerationKey)->Unit(benchmark::kNanosecond)->UseRealTime();
BENCHMARK(BM_PublishOneSubscriber)->Unit(benchmark::kNanosecond)->UseRealTime();

} // namespace

} // namespace Rampart::Bench
