/*
 * Checks the strategies for showing and hiding a root object: transform effects, a canvas group
 * fade and an animator whose end is reported from outside. Enable and Disable start a change and
 * call back when it completes, TryEnable and TryDisable first skip a state already reached, and
 * DisableInstantly hides without waiting. Time moves only through Frames, so the tests can look
 * between steps. The strategies differ in two points callers must know: whether the root is still
 * active inside the hide callback, and whether an interrupted show still calls back.
 */
#include "core/providers/AnimationTriggerProvider.h"
#include "core/providers/AnimatorRoot.h"
#include "core/providers/CanvasGroupRoot.h"
#include "core/providers/DoLocalMoveTransformEffect.h"
#include "core/providers/DoScaleTransformEffect.h"
#include "core/providers/RootBehavior.h"
#include "core/providers/TransformRoot.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using namespace Rampart::Core::Providers;
using Engine::SceneObject;

// One step lands in the middle of a default fade and two on its end; the checks between frames
// depend on that ratio.
constexpr float Step = 0.1f; // seconds per frame; the default fades last 0.2 s

class RootProviderTest : public EngineFixture {
protected:
    // A counter callback, for "how many times did it complete".
    std::function<void()> Count(int& calls) {
        // The counter is captured by reference and has to stay alive for as long as the callback
        // may still run.
        return [&calls]() {
            ++calls;
        };
    }

    std::unique_ptr<TransformRoot> MakeTransformRoot(SceneObject& root) {
        auto provider = std::make_unique<TransformRoot>();
        provider->Reset(root);
        return provider;
    }

    std::unique_ptr<CanvasGroupRoot> MakeCanvasGroupRoot(SceneObject& root) {
        auto provider = std::make_unique<CanvasGroupRoot>();
        // Only the group is set. Root() is answered from it, so this provider has no root of its
        // own to wire.
        provider->_canvasGroup = root.AddComponent<Engine::CanvasGroup>();
        return provider;
    }

    // An animator-style root whose end the test reports by hand.
    std::unique_ptr<AnimatorRoot> MakeAnimatorRoot(SceneObject& root, AnimationTriggerProvider*& trigger) {
        // The trigger sits on a separate object, so switching the root off does not touch it. The
        // caller receives it through the reference parameter and calls OnCompleted where an
        // animation would report its end.
        SceneObject& host = SceneObject::Create("TriggerHost");
        trigger = &host.AddComponent<AnimationTriggerProvider>();
        auto provider = std::make_unique<AnimatorRoot>();
        provider->_subRoot = root;
        provider->_triggerProvider = Engine::Ref<TriggerProvider>(trigger);
        return provider;
    }
};

// The wrappers' contract, for every strategy: asking for the state a root is already
// in does nothing and never calls back.
TEST_F(RootProviderTest, WrappersNeverCallBackForTheStateAlreadyReached) {
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
    SceneObject& c = SceneObject::Create("C");
    AnimationTriggerProvider* trigger = nullptr;
    std::vector<std::unique_ptr<RootProvider>> providers;
    providers.push_back(MakeTransformRoot(a));
    providers.push_back(MakeCanvasGroupRoot(b));
    providers.push_back(MakeAnimatorRoot(c, trigger));
    for (auto& provider : providers) {
        // The strategies share one loop; the root's name, A, B or C, tells in a failure message
        // which one it was.
        SCOPED_TRACE(provider->Root()->Name());
        int calls = 0;
        provider->TryEnable(Count(calls)); // already shown
        // Half a second is well past the 0.2 s of a default fade, so a callback that came late
        // would be counted too.
        Frames(5, Step);
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(provider->Root()->ActiveSelf());

        // Brings the root to the hidden state without any callback, which sets up the second half
        // of the check.
        provider->DisableInstantly();
        provider->TryDisable(Count(calls)); // already hidden
        Frames(5, Step);
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(provider->Root()->ActiveSelf());
    }
}

TEST_F(RootProviderTest, TransformRootWithoutEffectsCompletesInsideTheCall) {
    SceneObject& root = SceneObject::Create("Root");
    root.SetActive(false);
    auto provider = MakeTransformRoot(root);
    int shown = 0;
    // With no effect set there is nothing to wait for, so the count is checked without running a
    // frame.
    provider->Enable(Count(shown));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(root.ActiveSelf());

    bool activeAtCallback = false;
    // The flag starts as false, so true can only come from a callback that saw the root active.
    // The canvas group and animator roots do it the other way round and switch the root off first.
    provider->Disable([&]() { activeAtCallback = root.ActiveSelf(); });
    EXPECT_TRUE(activeAtCallback) << "the hide callback runs before the root goes off";
    EXPECT_FALSE(root.ActiveSelf());
}

