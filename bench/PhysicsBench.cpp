// Physics query benchmarks: a ray, a sphere cast and a box cast into the caller's buffer
// against a world of 200 colliders, next to the same query run straight on Bullet over
// the same shapes, in the same run, so that the ratio does not mix machines or builds.
// Each reports the time per query, the ratio to raw Bullet, the allocations per query
// (0 expected: the engine's scratch storage has grown during the warm-up) and the syncs
// per query that walked the world (0 expected: nothing moves between the queries).
//
// The raw twin needs Bullet's headers, which the bench target gets once it links
// PkgConfig::BULLET; without them the engine side is measured alone. Allocations are
// counted through the global operator new (AllocationCounter.h) and, with the headers,
// through Bullet's own allocator hooks too.
//
// A benchmark fails with an error rather than a number when a timed query allocated or
// when the engine and raw Bullet disagree about how many colliders the queries hit.

#include "AllocationCounter.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#if __has_include(<btBulletCollisionCommon.h>)
#include <LinearMath/btAlignedAllocator.h>
#include <btBulletCollisionCommon.h>
#define RAMPART_BENCH_RAW_BULLET 1
#else
#define RAMPART_BENCH_RAW_BULLET 0
#endif

namespace Rampart::Bench {
namespace {

using BenchClock = std::chrono::steady_clock;
using Engine::Vector3;

constexpr int RayCount = 16;
// The shared buffers of the game's query helpers hold 50 hits.
constexpr int BufferSize = 50;
constexpr int WarmUpQueries = 4 * RayCount;
constexpr float QueryLength = 60.0f;
constexpr float SweepRadius = 0.3f;
// The box cast's cube is as wide as the sphere.
const Vector3 SweepHalfExtents(0.3f, 0.3f, 0.3f);

double NanosecondsSince(BenchClock::time_point start) {
    return std::chrono::duration<double, std::nano>(BenchClock::now() - start).count();
}

// 180 static colliders on a 6 x 6 x 5 grid (boxes, spheres and capsules in turn) and 10
// kinematic bodies of two boxes each above them: 200 colliders. The rays run along z
// through the grid's columns, so each one passes five colliders.
void BuildWorld() {
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 6; ++y) {
            for (int z = 0; z < 5; ++z) {
                Engine::SceneObject& object = Engine::SceneObject::Create("Static");
                object.GetTransform().SetPosition({x * 2.0f, y * 2.0f, z * 8.0f + 4.0f});
                switch ((x + y + z) % 3) {
                case 0:
                    object.AddComponent<Engine::BoxCollider>().SetSize({1.2f, 1.2f, 1.2f});
                    break;
                case 1:
                    object.AddComponent<Engine::SphereCollider>().SetRadius(0.6f);
                    break;
                default:
                    object.AddComponent<Engine::CapsuleCollider>().SetDirection(2);
                    break;
                }
            }
        }
    }
    for (int i = 0; i < 10; ++i) {
        Engine::SceneObject& cart = Engine::SceneObject::Create("Cart");
        cart.GetTransform().SetPosition({i * 1.2f, 14.0f, 20.0f});
        cart.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
        for (float offset : {-0.3f, 0.3f}) {
            Engine::SceneObject& part = Engine::SceneObject::Create("Part", &cart);
            part.GetTransform().SetLocalPosition({0.0f, offset, 0.0f});
            part.AddComponent<Engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        }
    }
}

// Off the columns' axes, and nowhere near grazing a surface, where Bullet's answer
// depends on rounding.
Vector3 RayOrigin(int index) {
    return {static_cast<float>(index % 4) * 2.0f + 0.25f, static_cast<float>(index / 4) * 2.0f + 0.25f, 0.0f};
}

// A headless engine with the bench world loaded and stepped once.
class EngineWorld {
public:
    EngineWorld() {
        _runtime.Scenes().RegisterScene("PhysicsBench", 0, [](Engine::Scene&) { BuildWorld(); });
        _scene = _runtime.Scenes().LoadSceneNow("PhysicsBench");
        _runtime.Step(0.02f);
    }

    bool Loaded() const { return _scene != nullptr; }

    // Every collider's shape and pose, for the raw twin.
    template <class Visit>
    void ForEachCollider(Visit visit) const {
        for (int i = 0; i < _scene->RootCount(); ++i) {
            _scene->Root(i).VisitHierarchy([&](Engine::SceneObject& object) {
                if (const auto* collider = object.GetComponent<Engine::Collider>()) {
                    visit(collider->WorldGeometry());
                }
                return true;
            });
        }
    }

private:
    Engine::Runtime _runtime;
    Engine::Scene* _scene = nullptr;
};

#if RAMPART_BENCH_RAW_BULLET

std::atomic<std::uint64_t> s_bulletAllocations{0};

void* CountedBulletAlloc(size_t size) {
    s_bulletAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}

// Bullet's aligned allocations go through the plain hook too, so one hook counts them
// all. Installed before any Bullet object exists, with the free that matches it.
const bool s_bulletHooks = [] {
    btAlignedAllocSetCustom(CountedBulletAlloc, std::free);
    return true;
}();

