/*
 * Drives a cloud object through Initialize on a stepped engine clock. The tests wire the handler's
 * main particle and its emotion list by hand, initialize it with one emotion, then step frames
 * until the cloud object is gone. Wiring must come before Initialize, since that call is what
 * starts the effects being checked.
 */
#include "core/emoji/CloudHandler.h"

#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

namespace Rampart::Core::Emoji {
namespace {

class CloudHandlerTest : public RampartTests::EngineFixture {
protected:
    Engine::ParticleSystem& MakeParticles(const char* name, Engine::SceneObject* parent, bool active) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name, parent);
        Engine::ParticleSystem& particles = object.AddComponent<Engine::ParticleSystem>();
        // Play-on-awake is turned off so that a later IsPlaying result speaks for the handler's
        // call and not for activation.
        particles.Settings.PlayOnAwake = false;
        object.SetActive(active);
        return particles;
    }
};

TEST_F(CloudHandlerTest, PlaysTheEmotionAndRemovesItselfAfterFiveSeconds) {
    Engine::SceneObject& cloud = Engine::SceneObject::Create("Cloud");
    CloudHandler& handler = cloud.AddComponent<CloudHandler>();
    Engine::ParticleSystem& main = MakeParticles("Main", &cloud, true);
    Engine::ParticleSystem& cry = MakeParticles("Cry", &cloud, false);
    Engine::ParticleSystem& happy = MakeParticles("Happy", &cloud, false);
    handler.MainParticle = Engine::Ref<Engine::ParticleSystem>(main);
    handler.Emotions = {{Engine::Ref<Engine::ParticleSystem>(cry), EmoType::Cry},
                        {Engine::Ref<Engine::ParticleSystem>(happy), EmoType::Happy}};
    // The reference is tested as a boolean and reads false once the object is destroyed, so it can
    // outlive the cloud.
    Engine::Ref<Engine::SceneObject> alive(cloud);

    handler.Initialize(EmoType::Happy);
    EXPECT_TRUE(main.IsPlaying());
    EXPECT_TRUE(happy.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(happy.IsPlaying());
    EXPECT_FALSE(cry.GetSceneObject().ActiveSelf());

    // 19 frames of 0.25 s make 4.75 s, just short of the five seconds; two more make 5.25 s, just
    // past them.
    Frames(19, 0.25f);
    EXPECT_TRUE(alive);
    Frames(2, 0.25f);
    EXPECT_FALSE(alive);
}

TEST_F(CloudHandlerTest, AnEmotionWithoutAnEffectStillPlaysTheCloudAndGoes) {
    Engine::LogCapture log;
    Engine::SceneObject& cloud = Engine::SceneObject::Create("Cloud");
    CloudHandler& handler = cloud.AddComponent<CloudHandler>();
    Engine::ParticleSystem& main = MakeParticles("Main", &cloud, true);
    handler.MainParticle = Engine::Ref<Engine::ParticleSystem>(main);
    Engine::Ref<Engine::SceneObject> alive(cloud);
    // The emotion list was left empty, so the lookup finds nothing: the handler warns, but the
    // main particle and the timed removal still run.
    handler.Initialize(EmoType::Scared);
    EXPECT_TRUE(main.IsPlaying());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no effect for emotion 3"));
    Frames(21, 0.25f);
    EXPECT_FALSE(alive);
}

} // namespace
} // namespace Rampart::Core::Emoji
