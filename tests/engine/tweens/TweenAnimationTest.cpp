/*
 * Checks a component that plays one tween from settings held on itself. `Make` builds an object
 * with the component and lets the test fill in the settings before the component wakes. Frames of
 * a quarter second then drive it, and the tests read the moved transform, the completion event and
 * the tween handle. Together they cover playing by itself, waiting for `Play`, and a target other
 * than its own transform, alive and destroyed.
 */
#include "engine/tweens/TweenAnimation.h"

#include "tests/engine/tweens/TweenFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace RampartTests {
namespace {

using Engine::TweenAnimation;
using Engine::TweenAnimationType;
using Engine::Vector3;

class TweenAnimationTest : public TweenFixture {
protected:
    // As a scene builder makes it: configured before it wakes.
    TweenAnimation& Make(const std::function<void(TweenAnimation&)>& configure) {
        // The scope lasts until the return, so `configure` has set the fields by the time the
        // component wakes and reads them.
        Engine::Runtime::ConstructionScope scope(scene);
        auto& animation = Engine::SceneObject::Create("Animated").AddComponent<TweenAnimation>();
        animation.EaseType = Engine::Ease::Linear;
        configure(animation);
        return animation;
    }
};

TEST_F(TweenAnimationTest, AutoPlayRunsTheConfiguredTweenAndRaisesOnComplete) {
    int completions = 0;
    TweenAnimation& animation = Make([](TweenAnimation& a) {
        a.AnimationType = TweenAnimationType::LocalMove;
        a.EndValue = {4, 0, 0};
        a.Duration = 1.0f;
    });
    // Adding the listener after waking is early enough: no frame has run yet, and the one-second
    // tween ends in the fourth.
    animation.OnComplete.AddListener([&] { ++completions; });
    Frames(2, Quarter);
    EXPECT_NEAR(animation.GetTransform().LocalPosition().x, 2.0f, 1e-4f);
    EXPECT_EQ(completions, 0);
    Frames(2, Quarter);
    EXPECT_NEAR(animation.GetTransform().LocalPosition().x, 4.0f, 1e-4f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(animation.GetTween().IsActive()) << "auto-kill removes the finished tween";
}

TEST_F(TweenAnimationTest, WithoutAutoPlayItWaitsPausedUntilPlayed) {
    TweenAnimation& animation = Make([](TweenAnimation& a) {
        a.AnimationType = TweenAnimationType::Scale;
        a.EndValue = {3, 3, 3};
        a.AutoPlay = false;
        a.AutoKill = false;
    });
    Frames(8, Quarter);
    EXPECT_EQ(animation.GetTransform().LocalScale(), Vector3::One());
    animation.Play();
    // The duration is left at its default, so these 1.5 seconds need only be long enough to reach
    // the end.
    Frames(6, Quarter);
    EXPECT_NEAR(animation.GetTransform().LocalScale().x, 3.0f, 1e-4f);
    // Kept after its end, so it can run again.
    animation.Restart();
    EXPECT_NEAR(animation.GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(TweenAnimationTest, MovesItsTargetAndNothingOnceTheTargetHasDied) {
    Engine::Transform& other = MakeObject("Other");
    TweenAnimation& animation = Make([&](TweenAnimation& a) {
        a.AnimationType = TweenAnimationType::LocalMove;
        a.Target = other;
        a.EndValue = {0, 2, 0};
        a.Duration = 0.5f;
    });
    Frames(4, Quarter);
    EXPECT_NEAR(other.LocalPosition().y, 2.0f, 1e-4f);
    EXPECT_EQ(animation.GetTransform().LocalPosition(), Vector3::Zero());

    // Destruction takes effect at the end of a frame, so one has to run before `CreateTween` can
    // find the target gone.
    Engine::Object::Destroy(other.GetSceneObject());
    Frames(1, Quarter);
    EXPECT_FALSE(animation.CreateTween(true).IsActive());
    Frames(4, Quarter);
    EXPECT_EQ(animation.GetTransform().LocalPosition(), Vector3::Zero()) << "never its own transform instead";
}

} // namespace
} // namespace RampartTests