TEST_F(RootProviderTest, ScaleEffectGrowsFromNothingAndCompletesWhenTheTweenEnds) {
    SceneObject& root = SceneObject::Create("Root");
    root.SetActive(false);
    auto provider = MakeTransformRoot(root);
    provider->_activationEffect = std::make_unique<DoScaleTransformEffect>();
    int shown = 0;
    provider->Enable(Count(shown));
    // The scale is already zero when Enable returns, so the object is not seen at full size before
    // the first frame.
    EXPECT_EQ(root.GetTransform().LocalScale().x, 0.0f);
    EXPECT_EQ(shown, 0);
    // 0.1 s of the tween's 0.2 s: still running, so no callback yet. The next frame reaches the
    // end.
    Frames(1, Step);
    EXPECT_EQ(shown, 0);
    Frames(1, Step);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(root.GetTransform().LocalScale().y, 1.0f);
}

// A hide effect started during the show effect stops it: the show's callback is lost
// by design, the hide's runs, and the root ends hidden.
TEST_F(RootProviderTest, MoveEffectsStopTheRunningEffectOfTheirTarget) {
    SceneObject& root = SceneObject::Create("Root");
    root.SetActive(false);
    auto provider = MakeTransformRoot(root);
    provider->_activationEffect = std::make_unique<DoLocalMoveTransformEffect>();
    provider->_deactivationEffect = std::make_unique<DoLocalMoveTransformEffect>();
    int shown = 0;
    int hidden = 0;
    provider->TryEnable(Count(shown));
    Frames(1, Step);
    // The show effect is halfway, at 0.1 s, and the root is active, so the wrapper lets the hide
    // start. The five frames after it would be enough for both effects to finish, which makes the
    // missing show callback a real result and not a matter of time.
    provider->TryDisable(Count(hidden));
    Frames(5, Step);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(root.ActiveSelf());
}

TEST_F(RootProviderTest, CanvasGroupFadeCompletesOnTheFrameItsDurationEnds) {
    SceneObject& root = SceneObject::Create("Root");
    root.SetActive(false);
    auto provider = MakeCanvasGroupRoot(root);
    auto* group = root.GetComponent<Engine::CanvasGroup>();
    int shown = 0;
    provider->TryEnable(Count(shown));
    EXPECT_TRUE(root.ActiveSelf());
    // The root is switched on at once but starts fully transparent, so the fade begins from
    // nothing.
    EXPECT_EQ(group->Alpha(), 0.0f);
    Frames(1, Step); // 0.1 s
    EXPECT_EQ(shown, 0);
    // Strict bounds on both sides show that the fade is under way without tying the test to a
    // particular curve.
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    Frames(1, Step); // 0.2 s
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(group->Alpha(), 1.0f);

    // Starts as true, so false can only have been written by a callback that found the root
    // switched off.
    bool activeAtCallback = true;
    provider->TryDisable([&]() { activeAtCallback = root.ActiveSelf(); });
    Frames(1, Step);
    EXPECT_TRUE(root.ActiveSelf()) << "still hiding";
    Frames(1, Step);
    EXPECT_FALSE(activeAtCallback) << "the root goes off before the hide callback";
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(group->Alpha(), 0.0f);
}

// A popup closed fast while it fades in: the fade ends at once, so the view does not
// come back when it would have finished, and the show's completion still arrives.
TEST_F(RootProviderTest, DisableInstantlyDuringACanvasFadeEndsTheFadeAndKeepsTheViewClosed) {
    SceneObject& root = SceneObject::Create("Root");
    root.SetActive(false);
    auto provider = MakeCanvasGroupRoot(root);
    auto* group = root.GetComponent<Engine::CanvasGroup>();
    int shown = 0;
    provider->TryEnable(Count(shown));
    Frames(1, Step);
    // The fade is at 0.1 s of 0.2 s. Ending it must deliver the show's callback inside this call,
    // as the count is read before another frame runs.
    provider->DisableInstantly();
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(shown, 1) << "nothing waits for ever on a fast-closed view";
    // Runs well past the moment at which the fade would have ended by itself. Neither a
    // reactivated root nor a second callback may appear.
    Frames(5, Step);
    EXPECT_FALSE(root.ActiveSelf()) << "the fade's end must not show it again";
    EXPECT_EQ(shown, 1);

    // And it can be opened again, and closed fast once shown.
    provider->TryEnable(Count(shown));
    Frames(2, Step);
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(group->Alpha(), 1.0f);
    provider->DisableInstantly();
    Frames(2, Step);
    EXPECT_FALSE(root.ActiveSelf());
    // This time the fade had finished before the fast close, so no completion was pending and the
    // count stays at 2.
    EXPECT_EQ(shown, 2);
}