std::uint64_t Allocations() {
    return AllocationCounter::Allocations() + s_bulletAllocations.load(std::memory_order_relaxed);
}

btVector3 ToBullet(Vector3 v) {
    return btVector3(v.x, v.y, v.z);
}

// The same shapes at the same places in a bare Bullet collision world.
class RawWorld {
public:
    explicit RawWorld(const EngineWorld& engine)
        : _dispatcher(&_configuration), _world(&_dispatcher, &_broadphase, &_configuration) {
        engine.ForEachCollider([this](const Engine::ColliderGeometry& geometry) { Add(geometry); });
    }
    ~RawWorld() {
        for (auto& object : _objects) {
            _world.removeCollisionObject(object.get());
        }
    }

    btCollisionWorld& World() { return _world; }

private:
    void Add(const Engine::ColliderGeometry& geometry) {
        std::unique_ptr<btConvexShape> shape;
        switch (geometry.Kind) {
        case Engine::ColliderShapeKind::Box:
            shape = std::make_unique<btBoxShape>(ToBullet(geometry.HalfExtents));
            break;
        case Engine::ColliderShapeKind::Sphere:
            shape = std::make_unique<btSphereShape>(geometry.Radius);
            break;
        case Engine::ColliderShapeKind::Capsule:
            shape = std::make_unique<btCapsuleShapeZ>(geometry.Radius, 2.0f * geometry.HalfHeight);
            break;
        }
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        const Engine::Quaternion& q = geometry.Rotation;
        object->setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(geometry.Position)));
        _world.addCollisionObject(object.get());
        _shapes.push_back(std::move(shape));
        _objects.push_back(std::move(object));
    }

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btCollisionWorld _world;
    std::vector<std::unique_ptr<btConvexShape>> _shapes;
    std::vector<std::unique_ptr<btCollisionObject>> _objects;
};

// The trivial callbacks: count every hit, never narrow the search.
struct CountingRay final : btCollisionWorld::RayResultCallback {
    int Hits = 0;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult&, bool) override {
        ++Hits;
        return m_closestHitFraction;
    }
};

struct CountingSweep final : btCollisionWorld::ConvexResultCallback {
    int Hits = 0;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult&, bool) override {
        ++Hits;
        return m_closestHitFraction;
    }
};

int RawRay(btCollisionWorld& world, int index) {
    CountingRay callback;
    Vector3 origin = RayOrigin(index);
    world.rayTest(ToBullet(origin), ToBullet(origin + Vector3::Forward() * QueryLength), callback);
    return callback.Hits;
}

int RawSweep(btCollisionWorld& world, const btConvexShape& shape, int index) {
    CountingSweep callback;
    Vector3 origin = RayOrigin(index);
    btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
    btTransform to(btQuaternion::getIdentity(), ToBullet(origin + Vector3::Forward() * QueryLength));
    world.convexSweepTest(&shape, from, to, callback);
    return callback.Hits;
}

#else

std::uint64_t Allocations() {
    return AllocationCounter::Allocations();
}

#endif

int EngineRay(Engine::RaycastHit* hits, int index) {
    return Engine::Physics::RaycastNonAlloc(RayOrigin(index), Vector3::Forward(), hits, BufferSize,
                                            QueryLength);
}

int EngineSphereCast(Engine::RaycastHit* hits, int index) {
    return Engine::Physics::SphereCastNonAlloc(RayOrigin(index), SweepRadius, Vector3::Forward(), hits,
                                               BufferSize, QueryLength);
}

int EngineBoxCast(Engine::RaycastHit* hits, int index) {
    return Engine::Physics::BoxCastNonAlloc(RayOrigin(index), SweepHalfExtents, Vector3::Forward(), hits,
                                            BufferSize, Engine::Quaternion::Identity(), QueryLength);
}

// Times `query(hits, index)` once per iteration over the ray set; fails the benchmark
// when a timed query allocated. Returns the nanoseconds of the whole loop and the hits
// found.
bool TimeEngine(benchmark::State& state, int (*query)(Engine::RaycastHit*, int), double& nanoseconds,
                std::int64_t& hits) {
    std::array<Engine::RaycastHit, BufferSize> buffer{};
    for (int i = 0; i < WarmUpQueries; ++i) {
        query(buffer.data(), i % RayCount);
    }
    hits = 0;
    int index = 0;
    const std::uint64_t allocationsBefore = Allocations();
    const std::uint64_t walksBefore = Engine::Physics::SyncWalkCount();
    const BenchClock::time_point start = BenchClock::now();
    for (auto _ : state) {
        hits += query(buffer.data(), index);
        index = (index + 1) % RayCount;
    }
    nanoseconds = NanosecondsSince(start);
    const std::uint64_t allocations = Allocations() - allocationsBefore;
    const auto queries = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["allocs_per_query"] = static_cast<double>(allocations) / queries;
    state.counters["sync_walks_per_query"] =
        static_cast<double>(Engine::Physics::SyncWalkCount() - walksBefore) / queries;
    if (allocations != 0) {
        const std::string message = std::to_string(allocations) + " allocations in " +
                                    std::to_string(state.iterations()) + " steady queries";
        state.SkipWithError(message.c_str());
        return false;
    }
    return true;
}

