// Animator-helper benchmarks: a steady frame of 100 walking units, each with an
// animator, its event listener and a `UnitAnimatorController` measuring its speed, and
// each clip raising an event that runs an installed callback — what a fight's actors
// cost per frame, and proof that such a frame allocates nothing (habit 10).
//
// A benchmark fails with an error, rather than printing a number, when any timed frame
// allocated or when the events it claims to exercise did not fire.

#include "AllocationCounter.h"
#include "core/animation/AnimatorEventListener.h"
#include "core/animation/UnitAnimatorController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace Rampart::Bench {
namespace {

using Core::Animation::UnitAnimatorController;
using Misc::AnimatorEventListener;

constexpr float AnimatorFrameDelta = 1.0f / 60.0f;
// Frame 1 runs Start (subscriptions, list growth); the rest, two seconds in all, take
// every unit through a full fast-and-slow cycle, its transitions and its first events, so
// caches that grow on first use (the animator's listener list) are grown before timing.
constexpr int AnimatorWarmUpFrames = 120;

// Walks back and forth, fast then slow, so "MovementState" keeps changing.
class Walker final : public Engine::Behaviour {
public:
    void Update() override {
        _elapsed += Engine::Time::DeltaTime();
        const float speed = static_cast<int>(_elapsed) % 2 == 0 ? 3.0f : 0.5f;
        Engine::Transform& transform = GetTransform();
        Engine::Vector3 position = transform.Position();
        position.x += speed * Engine::Time::DeltaTime();
        transform.SetPosition(position);
    }

private:
    float _elapsed = 0.0f;
};

std::shared_ptr<const Engine::AnimatorController> WalkerController() {
    Engine::AnimatorControllerData data;
    data.Name = "Walker";
    Engine::AnimatorParameterData movement;
    movement.Name = "MovementState";
    movement.Type = Engine::AnimatorParameterType::Int;
    data.Parameters.push_back(movement);

    Engine::AnimationEventData event;
    event.Time = 0.5f;
    event.FunctionName = "FireAnimEvent";
    Engine::AnimatorStateData run;
    run.Name = "run";
    run.Length = 0.5f;
    run.Loop = true;
    run.Events.push_back(event);
    Engine::AnimatorStateData idle = run;
    idle.Name = "idle";

    Engine::AnimatorConditionData moving{"MovementState", Engine::AnimatorConditionMode::Greater, 0.0f};
    Engine::AnimatorConditionData still{"MovementState", Engine::AnimatorConditionMode::Equals, 0.0f};
    Engine::AnimatorTransitionData toRun;
    toRun.To = "run";
    toRun.Conditions.push_back(moving);
    Engine::AnimatorTransitionData toIdle;
    toIdle.To = "idle";
    toIdle.Conditions.push_back(still);
    idle.Transitions.push_back(toRun);
    run.Transitions.push_back(toIdle);

    Engine::AnimatorLayerData layer;
    layer.States = {idle, run};
    data.Layers.push_back(layer);

    std::shared_ptr<const Engine::AnimatorController> controller;
    std::string error;
    if (!Engine::AnimatorController::TryBuild(data, controller, error)) {
        return nullptr;
    }
    return controller;
}

void BM_UnitAnimatorFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::shared_ptr<const Engine::AnimatorController> controller = WalkerController();
    if (!controller) {
        state.SkipWithError("the bench controller did not build");
        return;
    }
    Engine::Runtime runtime;
    std::uint64_t fired = 0;
    runtime.Scenes().RegisterScene("AnimatorBench", 0, [&](Engine::Scene&) {
        for (int i = 0; i < count; ++i) {
            Engine::SceneObject& object = Engine::SceneObject::Create("Unit");
            object.GetTransform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
            object.AddComponent<Engine::Animator>().SetController(controller);
            object.AddComponent<AnimatorEventListener>();
            UnitAnimatorController& unit = object.AddComponent<UnitAnimatorController>();
            // Installed once, outside the timed frames; each event runs it.
            unit.PlayAnimation(UnitAnimatorController::AnimType::Run,
                               {{AnimatorEventListener::AnimEvent::Attack, [&fired] {
                                     ++fired;
                                 }}});
            object.AddComponent<Walker>();
        }
    });
    if (!runtime.Scenes().LoadSceneNow("AnimatorBench")) {
        state.SkipWithError("the bench scene did not load");
        return;
    }
    for (int frame = 0; frame < AnimatorWarmUpFrames; ++frame) {
        runtime.Step(AnimatorFrameDelta);
    }

    const std::uint64_t firedBefore = fired;
    FrameAllocationWatch watch;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        watch.BeginFrame();
        runtime.Step(AnimatorFrameDelta);
        watch.EndFrame();
    }
    const double elapsedNs =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();

    state.counters["allocs_per_frame"] = watch.AllocationsPerFrame();
    if (watch.FramesThatAllocated() != 0) {
        const std::string message = std::to_string(watch.FramesThatAllocated()) + " of " +
                                    std::to_string(watch.Frames()) + " steady frames allocated (" +
                                    std::to_string(watch.Allocations()) + " allocations in all)";
        state.SkipWithError(message.c_str());
        return;
    }
    // Each clip lasts half a second: past 30 frames every unit must have raised events.
    if (state.iterations() >= 30 && fired - firedBefore < static_cast<std::uint64_t>(count)) {
        state.SkipWithError("the animation events did not reach the installed callbacks");
        return;
    }
    const double frames = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["animators"] = count;
    state.counters["ns_per_frame"] = elapsedNs / frames;
    state.counters["ns_per_animator"] = elapsedNs / (frames * count);
    state.counters["events_per_frame"] = static_cast<double>(fired - firedBefore) / frames;
}

BENCHMARK(BM_UnitAnimatorFrame)->Arg(100)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
} // namespace Rampart::Bench
