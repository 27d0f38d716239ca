// PhysicsUtils benchmarks: a ray query and an area damage through the game's helpers,
// next to the same work written as a plain function call on the engine's physics
// (a local buffer and a loop), in the same run so the ratio does not mix machines or
// builds. Each reports the time per call of both, their ratio and the allocations per
// helper call (0 expected: the shared buffers exist from start-up, the walk copies into
// a stack array, and the engine's scratch storage has grown during the warm-up).
//
// A benchmark fails with an error rather than a number when a timed helper call
// allocated or when the helper and the plain call disagree about what they hit.

#include "AllocationCounter.h"
#include "combat/damage/DamageableLight.h"
#include "core/physics/PhysicCacheBinder.h"
#include "core/physics/PhysicsUtils.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

namespace Rampart::Bench {
namespace {

using BenchClock = std::chrono::steady_clock;
using Combat::Damage::DamageableLight;
using Combat::Damage::Team;
using Core::Physics::PhysicCacheBinder;
using Core::Physics::PhysicsUtils;
using Engine::Vector3;

constexpr int EnemyLayer = 10;
constexpr int WarmUpCalls = 64;
constexpr float QueryLength = 60.0f;
constexpr float AreaRadius = 4.0f;
const Vector3 AreaCentre{0.0f, 0.0f, 10.0f};

double NanosecondsSince(BenchClock::time_point start) {
    return std::chrono::duration<double, std::nano>(BenchClock::now() - start).count();
}

// 40 immortal enemy bodies in a 5 x 8 wall across z = 10 (so every call does the same
// work), each a kinematic body with a unit box.
void BuildWorld() {
    for (int i = 0; i < 40; ++i) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Target" + std::to_string(i));
        object.SetActive(false);
        object.SetLayer(EnemyLayer);
        object.GetTransform().SetPosition(
            {static_cast<float>(i % 8) * 1.5f - 5.25f, static_cast<float>(i / 8) * 1.5f - 3.0f, 10.0f});
        object.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
        object.AddComponent<Engine::BoxCollider>();
        auto& damageable = object.AddComponent<DamageableLight>();
        damageable.SetTeam(Team::Enemy);
        damageable.SetMaxHp(100);
        damageable.SetIsImmortal(true);
        object.SetActive(true);
    }
}

class World {
public:
    World() {
        _runtime.Scenes().RegisterScene("PhysicsUtilsBench", 0, [](Engine::Scene&) { BuildWorld(); });
        _scene = _runtime.Scenes().LoadSceneNow("PhysicsUtilsBench");
        _runtime.Step(0.02f);
    }
    bool Loaded() const { return _scene != nullptr; }

private:
    Engine::Runtime _runtime;
    Engine::Scene* _scene = nullptr;
};

// The plain twin of PhysicsUtils::RaycastNonAlloc: the engine query into a local buffer
// and a loop over it.
[[gnu::noinline]] int PlainRaycast(Vector3 origin, std::array<Engine::RaycastHit, 50>& hits) {
    const int count = Engine::Physics::RaycastNonAlloc(origin, Vector3::Forward(), hits.data(), 50,
                                                       QueryLength, 1 << EnemyLayer);
    int reported = 0;
    for (int i = 0; i < count; ++i) {
        reported += hits[static_cast<std::size_t>(i)].Collider != nullptr ? 1 : 0;
    }
    return reported;
}

// The plain twin of PhysicsUtils::TryDealOverlapAOEDamage: overlap, then each body's
// DamageableLight, without the copy, the life checks or the layer test.
[[gnu::noinline]] bool PlainAreaDamage(std::array<Engine::Collider*, 50>& colliders, int& attempts) {
    const int count =
        Engine::Physics::OverlapSphereNonAlloc(AreaCentre, AreaRadius, colliders.data(), 50, 1 << EnemyLayer);
    bool result = true;
    for (int i = 0; i < count; ++i) {
        Engine::Rigidbody* body = colliders[static_cast<std::size_t>(i)]->AttachedRigidbody();
        auto* damageable = body ? body->GetSceneObject().GetComponent<DamageableLight>() : nullptr;
        result = (damageable != nullptr && damageable->TryDealDamage(1, Team::Player, {})) && result;
        ++attempts;
    }
    return result;
}

struct PairTiming {
    double HelperNs = 0.0;
    double PlainNs = 0.0;
    std::uint64_t HelperAllocations = 0;
    std::uint64_t Calls = 0;