// What the engine side of a benchmark measured.
struct EngineRun {
    double Nanoseconds = 0.0;
    std::int64_t Hits = 0;
};

// Arg: 1 runs with AutoSyncTransforms (the default: each query first brings the world up
// to date, which costs one comparison when nothing moved), 0 without, to show what that
// costs. Empty when the benchmark failed (its error is set).
std::optional<EngineRun> MeasureEngine(benchmark::State& state, const EngineWorld& engine,
                                       int (*query)(Engine::RaycastHit*, int)) {
    if (!engine.Loaded()) {
        state.SkipWithError("the bench scene did not load");
        return std::nullopt;
    }
    Engine::Physics::SetAutoSyncTransforms(state.range(0) != 0);
    EngineRun run;
    if (!TimeEngine(state, query, run.Nanoseconds, run.Hits)) {
        return std::nullopt;
    }
    const auto queries = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
    state.counters["colliders"] = 200;
    state.counters["hits_per_query"] = static_cast<double>(run.Hits) / queries;
    state.counters["ns_per_query"] = run.Nanoseconds / queries;
    return run;
}

#if RAMPART_BENCH_RAW_BULLET

template <class Query>
double TimeRaw(std::int64_t iterations, Query query, std::int64_t& hits) {
    for (int i = 0; i < WarmUpQueries; ++i) {
        query(i % RayCount);
    }
    hits = 0;
    int index = 0;
    const BenchClock::time_point start = BenchClock::now();
    for (std::int64_t i = 0; i < iterations; ++i) {
        hits += query(index);
        index = (index + 1) % RayCount;
    }
    benchmark::DoNotOptimize(hits);
    return NanosecondsSince(start);
}

// Times `query(world, index)` on the raw twin of the engine's world as often as the
// engine ran, and reports the ratio; fails the benchmark when the two found different hits.
template <class Query>
void CompareWithRaw(benchmark::State& state, const EngineWorld& engine, const EngineRun& run, Query query) {
    RawWorld raw(engine);
    std::int64_t rawHits = 0;
    const double rawNs = TimeRaw(
        state.iterations(), [&raw, &query](int index) { return query(raw.World(), index); }, rawHits);
    if (rawHits != run.Hits) {
        const std::string message = "the engine found " + std::to_string(run.Hits) + " hits, raw Bullet " +
                                    std::to_string(rawHits) + ": the worlds differ";
        state.SkipWithError(message.c_str());
        return;
    }
    state.counters["raw_ns_per_query"] = rawNs / static_cast<double>(state.iterations());
    state.counters["ratio_to_raw_bullet"] = run.Nanoseconds / rawNs;
}

#endif

void BM_PhysicsRaycastNonAlloc(benchmark::State& state) {
    EngineWorld engine;
    const std::optional<EngineRun> run = MeasureEngine(state, engine, EngineRay);
#if RAMPART_BENCH_RAW_BULLET
    if (run) {
        CompareWithRaw(state, engine, *run,
                       [](btCollisionWorld& world, int index) { return RawRay(world, index); });
    }
#endif
}

void BM_PhysicsSphereCastNonAlloc(benchmark::State& state) {
    EngineWorld engine;
    const std::optional<EngineRun> run = MeasureEngine(state, engine, EngineSphereCast);
#if RAMPART_BENCH_RAW_BULLET
    if (run) {
        const btSphereShape sphere(SweepRadius);
        CompareWithRaw(state, engine, *run, [&sphere](btCollisionWorld& world, int index) {
            return RawSweep(world, sphere, index);
        });
    }
#endif
}

void BM_PhysicsBoxCastNonAlloc(benchmark::State& state) {
    EngineWorld engine;
    const std::optional<EngineRun> run = MeasureEngine(state, engine, EngineBoxCast);
#if RAMPART_BENCH_RAW_BULLET
    if (run) {
        const btBoxShape box(ToBullet(SweepHalfExtents));
        CompareWithRaw(state, engine, *run,
                       [&box](btCollisionWorld& world, int index) { return RawSweep(world, box, index); });
    }
#endif
}

BENCHMARK(BM_PhysicsRaycastNonAlloc)->Arg(1)->Arg(0)->Unit(benchmark::kNanosecond)->UseRealTime();
BENCHMARK(BM_PhysicsSphereCastNonAlloc)->Arg(1)->Arg(0)->Unit(benchmark::kNanosecond)->UseRealTime();
BENCHMARK(BM_PhysicsBoxCastNonAlloc)->Arg(1)->Arg(0)->Unit(benchmark::kNanosecond)->UseRealTime();

} // namespace
} // namespace Rampart::Bench