TEST_F(RootProviderTest, CanvasGroupHideDuringShowEndsHidden) {
    SceneObject& root = SceneObject::Create("Root");
    root.SetActive(false);
    auto provider = MakeCanvasGroupRoot(root);
    std::vector<std::string> order;
    provider->TryEnable([&]() { order.push_back("shown"); });
    Frames(1, Step);
    // Unlike the move effects, an interrupted fade still reports its show, and it must do so
    // before the hide reports its own end. A caller that pairs the two callbacks relies on this
    // order.
    provider->TryDisable([&]() { order.push_back("hidden"); });
    Frames(3, Step);
    EXPECT_EQ(order, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_FALSE(root.ActiveSelf());
}

TEST_F(RootProviderTest, CanvasGroupFadeOfADestroyedRootNeverCallsBack) {
    SceneObject& root = SceneObject::Create("Root");
    root.SetActive(false);
    auto provider = MakeCanvasGroupRoot(root);
    int shown = 0;
    provider->TryEnable(Count(shown));
    // The root goes while the fade is running. The frames that follow must neither reach the dead
    // group nor call back, and the provider then answers null and inactive without raising.
    SceneObject::Destroy(root);
    Frames(3, Step);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(provider->Root(), nullptr);
    EXPECT_FALSE(provider->IsActive());
}

TEST_F(RootProviderTest, AnimatorRootDeactivatesBeforeItsHideCallback) {
    SceneObject& root = SceneObject::Create("Root");
    root.SetActive(false);
    AnimationTriggerProvider* trigger = nullptr;
    auto provider = MakeAnimatorRoot(root, trigger);
    int shown = 0;
    provider->TryEnable(Count(shown));
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(shown, 0);
    // No frames are run in this test: the show stays pending until the trigger reports the end,
    // and completes inside that call.
    trigger->OnCompleted();
    EXPECT_EQ(shown, 1);

    // Starts as true for the same reason as in the fade test: only the callback can turn it to
    // false.
    bool activeAtCallback = true;
    provider->TryDisable([&]() { activeAtCallback = root.ActiveSelf(); });
    EXPECT_TRUE(root.ActiveSelf()) << "hiding until the animation reports its end";
    trigger->OnCompleted();
    EXPECT_FALSE(activeAtCallback);
    EXPECT_FALSE(root.ActiveSelf());
}

TEST_F(RootProviderTest, AnimatorRootUnderAnInactiveParentReEnablesEachTime) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& root = SceneObject::Create("Root", &parent);
    // The root's own flag is not enough here. With the parent off, IsActive stays false even after
    // a completed show, so the second TryEnable does not count as already reached and runs again:
    // two requests, two callbacks.
    parent.SetActive(false);
    AnimationTriggerProvider* trigger = nullptr;
    auto provider = MakeAnimatorRoot(root, trigger);
    int shown = 0;
    provider->TryEnable(Count(shown));
    trigger->OnCompleted();
    provider->TryEnable(Count(shown));
    trigger->OnCompleted();
    EXPECT_FALSE(provider->IsActive());
    EXPECT_EQ(shown, 2);
}

TEST_F(RootProviderTest, UnwiredProvidersRefuseWithoutCallingBack) {
    // The refusals below are logged as errors; this has to be in force before them so that the
    // test can go on and count them.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture capture;
    AnimatorRoot animator;
    CanvasGroupRoot canvas;
    TransformRoot transform;
    std::vector<RootProvider*> providers{&animator, &canvas, &transform};
    for (RootProvider* provider : providers) {
        int calls = 0;
        provider->Enable(Count(calls));
        provider->Disable(Count(calls));
        provider->DisableInstantly();
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(provider->IsActive());
    }
    // Three providers with three refused calls each, Enable, Disable and DisableInstantly.
    // IsActive is asked as well but adds no error.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 9);
}

TEST_F(RootProviderTest, RootBehaviorChangeTypeRefusesNullAndKeepsItsProvider) {
    SceneObject& root = SceneObject::Create("Root");
    auto& behaviour = root.AddComponent<RootBehavior>();
    // Gives the behaviour a working provider, whose address is then compared to show that the
    // refused change left it in place.
    behaviour.Reset();
    RootProvider* before = &behaviour.Provider();
    try {
        behaviour.ChangeType(nullptr);
        FAIL() << "expected a throw";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Root is null!");
    }
    EXPECT_EQ(&behaviour.Provider(), before);
    // The provider kept must also still work, not just have the same address: it hides the root it
    // was wired to.
    behaviour.Disable();
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_FALSE(behaviour.IsActive());
}

} // namespace
} // namespace RampartTests
