// The first use of a pooled copy: a pool makes its copies whole and switches them off
// at once, before the physics world has attached any of their colliders, and hands
// them out later, mid-fight. The frame in which a copy is switched on for the first time
// attaches its colliders, and must allocate no more than the frame in which a copy
// comes back for the hundredth time.
//
// Three kinds of copy, as the game's pools hold them: a projectile (a trigger on a
// kinematic body), a crate (a solid child of a body) and a pickup area (a static trigger
// two objects below its root). All copies are made and switched off before the first
// step; each timed frame switches one more copy on for the first time and steps the
// world. Reported: the time of such a frame. The benchmark fails with an error, rather
// than printing a number, when a timed frame allocated (counted through the global
// operator new, AllocationCounter.h).

#include "AllocationCounter.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace Rampart::Bench {
namespace {

constexpr float StepDelta = 1.0f / 60.0f;
constexpr int CopiesPerKind = 64;
// Apart, so that no two copies ever touch.
constexpr float Spacing = 10.0f;

struct CopyKind {
    const char* Name;
    // The copy's root at `position`, switched on.
    Engine::SceneObject& (*Make)(Engine::Vector3 position);
};

Engine::SceneObject& MakeProjectile(Engine::Vector3 position) {
    Engine::SceneObject& root = Engine::SceneObject::Create("Projectile");
    root.GetTransform().SetPosition(position);
    root.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    root.AddComponent<Engine::SphereCollider>().SetIsTrigger(true);
    return root;
}

Engine::SceneObject& MakeCrate(Engine::Vector3 position) {
    Engine::SceneObject& root = Engine::SceneObject::Create("Crate");
    root.GetTransform().SetPosition(position);
    root.AddComponent<Engine::Rigidbody>().SetUseGravity(false);
    Engine::SceneObject::Create("Lid", &root).AddComponent<Engine::BoxCollider>();
    return root;
}

Engine::SceneObject& MakePickupArea(Engine::Vector3 position) {
    Engine::SceneObject& root = Engine::SceneObject::Create("Pickup");
    root.GetTransform().SetPosition(position);
    Engine::SceneObject& holder = Engine::SceneObject::Create("Holder", &root);
    Engine::SceneObject::Create("Area", &holder).AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
    return root;
}

constexpr CopyKind Kinds[] = {
    {"projectile", MakeProjectile},
    {"crate", MakeCrate},
    {"pickup area", MakePickupArea},
};
constexpr int Copies = CopiesPerKind * static_cast<int>(std::size(Kinds));

struct Copy {
    Engine::SceneObject* Root;
    const char* Kind;
};

void BM_PhysicsPooledCopyFirstUse(benchmark::State& state) {
    Engine::Runtime runtime;
    runtime.Scenes().RegisterScene("PhysicsPoolBench", 0, [](Engine::Scene&) {});
    if (runtime.Scenes().LoadSceneNow("PhysicsPoolBench") == nullptr) {
        state.SkipWithError("the bench scene did not load");
        return;
    }
    runtime.Step(StepDelta);
    // In the running scene, as a pool fills itself: each copy is switched on as it is
    // made (a scene's builder would hold them off until it is done), and all are switched
    // off before the next sync. The world's lists have held all of them at once, so a
    // timed frame only ever meets a copy that is new to the world, never a list that
    // must grow.
    std::vector<Copy> copies;
    for (int i = 0; i < Copies; ++i) {
        const CopyKind& kind = Kinds[static_cast<std::size_t>(i) % std::size(Kinds)];
        copies.push_back({&kind.Make({static_cast<float>(i) * Spacing, 0.0f, 0.0f}), kind.Name});
    }
    for (const Copy& copy : copies) {
        copy.Root->SetActive(false);
    }
    runtime.Step(StepDelta);

    FrameAllocationWatch watch;
    std::string firstAllocating;
    std::size_t next = 0;
    for (auto _ : state) {
        const Copy& copy = copies[next++];
        watch.BeginFrame();
        copy.Root->SetActive(true);
        runtime.Step(StepDelta);
        const std::uint64_t before = watch.FramesThatAllocated();
        watch.EndFrame();
        if (firstAllocating.empty() && watch.FramesThatAllocated() != before) {
            firstAllocating = copy.Kind;
        }
    }
    state.counters["allocs_per_frame"] = watch.AllocationsPerFrame();
    if (watch.FramesThatAllocated() != 0) {
        const std::string message = std::to_string(watch.FramesThatAllocated()) + " of " +
                                    std::to_string(watch.Frames()) + " first uses allocated (" +
                                    std::to_string(watch.Allocations()) + " allocations), the first a " +
                                    firstAllocating;
        state.SkipWithError(message.c_str());
    }
}

// One frame per copy: each is switched on once.
BENCHMARK(BM_PhysicsPooledCopyFirstUse)->Iterations(Copies)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Rampart::Bench
