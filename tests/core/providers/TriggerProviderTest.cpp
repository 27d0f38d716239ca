/*
 * Exercises two providers that report the start and the completion of a transition through a pair
 * of callbacks passed to Init. The delay provider is driven by passing frames of fixed length, the
 * animation provider by direct event calls or by an animator on the same object. The two differ
 * when Init comes again before completion: the delay keeps its first pair, the animation takes the
 * newest. Callbacks capture locals by reference, so each test runs its frames before those locals
 * go out of scope.
 */
#include "core/providers/AnimationTriggerProvider.h"
#include "core/providers/DelayTriggerProvider.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerData.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace RampartTests {
namespace {

using namespace Rampart::Core::Providers;
using Engine::SceneObject;

using TriggerProviderTest = EngineFixture;

TEST_F(TriggerProviderTest, DelayStartsAtOnceAndCompletesWhenTheDelayHasPassed) {
    auto& provider = SceneObject::Create("Delay").AddComponent<DelayTriggerProvider>();
    std::vector<std::string> heard;
    provider.Init([&]() { heard.push_back("started"); }, [&]() { heard.push_back("completed"); });
    EXPECT_EQ(heard, (std::vector<std::string>{"started"}));
    Frames(1, 0.1f);
    EXPECT_EQ(heard.size(), 1u);
    Frames(1, 0.1f); // 0.2 s, the default delay
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "completed"}));
}

// The first request wins: its completion still runs, and the one passed during the wait is
// dropped, not queued.
TEST_F(TriggerProviderTest, DelayAskedTwiceWithinItsDelayCompletesOnlyTheFirst) {
    auto& provider = SceneObject::Create("Delay").AddComponent<DelayTriggerProvider>();
    int first = 0;
    int second = 0;
    provider.Init(nullptr, [&]() { ++first; });
    Frames(1, 0.1f);
    provider.Init(nullptr, [&]() { ++second; });
    // Half a second is more than two default delays, so a second completion that was merely late
    // would show up here.
    Frames(5, 0.1f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    // The provider is reusable afterwards.
    provider.Init(nullptr, [&]() { ++second; });
    Frames(3, 0.1f);
    EXPECT_EQ(second, 1);
}

TEST_F(TriggerProviderTest, DelayOfADestroyedProviderNeverCompletes) {
    auto& provider = SceneObject::Create("Delay").AddComponent<DelayTriggerProvider>();
    int completed = 0;
    provider.Init(nullptr, [&]() { ++completed; });
    // Destroying the object while the delay is pending must cancel the callback, which would
    // otherwise run on behalf of a dead component.
    SceneObject::Destroy(provider.GetSceneObject());
    Frames(5, 0.1f);
    EXPECT_EQ(completed, 0);
}

TEST_F(TriggerProviderTest, AnimationEventsRunEachCallbackOncePerInit) {
    auto& provider = SceneObject::Create("Anim").AddComponent<AnimationTriggerProvider>();
    int started = 0;
    int completed = 0;
    provider.Init([&]() { ++started; }, [&]() { ++completed; });
    EXPECT_EQ(started, 1) << "Init reports the start itself";
    provider.OnStarted();
    provider.OnCompleted();
    // The first call used up the completion, so this one finds nothing to run and the count stays
    // at 1.
    provider.OnCompleted();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TriggerProviderTest, AnimationInitReplacesAnEarlierPendingCompletion) {
    auto& provider = SceneObject::Create("Anim").AddComponent<AnimationTriggerProvider>();
    int first = 0;
    int second = 0;
    provider.Init(nullptr, [&]() { ++first; });
    provider.Init(nullptr, [&]() { ++second; });
    // One event after two Init calls: only the newer completion is still held, so first stays 0.
    provider.OnCompleted();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// A completion that starts the next transition must keep the new pair, not lose it
// to the emptying of the slot it was called from.
TEST_F(TriggerProviderTest, AnimationCompletionThatReInitsKeepsTheNewCompletion) {
    auto& provider = SceneObject::Create("Anim").AddComponent<AnimationTriggerProvider>();
    int second = 0;
    // The outer completion calls Init while it is itself running. The first OnCompleted stores the
    // inner callback and the second runs it, giving exactly 1.
    provider.Init(nullptr, [&]() { provider.Init(nullptr, [&]() { ++second; }); });
    provider.OnCompleted();
    provider.OnCompleted();
    EXPECT_EQ(second, 1);
}

// Beside an animator, the provider hears its clip's events of its two names itself.
TEST_F(TriggerProviderTest, AnimationEventsOfTheAnimatorBesideItReachIt) {
    Engine::AnimatorStateData open;
    open.Name = "Open";
    open.Length = 1.0f;
    // The first element fixes the type as a pair of float and const char*, which the braced ones
    // then convert to.
    for (auto [time, name] : {std::pair{0.0f, "OnStarted"}, {0.5f, "Unrelated"}, {1.0f, "OnCompleted"}}) {
        Engine::AnimationEventData event;
        event.Time = time;
        event.FunctionName = name;
        open.Events.push_back(event);
    }
    Engine::AnimatorLayerData layer;
    layer.States = {open};
    Engine::AnimatorControllerData data;
    data.Name = "Opening";
    data.Layers = {layer};
    std::shared_ptr<const Engine::AnimatorController> controller;
    std::string error;
    ASSERT_TRUE(Engine::AnimatorController::TryBuild(data, controller, error)) << error;

    SceneObject& object = SceneObject::Create("Anim");
    object.AddComponent<Engine::Animator>().SetController(controller);
    auto& provider = object.AddComponent<AnimationTriggerProvider>();
    std::vector<std::string> heard;
    provider.Init(nullptr, [&]() { heard.push_back("completed"); });
    // Added after Init has already reported its start, so this callback can only be run by the
    // clip's event at time 0.
    provider.AddStarted([&]() { heard.push_back("started"); });
    Frames(1, 0.25f);
    EXPECT_EQ(heard, (std::vector<std::string>{"started"}));
    // Total time goes from 0.25 to 0.75 s, past the unrelated event at 0.5, and nothing new is
    // heard. The next two frames reach 1.25 s and pass the completion at 1.0.
    Frames(2, 0.25f);
    EXPECT_EQ(heard, (std::vector<std::string>{"started"}));
    Frames(2, 0.25f);
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "completed"}));
}

} // namespace
} // namespace RampartTests
