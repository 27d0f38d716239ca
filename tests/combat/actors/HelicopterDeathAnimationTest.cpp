// A helicopter's death: the wreck wears the death material, falls under gravity pushed
// and spinning about its torque axis, sounds and announces its death once, and stays
// where it lands.

#include "combat/actors/HelicopterDeathAnimation.h"

#include "combat/actors/AIConfig.h"
#include "combat/actors/ActorMaterials.h"
#include "engine/log/Contract.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/resources/Resources.h"
#include "tests/app/sound/SoundTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Rampart::Combat::Actors {
namespace {

using App::Sound::SoundType;
using Engine::Rigidbody;
using Engine::SceneObject;
using Engine::Vector3;

class HelicopterDeathAnimationTest : public RampartTests::SoundFixture {
protected:
    static constexpr float Frame = 0.02f;
    // A unit cube of 6 kg turns about any axis with an inertia of 1 kg m^2, so an
    // impulse of twist gives the same angular velocity in radians per second.
    static constexpr float Mass = 6.0f;

    HelicopterDeathAnimationTest() {
        SetStoredSwitch(1);
        RegisterActorMaterials();
        library.Sounds = {RampartTests::MakeContainer(SoundType::HelicopterExplosion,
                                                      {RampartTests::MakeClip("Boom", 1.0f)})};
        sounds = &MakeSystem(library);
        auto& floor = Engine::SceneObject::Create("Floor").AddComponent<Engine::BoxCollider>();
        floor.SetSize({200.0f, 1.0f, 200.0f});
        floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    }

    // A flying helicopter as the movement keeps it: a kinematic body without gravity,
    // and a hull and a rotor to wear the death material.
    HelicopterDeathAnimation& MakeHelicopter(Vector3 position) {
        SceneObject& root = Engine::SceneObject::Create("Helicopter");
        root.GetTransform().SetPosition(position);
        root.AddComponent<Engine::BoxCollider>().SetSize(Vector3::One());
        auto& body = root.AddComponent<Rigidbody>();
        body.SetMass(Mass);
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        auto& death = root.AddComponent<HelicopterDeathAnimation>();
        death._mainRigidbody = &body;
        for (const char* part : {"Hull", "Rotor"}) {
            SceneObject& mesh = Engine::PrimitiveMeshes::CreatePrimitive(Engine::PrimitiveType::Cube, &root);
            mesh.SetName(part);
            death._rendererToChangeMaterial.emplace_back(mesh.GetComponent<Engine::MeshRenderer>());
        }
        death._onDeathEvent.AddListener([this] { ++deathEvents; });
        return death;
    }

    static std::vector<Engine::Renderer*> Renderers(const HelicopterDeathAnimation& death) {
        std::vector<Engine::Renderer*> renderers;
        for (const auto& renderer : death._rendererToChangeMaterial) {
            renderers.push_back(renderer.Get());
        }
        return renderers;
    }

    static std::shared_ptr<Engine::Material> Dead() {
        return Engine::Resources::Load<Engine::Material>(AIConfig::Instance().DeathMaterial());
    }

    RampartTests::TestLibrary library;
    App::Sound::SoundSystem* sounds = nullptr;
    int deathEvents = 0;
};

TEST_F(HelicopterDeathAnimationTest, TheWreckFallsPushedAndSpinningAboutItsTorqueAxisAndStaysWhereItLands) {
    struct Case {
        const char* Name;
        Vector3 TorqueAxis;
        float TorqueForce;
        Vector3 ForceAxis;
        float Force;
    };
    const std::vector<Case> cases = {
        {"AsSetInTheEditorByDefault", {0.0f, 1.0f, 0.0f}, 10.0f, {-1.0f, 0.0f, 0.0f}, 10.0f},
        {"NoseOver", {0.0f, 0.0f, 1.0f}, 4.0f, {0.0f, 0.0f, 1.0f}, 6.0f},
        {"Aslant", Vector3(1.0f, 1.0f, 0.0f).Normalized(), 8.0f, {1.0f, 0.0f, 0.0f}, 12.0f},
    };
    ASSERT_NE(Dead(), nullptr);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.Name);
        deathEvents = 0;
        const Vector3 start{30.0f * static_cast<float>(i), 20.0f, 0.0f};
        HelicopterDeathAnimation& death = MakeHelicopter(start);
        death._torqueAxis = c.TorqueAxis;
        death._torqueForce = c.TorqueForce;
        death._forceAxis = c.ForceAxis;
        death._force = c.Force;
        Frames(3, Frame);
        Rigidbody& body = *death._mainRigidbody;
        ASSERT_EQ(body.Position(), start) << "flies still until it dies";

