/*
 * Checks that PlayAll runs a list of tween animations one after another, each started by the
 * completion of the one before. The fixture builds the steps and the sequence; each step adds its
 * name to ended through OnComplete, so that list gives the order of completion, and the x position
 * tells whether a step has begun.
 */
#include "core/motion/SkeinAnimationSequence.h"

#include "engine/tweens/TweenAnimation.h"
#include "tests/engine/tweens/TweenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Engine::TweenAnimation;
using Rampart::Core::Motion::SkeinAnimationSequence;

class SkeinAnimationSequenceTest : public TweenFixture {
protected:
    // A waiting one-second step of the chain that notes when it starts and ends.
    TweenAnimation& MakeStep(const std::string& name) {
        Engine::Runtime::ConstructionScope scope(scene);
        auto& step = Engine::SceneObject::Create(name).AddComponent<TweenAnimation>();
        // A linear move from 0 to 1 over one second makes x equal to the share of the step that
        // has played.
        step.AnimationType = Engine::TweenAnimationType::LocalMove;
        step.EndValue = {1, 0, 0};
        step.Duration = 1.0f;
        step.EaseType = Engine::Ease::Linear;
        // With this on, a step could play by itself, and its movement would say nothing about the
        // sequence.
        step.AutoPlay = false;
        step.OnComplete.AddListener([this, name] { ended.push_back(name); });
        return step;
    }

    float X(const TweenAnimation& step) const { return step.GetTransform().LocalPosition().x; }

    SkeinAnimationSequence& sequence =
        Engine::SceneObject::Create("Sequence").AddComponent<SkeinAnimationSequence>();
    std::vector<std::string> ended;
};

TEST_F(SkeinAnimationSequenceTest, EachAnimationStartsWhenTheOneBeforeCompletes) {
    TweenAnimation& first = MakeStep("first");
    TweenAnimation& second = MakeStep("second");
    TweenAnimation& third = MakeStep("third");
    sequence.Animations = {first, second, third};
    Frames(2, Quarter);
    EXPECT_EQ(X(first), 0.0f) << "nothing plays before PlayAll";

    sequence.PlayAll();
    Frames(4, Quarter);
    EXPECT_EQ(ended, (std::vector<std::string>{"first"}));
    EXPECT_NEAR(X(first), 1.0f, 1e-4f);
    EXPECT_GT(X(second), 0.0f) << "the next one is under way";
    EXPECT_EQ(X(third), 0.0f) << "and only that one";
    Frames(4, Quarter);
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "second"}));
    Frames(10, Quarter);
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(SkeinAnimationSequenceTest, MissingAnimationsAreSkippedAndAnEmptyListDoesNothing) {
    sequence.PlayAll();
    TweenAnimation& first = MakeStep("first");
    // The Ref outlives the object it points to, so the list gets a dead entry as well as a plain
    // null; the chain must pass over both and still reach last.
    Engine::Ref<TweenAnimation> gone(MakeStep("gone"));
    TweenAnimation& last = MakeStep("last");
    Engine::Object::Destroy(gone->GetSceneObject());
    Frames(1, Quarter);
    sequence.Animations = {first, nullptr, gone, last};
    sequence.PlayAll();
    Frames(12, Quarter);
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "last"}));
}

} // namespace
} // namespace RampartTests
