/*
 * Tests five small components: removal after a delay, a punch of the scale, a lag behind an
 * animated position, a blur flag driven by the time scale, and a particle pull that turns itself
 * off. Each test builds its own object; where time matters it steps frames of fixed length, so the
 * sum of the frame times decides what the object should look like at each check.
 */
#include "core/motion/AnimatorBlur.h"
#include "core/motion/AutoDestroy.h"
#include "core/motion/PunchScaler.h"
#include "core/motion/RubberEffect.h"
#include "core/motion/TargetParticles.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerData.h"
#include "engine/objects/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using namespace Rampart::Core::Motion;

class SmallEffectsTest : public EngineFixture {};

TEST_F(SmallEffectsTest, AutoDestroyRemovesItsObjectAfterTheDelay) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Spark");
    object.AddComponent<AutoDestroy>()._delay = 0.4f;
    Engine::Ref<Engine::SceneObject> ref(object);
    // 0.3 s is short of the 0.4 s delay; the next three frames bring it to 0.6 s, past it.
    Frames(3, 0.1f);
    EXPECT_TRUE(ref.IsAlive());
    Frames(3, 0.1f);
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(SmallEffectsTest, PunchScalerStartsFromTheRestingScaleEveryTime) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Button");
    object.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    auto& scaler = object.AddComponent<PunchScaler>();
    scaler._target = &object.GetTransform();
    Frames(1, 0.05f);
    scaler.Scale();
    Frames(2, 0.05f);
    EXPECT_NE(object.GetTransform().LocalScale(), Engine::Vector3(2.0f, 2.0f, 2.0f));
    scaler.Scale(); // mid-punch: back to rest first
    // No frame runs in between, so Scale itself must restore the scale. Punching from a
    // half-finished value would let the size drift with repeated calls.
    EXPECT_EQ(object.GetTransform().LocalScale(), Engine::Vector3(2.0f, 2.0f, 2.0f));
    Frames(10, 0.05f);
    EXPECT_EQ(object.GetTransform().LocalScale(), Engine::Vector3(2.0f, 2.0f, 2.0f));
}

TEST_F(SmallEffectsTest, RubberEffectLagsAtMostItsMaximumBehindTheAnimation) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Bone");
    auto& rubber = object.AddComponent<RubberEffect>();
    rubber.bounceFactor = 1.0f;
    // Gives the effect a frame at the old position, so that the jump below has something to lag
    // behind.
    Frames(1, 0.1f);
    // The animation jumps the bone 1 m; the effect holds it back by at most 0.05.
    object.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    Frames(1, 0.1f);
    EXPECT_NEAR(object.GetTransform().Position().x, 0.95f, 1e-4f);
}

TEST_F(SmallEffectsTest, AnimatorBlurFollowsTheTimeScale) {
    struct Case {
        float scale;
        bool blur;
    };
    // Slowed or stopped time blurs; running slightly fast, at 1.05, does not.
    for (const Case& c : {Case{1.0f, false}, Case{1.05f, false}, Case{0.0f, true}, Case{0.5f, true}}) {
        EXPECT_EQ(AnimatorBlur::ShouldBlur(c.scale), c.blur) << c.scale;
    }

    Engine::AnimatorControllerData data;
    data.Name = "Blur";
    data.Parameters = {{"Start", Engine::AnimatorParameterType::Bool},
                       {"IsBlur", Engine::AnimatorParameterType::Bool}};
    Engine::AnimatorLayerData layer;
    Engine::AnimatorStateData idle;
    idle.Name = "Idle";
    layer.States = {idle};
    data.Layers = {layer};
    std::shared_ptr<const Engine::AnimatorController> controller;
    std::string error;
    ASSERT_TRUE(Engine::AnimatorController::TryBuild(data, controller, error)) << error;

    Engine::SceneObject& object = Engine::SceneObject::Create("Blurred");
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(controller);
    object.AddComponent<AnimatorBlur>();
    Frames(1, 0.1f);
    EXPECT_TRUE(animator.GetBool("Start"));
    EXPECT_FALSE(animator.GetBool("IsBlur"));
    Engine::Time::SetTimeScale(0.0f);
    Frames(1, 0.1f);
    EXPECT_TRUE(animator.GetBool("IsBlur"));
    // The time scale belongs to the whole engine, not to this object, so it is put back.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(SmallEffectsTest, TargetParticlesWithoutASystemSwitchesItselfOff) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Loose");
    auto& pull = object.AddComponent<TargetParticles>();
    // Read without a frame in between: the component turns itself off while being added.
    EXPECT_FALSE(pull.IsEnabled());
}

} // namespace
} // namespace RampartTests
