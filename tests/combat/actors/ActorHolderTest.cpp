// Actors in a scene: initialisation from a configuration copy, the once-only death
// report, and the soldier's death into a ragdoll that falls, rests and sinks away.

#include "combat/actors/AIConfig.h"
#include "combat/actors/ActorDeathAnimation.h"
#include "combat/actors/ActorHolder.h"
#include "combat/actors/ActorMaterials.h"
#include "combat/actors/ActorsConfig.h"
#include "combat/actors/FiringActorConfig.h"
#include "combat/actors/IActorsHandler.h"
#include "combat/ragdoll/Ragdoll.h"
#include "combat/ragdoll/SoldierTemplate.h"
#include "core/visuals/IVisualService.h"
#include "core/visuals/VisualPreset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/TemplateRegistry.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Rampart::Combat::Actors {
namespace {

using Engine::SceneObject;
using Engine::Vector3;

// Counts the reports and keeps the last actor by address only, without owning it.
class CountingHandler : public IActorsHandler {
public:
    void Died(ActorHolder& actor) override {
        ++Deaths;
        Last = &actor;
    }
    int Deaths = 0;
    ActorHolder* Last = nullptr;
};

// A spawner stand-in that is itself a scene component, so it can be gone first.
class SpawnerComponent : public Engine::Behaviour, public CountingHandler {
public:
    std::string TypeName() const override { return "SpawnerComponent"; }
};

// Answers each request with the same preset and records what was asked, so a test can check both
// the request and that the holder kept the preset it was given.
class FakeVisualService : public Core::Visuals::IVisualService {
public:
    const Core::Visuals::VisualPreset* GetPreset(Damage::Team team, int level) override {
        AskedTeam = team;
        AskedLevel = level;
        return &Preset;
    }
    int GetPresetIndex(Damage::Team) override { return 1; }

    Core::Visuals::VisualPreset Preset;
    // Starts with values other than those the test expects (Enemy and 1), so they can only have
    // come from a call.
    Damage::Team AskedTeam = Damage::Team::Player;
    int AskedLevel = 0;
};

// The way raiders and skydivers die: on their hittable's death they report once and
// play their death, and count the end of it.
class TestSoldier : public ActorHolder {
public:
    void Init(IActorsHandler& handler, std::unique_ptr<ActorConfig> actorConfig,
              Battle::Buffs::IBuffManager* buffManager, Core::Visuals::IVisualService& visualService) override {
        // Has to come first: SetupDamageable takes the health from the configuration stored here
        // and changes nothing while there is none.
        ActorHolder::Init(handler, std::move(actorConfig), buffManager, visualService);
        SetupDamageable();
        Damageable()->OnDeath.Subscribe([this] {
            ReportDeath();
            if (auto* death = GetSceneObject().GetComponent<ActorDeathAnimation>()) {
                // The callback runs when the sinking has ended, not when the death starts, so Sunk
                // counts finished deaths.
                death->PlayDeathAnimation([this] { ++Sunk; });
            }
        });
    }
    int Sunk = 0;
};

class ActorHolderTest : public RampartTests::PhysicsFixture {
protected:
    // Seconds per step, so 20 steps make one second of the scene.
    static constexpr float Frame = 0.05f;

    ActorHolderTest() {
        // MakeSoldier looks the soldier's template up by name, so the templates must be registered
        // before a soldier is made.
        Ragdoll::RegisterSoldierTemplates();
        RegisterActorMaterials();
    }

    static std::unique_ptr<ActorConfig> Copy(const char* name) { return ActorsConfig::Instance().Find(name)->GetCopy(); }

    // The enemy soldier template made an actor: a hittable, a standing body and
    // collider of its own, the death animation over its ragdoll, and the actor. Its own
    // body has no gravity: once dead only the bones fall, and the body stays where the
    // soldier stood, so the sink starts from there.
    TestSoldier& MakeSoldier(Vector3 position) {
        SceneObject& root = Engine::TemplateRegistry::Get().Instantiate(
            Ragdoll::SoldierTemplateName(Damage::Team::Enemy), position, Engine::Quaternion::Identity(), nullptr);
        auto& body = root.AddComponent<Engine::Rigidbody>();
        // Held in place while alive; the death turns this off, which the test of a full death
        // checks.
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        auto& collider = root.AddComponent<Engine::BoxCollider>();
        collider.SetSize({0.6f, 0.2f, 0.6f});
        auto& damageable = root.AddComponent<Damage::DamageableLight>();
        damageable.SetTeam(Damage::Team::Enemy);
        auto& death = root.AddComponent<ActorDeathAnimation>();
        // The fields of the death animation are filled by hand here. The body and collider are
        // those of the root, while the ragdoll came with the template.
        death._ragdoll = root.GetComponent<Ragdoll::Ragdoll>();
        death._mainRigidbody = &body;
        death._mainEnemyCollider = &collider;
        std::vector<Engine::MeshRenderer*> renderers;
        root.GetComponentsInChildren(renderers);
        // All the renderers below the root are listed, since the death test expects each of them
        // to change to the death material.
        for (Engine::MeshRenderer* renderer : renderers) {
            death._rendererToChangeMaterial.emplace_back(renderer);
        }
        death._onDie.AddListener([this] { ++diedEvents; });
        auto& soldier = root.AddComponent<TestSoldier>();
        // Set before Init, which subscribes to this hittable's death and gives it its health.
        soldier._damageable = &damageable;
        return soldier;
    }

