/*
 * Checks that PlayAnimator starts a state at a given layer and time, that PlayOrResumeAnimator
 * leaves a state alone when it is already playing, and that both do nothing for an animator that
 * cannot play. The fixture builds an animator with a two-layer controller, and At turns a layer's
 * state and progress into one string to compare. Time moves only through Frames, so the expected
 * progress can be worked out from the state lengths.
 */
#include "core/extensions/AnimatorExtensions.h"

#include "engine/log/Log.h"
#include "tests/engine/animation/ControllerData.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Rampart::Core::Extensions {
namespace {

using Engine::Animator;
using Engine::SceneObject;
using namespace RampartTests::ControllerData;

// A gun: the base layer idles and fires; the overlay layer holds still or waves.
std::shared_ptr<const Engine::AnimatorController> GunController() {
    // Builds the controller from plain data on each call, so animators do not share one.
    // EXPECT_TRUE is used because the ASSERT macros cannot stand in a function that returns a
    // value; after a failed build the pointer is returned as it is.
    Engine::AnimatorControllerData data;
    data.Name = "Gun";
    data.Layers = {Layer({State("idle", 1.0f, true), State("fire", 1.0f)}),
                   Layer({State("still", 1.0f, true), State("wave", 2.0f)}, "Overlay")};
    std::shared_ptr<const Engine::AnimatorController> controller;
    std::string error;
    EXPECT_TRUE(Engine::AnimatorController::TryBuild(data, controller, error)) << error;
    return controller;
}

class AnimatorExtensionsTest : public RampartTests::EngineFixture {
public:
    // Public because the case table calls it through an AnimatorExtensionsTest reference, and
    // protected access from the derived test class does not extend to that type.
    Animator& MakeAnimator(const std::string& name, SceneObject* parent = nullptr) {
        Animator& made = SceneObject::Create(name, parent).AddComponent<Animator>();
        made.SetController(GunController());
        return made;
    }

protected:
    // "state@normalised time" of a layer.
    static std::string At(const Animator& animator, int layer) {
        const Engine::AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(layer);
        // The state info is asked about known names one at a time, so a state added to
        // GunController must be added here too or it reads as "none".
        for (const char* name : {"idle", "fire", "still", "wave"}) {
            if (info.IsName(name)) {
                return std::string(name) + "@" + std::to_string(info.NormalizedTime);
            }
        }
        return "none";
    }

    // Initialised after the EngineFixture base is constructed, so scene objects can already be
    // created here.
    Animator& animator = MakeAnimator("Gun");
};

TEST_F(AnimatorExtensionsTest, PlayAnimatorStartsTheStateOnTheLayerAtTheTime) {
    AnimatorExtensions::PlayAnimator(animator, "fire", 0, 0.5f);
    AnimatorExtensions::PlayAnimator(animator, "wave", 1, 0.25f);
    EXPECT_EQ(At(animator, 0), "fire@0.500000");
    EXPECT_EQ(At(animator, 1), "wave@0.250000");

    // One frame of 0.25 seconds adds 0.25 to fire, which lasts one second, but only 0.125 to wave,
    // which lasts two.
    Frames(1, 0.25f);
    EXPECT_EQ(At(animator, 0), "fire@0.750000");
    EXPECT_EQ(At(animator, 1), "wave@0.375000") << "wave lasts two seconds";

    // A state already playing is put back to the given time, not resumed.
    AnimatorExtensions::PlayAnimator(animator, "fire", 0, 0.0f);
    EXPECT_EQ(At(animator, 0), "fire@0.000000");
}

TEST_F(AnimatorExtensionsTest, PlayOrResumeGoesOnWithThePlayingStateAndStartsAnotherFromZero) {
    // Two frames bring idle to the middle, so a restart, which would read 0, can be told from a
    // resume.
    Frames(2, 0.25f);
    ASSERT_EQ(At(animator, 0), "idle@0.500000");

    AnimatorExtensions::PlayOrResumeAnimator(animator, "idle");
    EXPECT_EQ(At(animator, 0), "idle@0.500000");

    AnimatorExtensions::PlayOrResumeAnimator(animator, "fire");
    EXPECT_EQ(At(animator, 0), "fire@0.000000");

    // No layer given: the first layer that has the state plays it.
    AnimatorExtensions::PlayOrResumeAnimator(animator, "wave");
    EXPECT_EQ(At(animator, 0), "fire@0.000000");
    EXPECT_EQ(At(animator, 1), "wave@0.000000");
}

// An animator that is missing, dead, switched off or on an inactive object is left
// exactly as it was, and nothing is logged.
TEST_F(AnimatorExtensionsTest, AnAnimatorThatCannotPlayIsLeftAlone) {
    struct Case {
        const char* Name;
        // Makes the animator of the case (null for none) and puts it out of play.
        std::function<Animator*(AnimatorExtensionsTest&)> Arrange;
    };
    const Case cases[] = {
        {"no animator",
         [](AnimatorExtensionsTest&) -> Animator* {
             return nullptr;
         }},
        {"switched off",
         [](AnimatorExtensionsTest& test) {
             Animator& off = test.MakeAnimator("Off");
             // Set before the animator is switched off, so that it is already in force at that
             // moment.
             off.KeepStateOnDisable = true;
             off.SetEnabled(false);
             return &off;
         }},
        {"object inactive",
         [](AnimatorExtensionsTest& test) {
             Animator& hidden = test.MakeAnimator("Hidden");
             hidden.KeepStateOnDisable = true;
             hidden.GetSceneObject().SetActive(false);
             return &hidden;
         }},
        {"parent inactive",
         [](AnimatorExtensionsTest& test) {
             SceneObject& parent = SceneObject::Create("Parent");
             Animator& child = test.MakeAnimator("Child", &parent);
             // Only the parent is switched off; the child must count as inactive through its place
             // in the hierarchy.
             parent.SetActive(false);
             return &child;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Animator* target = c.Arrange(*this);
        // Created after Arrange, so only what the two calls below log is counted.
        Engine::LogCapture log;
        AnimatorExtensions::PlayAnimator(target, "fire", 0, 0.5f);
        AnimatorExtensions::PlayOrResumeAnimator(target, "wave");
        EXPECT_TRUE(log.Entries().empty());
        if (target != nullptr) {
            // No frame runs in this test, so both layers must still be at the start of their first
            // state; any other reading comes from the calls above.
            EXPECT_EQ(At(*target, 0), "idle@0.000000");
            EXPECT_EQ(At(*target, 1), "still@0.000000");
        }
    }
}

TEST_F(AnimatorExtensionsTest, AHeldRefToADestroyedAnimatorReadsAsMissing) {
    Engine::Ref<Animator> held(animator);
    // The fixture's animator reference is not to be used after this; only the held Ref can still
    // be asked whether the object is alive.
    Engine::Object::Destroy(animator.GetSceneObject());
    // The test lets a frame pass before it expects the Ref to read as dead.
    Frames(1);
    ASSERT_FALSE(held.IsAlive());
    Engine::LogCapture log;
    AnimatorExtensions::PlayAnimator(held, "fire", 0, 0.0f);
    AnimatorExtensions::PlayOrResumeAnimator(held, "fire");
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace
} // namespace Rampart::Core::Extensions