        ASSERT_TRUE(death.PlayDeathAnimation());
        EXPECT_FALSE(body.IsKinematic());
        EXPECT_TRUE(body.UseGravity());
        for (const Engine::Renderer* renderer : Renderers(death)) {
            EXPECT_EQ(renderer->SharedMaterial(), Dead()) << renderer->Name();
        }
        EXPECT_EQ(deathEvents, 1);
        EXPECT_EQ(PlayingClips(*sounds), std::vector<std::string>{"Boom"});
        // Instant impulses: the whole change of velocity at once, not a force over a step.
        const Vector3 spin = c.TorqueAxis * c.TorqueForce;
        EXPECT_LT(Vector3::Distance(body.AngularVelocity(), spin), 0.05f * spin.Magnitude())
            << "angular velocity " << body.AngularVelocity().x << ", " << body.AngularVelocity().y << ", "
            << body.AngularVelocity().z;
        EXPECT_LT(Vector3::Distance(body.Velocity(), c.ForceAxis * (c.Force / Mass)), 1e-3f);

        // Played once: a second death neither pushes, nor sounds, nor tells again.
        EXPECT_FALSE(death.PlayDeathAnimation());
        EXPECT_EQ(deathEvents, 1);
        EXPECT_EQ(PlayingClips(*sounds), std::vector<std::string>{"Boom"});
        EXPECT_LT(Vector3::Distance(body.AngularVelocity(), spin), 0.05f * spin.Magnitude());

        // In the air it turns about the torque axis alone: the axis stays put, and a
        // direction square to it goes round.
        Frames(25, Frame);
        const Vector3 across = Vector3::Cross(c.TorqueAxis, Vector3(0.3f, 0.5f, 0.8f)).Normalized();
        EXPECT_LT(Vector3::Distance(body.Rotation() * c.TorqueAxis, c.TorqueAxis), 0.01f);
        EXPECT_GT(Vector3::Angle(body.Rotation() * across, across), 20.0f);
        EXPECT_LT(body.Position().y, start.y - 0.5f) << "falls under gravity";

        // Nothing removes the wreck: long after, it lies on the ground where it fell.
        Engine::Ref<SceneObject> wreck(death.GetSceneObject());
        Frames(490, Frame);
        ASSERT_NE(wreck.Get(), nullptr);
        EXPECT_LT(body.Position().y, 1.0f);
        EXPECT_GT(body.Position().y, 0.3f);
        EXPECT_EQ(deathEvents, 1);
    }
}

TEST_F(HelicopterDeathAnimationTest, WithoutABodyTheDeathIsRefusedWholeAndCanPlayOnceOneIsWired) {
    struct Case {
        const char* Name;
        bool Wired;
    };
    Engine::ContractAbortSuspension suspension;
    for (Case c : {Case{"NoneWired", false}, Case{"Gone", true}}) {
        SCOPED_TRACE(c.Name);
        deathEvents = 0;
        HelicopterDeathAnimation& death = MakeHelicopter({0.0f, 20.0f, 0.0f});
        Rigidbody* body = death._mainRigidbody.Get();
        const std::shared_ptr<Engine::Material> before = Renderers(death)[0]->SharedMaterial();
        if (c.Wired) {
            SceneObject& spare = Engine::SceneObject::Create("Spare");
            death._mainRigidbody = &spare.AddComponent<Rigidbody>();
            Engine::Object::Destroy(spare);
        } else {
            death._mainRigidbody = nullptr;
        }
        Frames(1, Frame);

        EXPECT_FALSE(death.PlayDeathAnimation());
        EXPECT_FALSE(death.HasPlayed());
        EXPECT_EQ(deathEvents, 0);
        EXPECT_TRUE(PlayingClips(*sounds).empty());
        for (const Engine::Renderer* renderer : Renderers(death)) {
            EXPECT_EQ(renderer->SharedMaterial(), before) << renderer->Name();
        }

        death._mainRigidbody = body;
        EXPECT_TRUE(death.PlayDeathAnimation());
        EXPECT_EQ(deathEvents, 1);
        EXPECT_FALSE(body->IsKinematic());
        Engine::Object::Destroy(death.GetSceneObject());
        Frames(60, Frame);
    }
}

} // namespace
} // namespace Rampart::Combat::Actors