    static Engine::Rigidbody& Torso(TestSoldier& soldier) {
        return *soldier.GetSceneObject().GetComponent<Ragdoll::Ragdoll>()->CenterBody();
    }

    // Judged by the root, not the bones, which fall on their own. It holds only for soldiers
    // placed at height 0; the small margin keeps rounding from counting as sinking.
    static bool Sinking(TestSoldier& soldier) { return soldier.GetTransform().Position().y < -0.001f; }

    CountingHandler handler;
    FakeVisualService visuals;
    int diedEvents = 0;
};

TEST_F(ActorHolderTest, ActorsFromOneAssetHoldIndependentCopiesAndTakeTheirHealthFromThem) {
    TestSoldier& first = MakeSoldier({0.0f, 0.0f, 0.0f});
    TestSoldier& second = MakeSoldier({3.0f, 0.0f, 0.0f});
    std::unique_ptr<ActorConfig> boosted = Copy("Marauder");
    // The spawner applies the enemy buffs to the copy before Init.
    boosted->GetIntParameters()[0]->AdditionalMultiplier = 2.0f;
    boosted->GetFloatParameters()[0]->AdditionalMultiplier = 3.0f;
    first.Init(handler, std::move(boosted), nullptr, visuals);
    second.Init(handler, Copy("Marauder"), nullptr, visuals);

    const auto& asset = dynamic_cast<const FiringActorConfig&>(*ActorsConfig::Instance().Find("Marauder"));
    const auto& firstConfig = dynamic_cast<const FiringActorConfig&>(*first.Config());
    const auto& secondConfig = dynamic_cast<const FiringActorConfig&>(*second.Config());
    // Different objects although both came from the same asset.
    EXPECT_NE(first.Config(), second.Config());
    EXPECT_EQ(first.Damageable()->MaxHp(), 2 * asset.HP.Value());
    // Init fills the current health to the raised maximum, so the soldier does not start wounded.
    EXPECT_EQ(first.Damageable()->HP(), 2 * asset.HP.Value());
    EXPECT_TRUE(first.Damageable()->IsAlive());
    EXPECT_EQ(second.Damageable()->MaxHp(), asset.HP.Value());
    EXPECT_FLOAT_EQ(firstConfig.AmmoConfig.Damage.Value(), 3.0f * asset.AmmoConfig.Damage.Value());
    EXPECT_FLOAT_EQ(secondConfig.AmmoConfig.Damage.Value(), asset.AmmoConfig.Damage.Value());

    EXPECT_EQ(first.VisualPreset(), &visuals.Preset);
    EXPECT_EQ(visuals.AskedTeam, Damage::Team::Enemy);
    EXPECT_EQ(visuals.AskedLevel, 1);
    EXPECT_EQ(first.Handler(), &handler);
    EXPECT_EQ(first.BuffManager(), nullptr);
}

// Follows one death through its stages: reported once, ragdoll and death material on, a rest of at
// least the corpse time, then the sink with the ragdoll off, and a single callback at its end.
TEST_F(ActorHolderTest, DiesOnceIntoARagdollThatFallsRestsAndSinksAfterItsCorpseTime) {
    MakeFloor();
    TestSoldier& soldier = MakeSoldier(Vector3::Zero());
    soldier.Init(handler, Copy("Marauder"), nullptr, visuals);
    Frames(2, Frame);
    Engine::Rigidbody& torso = Torso(soldier);
    const float standingHeight = torso.Position().y;

    soldier.Damageable()->Kill();
    // The second kill must not report again or restart the animation; the counts below stay at 1.
    soldier.Damageable()->Kill();
    EXPECT_FALSE(soldier.ReportDeath()) << "this life is reported";
    // The refused call passes a null callback, which must not replace the one already waiting;
    // Sunk reaching 1 at the end shows that it did not.
    EXPECT_FALSE(soldier.GetSceneObject().GetComponent<ActorDeathAnimation>()->PlayDeathAnimation(nullptr))
        << "a second death while one plays";
    EXPECT_EQ(handler.Deaths, 1);
    EXPECT_EQ(handler.Last, &soldier);
    EXPECT_EQ(diedEvents, 1);
    EXPECT_FALSE(torso.IsKinematic()) << "the ragdoll is on";
    EXPECT_FALSE(soldier.GetSceneObject().GetComponent<Engine::BoxCollider>()->IsEnabled());
    // The root's body is released along with the bones, but without gravity it stays where the
    // soldier stood.
    EXPECT_FALSE(soldier.GetSceneObject().GetComponent<Engine::Rigidbody>()->IsKinematic());
    const auto dead = Engine::Resources::Load<Engine::Material>(AIConfig::Instance().DeathMaterial());
    ASSERT_NE(dead, nullptr);
    std::vector<Engine::MeshRenderer*> renderers;
    soldier.GetSceneObject().GetComponentsInChildren(renderers);
    for (const Engine::MeshRenderer* renderer : renderers) {
        EXPECT_EQ(renderer->SharedMaterial(), dead) << renderer->Name();
    }
    // A push, so that it falls over rather than folds straight down.
    torso.SetVelocity({0.0f, 0.0f, 1.5f});

    const float corpseTime = AIConfig::Instance().CorpseTime();
    float time = 0.0f;
    // The time limit makes a corpse that never sinks fail the test instead of hanging it.
    while (!Sinking(soldier) && time < corpseTime + 4.0f) {
        Frames(1, Frame);
        time += Frame;
    }
    ASSERT_TRUE(Sinking(soldier)) << "never sank";
    // The time is a sum of many float steps, hence the small tolerance.
    EXPECT_GE(time, corpseTime - 1e-4f);
    EXPECT_LT(torso.Position().y, standingHeight - 0.5f) << "fell under gravity";
    EXPECT_TRUE(torso.IsKinematic()) << "the ragdoll is off once it sinks";
    // The sink has only begun, so its callback must not have run yet.
    EXPECT_EQ(soldier.Sunk, 0);

    // The cast drops a part of a frame, and the two extra frames make up for it so that the sink
    // is over.
    Frames(static_cast<int>(AIConfig::Instance().DisposeTime() / Frame) + 2, Frame);
    EXPECT_NEAR(soldier.GetTransform().Position().y, AIConfig::Instance().DisposeYPoint(), 1e-4f);
    EXPECT_EQ(soldier.Sunk, 1);
    // More frames after the end show that the callback is not repeated.
    Frames(5, Frame);
    EXPECT_EQ(soldier.Sunk, 1);
    EXPECT_EQ(handler.Deaths, 1);
}

TEST_F(ActorHolderTest, ACorpseThatKeepsMovingIsNotSunkUntilItSlowsDown) {
    MakeFloor();
    TestSoldier& soldier = MakeSoldier(Vector3::Zero());
    soldier.Init(handler, Copy("Marauder"), nullptr, visuals);
    Frames(1, Frame);
    soldier.Damageable()->Kill();
    Engine::Rigidbody& torso = Torso(soldier);
    // One second longer than the corpse time, so a soldier that waited for the time alone would
    // sink within the loop and fail.
    const float pushFor = AIConfig::Instance().CorpseTime() + 1.0f;
    for (float time = 0.0f; time < pushFor; time += Frame) {
        // Set again before each frame, because the floor and the joints would otherwise slow the
        // torso down.
        torso.SetVelocity({0.0f, 0.0f, 1.0f});
        Frames(1, Frame);
        ASSERT_FALSE(Sinking(soldier)) << "sank at " << time << " s while moving";
    }
    float time = 0.0f;
    // With no more pushes the torso comes to rest, and the sink must then begin within four
    // seconds.
    while (!Sinking(soldier) && time < 4.0f) {
        Frames(1, Frame);
        time += Frame;
    }
    EXPECT_TRUE(Sinking(soldier)) << "sank once it came to rest";
}

TEST_F(ActorHolderTest, ADeathIsReportedToNoOneOnceTheSpawnerIsGone) {
    SceneObject& spawnerObject = MakeObject("Spawner", Vector3::Zero());
    auto& spawner = spawnerObject.AddComponent<SpawnerComponent>();
    TestSoldier& soldier = MakeSoldier(Vector3::Zero());
    soldier.Init(spawner, Copy("Marauder"), nullptr, visuals);
    Engine::Object::Destroy(spawnerObject);
    // A frame passes so that the destruction has been carried out before the death is reported.
    Frames(1, Frame);
    // The soldier was given the spawner by reference, so it has to notice that the spawner is gone
    // and not call it. Asking again gives the same answer.
    EXPECT_FALSE(soldier.ReportDeath());
    EXPECT_FALSE(soldier.ReportDeath());
}

TEST_F(ActorHolderTest, HealthIsNotSetUpBeforeInitAndADeathBeforeInitIsReportedToNoOne) {
    TestSoldier& soldier = MakeSoldier(Vector3::Zero());
    const int maxHp = soldier.Damageable()->MaxHp();
    // Without a configuration there is no health to take, so the call must leave the hittable's
    // own maximum as it was.
    soldier.SetupDamageable();
    EXPECT_EQ(soldier.Damageable()->MaxHp(), maxHp);
    EXPECT_FALSE(soldier.ReportDeath());
    EXPECT_EQ(soldier.Config(), nullptr);
}

} // namespace
} // namespace Rampart::Combat::Actors