    void Report(benchmark::State& state) const {
        const double calls = static_cast<double>(Calls);
        state.counters["helper_ns"] = HelperNs / calls;
        state.counters["plain_ns"] = PlainNs / calls;
        state.counters["ratio"] = PlainNs > 0.0 ? HelperNs / PlainNs : 0.0;
        state.counters["allocs_per_call"] = static_cast<double>(HelperAllocations) / calls;
    }
};

void BM_PhysicsUtilsRaycastNonAlloc(benchmark::State& state) {
    World world;
    if (!world.Loaded()) {
        state.SkipWithError("the bench scene did not load");
        return;
    }
    std::array<Engine::RaycastHit, 50> plainHits{};
    int helperHits = 0;
    auto count = [&helperHits](Engine::Collider&) {
        ++helperHits;
    };
    for (int i = 0; i < WarmUpCalls; ++i) {
        PhysicsUtils::RaycastNonAlloc({0.0f, 0.0f, 0.0f}, Vector3::Forward(), QueryLength, 1 << EnemyLayer,
                                      count);
        PlainRaycast({0.0f, 0.0f, 0.0f}, plainHits);
    }
    PairTiming timing;
    int index = 0;
    for (auto _ : state) {
        const Vector3 origin{static_cast<float>(index % 8) * 1.5f - 5.25f, 0.0f, 0.0f};
        ++index;
        helperHits = 0;
        const std::uint64_t before = AllocationCounter::Allocations();
        const auto helperStart = BenchClock::now();
        PhysicsUtils::RaycastNonAlloc(origin, Vector3::Forward(), QueryLength, 1 << EnemyLayer, count);
        timing.HelperNs += NanosecondsSince(helperStart);
        timing.HelperAllocations += AllocationCounter::Allocations() - before;
        const auto plainStart = BenchClock::now();
        const int plain = PlainRaycast(origin, plainHits);
        timing.PlainNs += NanosecondsSince(plainStart);
        ++timing.Calls;
        if (plain != helperHits || plain == 0) {
            state.SkipWithError("the helper and the plain query disagree about the hits");
            return;
        }
    }
    if (timing.HelperAllocations != 0) {
        state.SkipWithError("a PhysicsUtils ray query allocated");
        return;
    }
    timing.Report(state);
}

void BM_PhysicsUtilsTryDealOverlapAOEDamage(benchmark::State& state) {
    World world;
    if (!world.Loaded()) {
        state.SkipWithError("the bench scene did not load");
        return;
    }
    std::array<Engine::Collider*, 50> plainColliders{};
    int attempts = 0;
    for (int i = 0; i < WarmUpCalls; ++i) {
        PhysicsUtils::TryDealOverlapAOEDamage(AreaCentre, AreaRadius, 1, Team::Player, 1 << EnemyLayer, {});
        PlainAreaDamage(plainColliders, attempts);
    }
    PairTiming timing;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCounter::Allocations();
        const auto helperStart = BenchClock::now();
        const bool helper = PhysicsUtils::TryDealOverlapAOEDamage(AreaCentre, AreaRadius, 1, Team::Player,
                                                                  1 << EnemyLayer, {});
        timing.HelperNs += NanosecondsSince(helperStart);
        timing.HelperAllocations += AllocationCounter::Allocations() - before;
        attempts = 0;
        const auto plainStart = BenchClock::now();
        const bool plain = PlainAreaDamage(plainColliders, attempts);
        timing.PlainNs += NanosecondsSince(plainStart);
        ++timing.Calls;
        if (helper != plain || !helper || attempts == 0) {
            state.SkipWithError("the helper and the plain area damage disagree");
            return;
        }
    }
    if (timing.HelperAllocations != 0) {
        state.SkipWithError("a PhysicsUtils area damage allocated");
        return;
    }
    timing.Report(state);
}

BENCHMARK(BM_PhysicsUtilsRaycastNonAlloc);
BENCHMARK(BM_PhysicsUtilsTryDealOverlapAOEDamage);

} // namespace
} // namespace Rampart::Bench
