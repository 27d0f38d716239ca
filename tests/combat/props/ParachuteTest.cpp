/*
 * Hangs a parachute of 20 health on a skydiver's back and follows what happens when it is shot or
 * killed. Shots go through the collider as a player's weapon would deal them, so the canopy's side
 * and layer have to be set before the first hit. A fatal shot first raises Destroyed, with the
 * parachute still attached, then detaches it within the same call, and the object itself is gone
 * once frames have run. Killing it directly takes it away with no report.
 */
#include "combat/props/Parachute.h"

#include "combat/damage/DamageUtils.h"
#include "combat/damage/DamageableLight.h"
#include "combat/damage/TeamData.h"
#include "combat/props/PropTemplates.h"
#include "core/physics/PhysicsUtils.h"
#include "engine/log/Contract.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scenes/TemplateRegistry.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Rampart::Combat::Props {
namespace {

using Damage::DamageableLight;
using Damage::DamageUtils;
using Damage::Team;
using Engine::SceneObject;
using Engine::Vector3;

// A skydiver stand-in high up with a parachute of the enemy's side on its back.
class ParachuteTest : public RampartTests::PhysicsFixture {
protected:
    ParachuteTest() {
        RegisterPropTemplates();
        skydiver = &MakeObject("Skydiver", {0.0f, 30.0f, 4.0f});
        SceneObject& object = Engine::TemplateRegistry::Get().Instantiate(
            std::string(ParachuteTemplateName), {0.0f, 31.0f, 4.0f}, Engine::Quaternion::Identity(),
            skydiver);
        parachute = object.GetComponent<Parachute>();
        canopy = parachute->_damageable.Get();
        // As the skydiver sets its parachute up: its side and that side's layer.
        canopy->SetTeam(Team::Enemy);
        object.SetLayer(DamageUtils::GetTeamData(Team::Enemy)->Layer);
        parachute->Init(20);
        // A Ref reads as null once its object is destroyed, so tests can check the removal through
        // it, where the raw pointers would dangle.
        handle = Engine::Ref<SceneObject>(object);
    }

    // Deals a player's hit and returns whether it was taken. The step comes first so that physics
    // knows the collider's present place and layer. The layer mask holds the player's enemies,
    // which is why the constructor puts the parachute on the enemy layer.
    bool Hit(int damage) {
        Simulate();
        Engine::Collider* collider = parachute->GetSceneObject().GetComponent<Engine::Collider>();
        return Core::Physics::PhysicsUtils::TryDealSingleDamage(
            *collider, damage, Team::Player, DamageUtils::GetEnemyLayers(Team::Player), {});
    }

    // Turns false as soon as the parachute is detached, so it does not prove destruction; the
    // handle does that.
    bool Live() const { return skydiver->FindChild(std::string(ParachuteTemplateName)) != nullptr; }

    SceneObject* skydiver = nullptr;
    Parachute* parachute = nullptr;
    DamageableLight* canopy = nullptr;
    Engine::Ref<SceneObject> handle;
};

TEST_F(ParachuteTest, IsACanopyInItsSidesColourWithFullHealthAfterInit) {
    EXPECT_EQ(canopy->MaxHp(), 20);
    EXPECT_EQ(canopy->HP(), 20);
    EXPECT_TRUE(canopy->IsAlive());
    SceneObject* dome = parachute->GetSceneObject().FindChild("Canopy");
    ASSERT_NE(dome, nullptr);
    EXPECT_EQ(dome->GetComponent<Engine::MeshRenderer>()->SharedMaterial()->Name(), "Parachute.Enemy");
    std::vector<SceneObject*> lines;
    // Several children share the name \"Line\", so they are counted in a loop, where FindChild
    // would give back a single one.
    for (int i = 0; i < parachute->GetSceneObject().ChildCount(); ++i) {
        if (SceneObject& child = parachute->GetSceneObject().Child(i); child.Name() == "Line") {
            lines.push_back(&child);
        }
    }
    EXPECT_EQ(lines.size(), 4u);
}

TEST_F(ParachuteTest, AShotThatLeavesHealthKeepsItOnTheSkydiver) {
    int reports = 0;
    parachute->Destroyed.Subscribe([&](Parachute&) { ++reports; });
    // 12 of 20 health leaves 8, so neither the report nor the removal may happen, even after a
    // frame.
    ASSERT_TRUE(Hit(12));
    Frames();
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(Live());
    EXPECT_EQ(canopy->HP(), 8);
}

TEST_F(ParachuteTest, ShotAwayItReportsThenDetachesAndDisappears) {
    std::vector<std::string> seen;
    parachute->Destroyed.Subscribe([&](Parachute& gone) {
        // The skydiver's handler still finds the parachute whole and on its back.
        seen.push_back(&gone == parachute ? "self" : "other");
        seen.push_back(gone.GetSceneObject().Parent() == skydiver ? "attached" : "detached");
        seen.push_back(gone.GetSceneObject().IsDestroying() ? "destroying" : "whole");
    });
    // Exactly the full health of 20, the smallest hit that destroys it.
    ASSERT_TRUE(Hit(20));

    EXPECT_EQ(seen, (std::vector<std::string>{"self", "attached", "whole"}));
    // Checked before Frames, which shows that the detaching belongs to the hit itself and does not
    // wait for the end of the frame.
    EXPECT_EQ(parachute->GetSceneObject().Parent(), nullptr) << "detached at once";
    Frames();
    EXPECT_FALSE(Live());
    EXPECT_TRUE(skydiver->ChildCount() == 0);
    EXPECT_EQ(handle.Get(), nullptr) << "destroyed at the flush point";
}

TEST_F(ParachuteTest, AHandlerThatKillsItAgainDoesNotBreakTheRemoval) {
    int reports = 0;
    parachute->Destroyed.Subscribe([&](Parachute& gone) {
        ++reports;
        // Kills the parachute from inside its own report, so Kill runs while the removal is still
        // under way. The canopy is killed once more after the hit, and the count must still be
        // one.
        gone.Kill();
    });
    ASSERT_TRUE(Hit(50));
    canopy->Kill();
    Frames();
    EXPECT_EQ(reports, 1) << "a death is reported once";
    EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(ParachuteTest, KillRemovesItWithoutAReport) {
    int reports = 0;
    parachute->Destroyed.Subscribe([&](Parachute&) { ++reports; });
    // Frames have to run before the handle is read, as the object is destroyed at the flush point.
    parachute->Kill();
    Frames();
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(ParachuteTest, InitIsRefusedWithoutAHittable) {
    // Keeps the broken contract from aborting the process while this scope lasts, so the test can
    // go on after the refused Init. Kill on the same bare object must also get through without a
    // crash.
    Engine::ContractAbortSuspension suspension;
    Parachute& bare = MakeObject("Bare", Vector3::Zero()).AddComponent<Parachute>();
    bare.Init(20);
    bare.Kill();
    Frames();
    SUCCEED();
}

} // namespace
} // namespace Rampart::Combat::Props
