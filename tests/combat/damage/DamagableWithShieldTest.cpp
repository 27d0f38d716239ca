// The shielded damageable: one point per hit, the shield time that follows, and the
// resets that end it (level load, disable).

#include "combat/damage/DamagableWithShield.h"

#include "app/levels/LevelDataBase.h"
#include "app/template/LevelManager.h"
#include "app/template/TemplateLevelData.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

using Engine::SceneObject;
using Rampart::App::Template::LevelManager;
using Rampart::Combat::Damage::DamagableWithShield;
using Rampart::Combat::Damage::Team;

// Hits a shielded target and follows its health, its shield state and the child object that shows
// the shield. Make wires the target while inactive and activates it last. Each accepted hit costs
// one point whatever its damage, so the expected health counts the hits that got through. Shield
// time runs out by stepping frames, while the level load and disable tests use a duration of 100
// seconds and step none, so that only the event under test can end it.
class DamagableWithShieldTest : public RampartTests::EngineFixture {
protected:
    DamagableWithShield& Make(float duration, int maxHp = 10, Team team = Team::Enemy) {
        SceneObject& object = SceneObject::Create("Shielded");
        object.SetActive(false);
        SceneObject& visual = SceneObject::Create("Shield", &object);
        auto& target = object.AddComponent<DamagableWithShield>();
        target._shieldVisual = visual;
        target._duration = duration;
        target.SetCurrentTeam(team);
        target.SetMAXHp(maxHp);
        object.SetActive(true);
        return target;
    }

    static bool Shown(const DamagableWithShield& target) { return target._shieldVisual.Get()->ActiveSelf(); }
};

TEST_F(DamagableWithShieldTest, AHitTakesOnePointAndIgnoresFurtherHitsForTheDuration) {
    DamagableWithShield& target = Make(1.0f);
    EXPECT_FALSE(Shown(target)) << "hidden from creation";
    target.DealDamage(50, Team::Player, {});
    EXPECT_EQ(target.HP(), 9);
    EXPECT_TRUE(Shown(target));
    target.DealDamage(50, Team::Player, {});
    // 3 steps of 0.25 make 0.75 seconds, still inside the duration of 1. The 2 steps further down
    // bring it to 1.25, past the end.
    Frames(3, 0.25f);
    target.DealDamage(50, Team::Player, {});
    EXPECT_EQ(target.HP(), 9) << "hits during the shield time are ignored";
    Frames(2, 0.25f);
    EXPECT_FALSE(Shown(target));
    target.DealDamage(50, Team::Player, {});
    EXPECT_EQ(target.HP(), 8);
}

TEST_F(DamagableWithShieldTest, WhatStartsAShieldTime) {
    const struct {
        const char* Name;
        int Hp;
        Team From;
        bool ForceKill;
        int HpAfter;
        bool Shielded;
    } cases[] = {
        {"the last point kills and starts none", 1, Team::Player, false, 0, false},
        {"a refused own-side hit still starts one", 10, Team::Enemy, false, 10, true},
        {"a force kill takes one point", 10, Team::Neitral, true, 9, true},
    };
    for (const auto& test : cases) {
        DamagableWithShield& target = Make(1.0f);
        // The health is set after the target is active, so the first case starts with a single
        // point left out of 10.
        target.SetHP(test.Hp);
        if (test.ForceKill) {
            target.ForceKill();
        } else {
            target.DealDamage(5, test.From, {});
        }
        EXPECT_EQ(target.HP(), test.HpAfter) << test.Name;
        EXPECT_EQ(target.IsShielded(), test.Shielded) << test.Name;
        // The visual has to agree with the shield state in every case, also when a refused hit
        // starts the shield.
        EXPECT_EQ(Shown(target), test.Shielded) << test.Name;
    }
}

TEST_F(DamagableWithShieldTest, ALevelLoadEndsTheShieldTime) {
    // The level manager keeps static state, so it is reset before the test and again at its end to
    // keep other tests apart.
    LevelManager::ResetForTests();
    SceneObject::Create("Levels").AddComponent<LevelManager>();
    DamagableWithShield& target = Make(100.0f);
    target.DealDamage(1, Team::Player, {});
    ASSERT_TRUE(target.IsShielded());
    LevelManager::Generate(std::make_shared<Rampart::App::Template::RunnerLevelData>());
    EXPECT_FALSE(target.IsShielded());
    EXPECT_FALSE(Shown(target));
    target.DealDamage(1, Team::Player, {});
    // The first hit took 10 to 9; reaching 8 shows that the load really opened the target to hits
    // again.
    EXPECT_EQ(target.HP(), 8);
    LevelManager::ResetForTests();
}

TEST_F(DamagableWithShieldTest, ADisableEndsTheShieldTimeAndHidesTheVisual) {
    DamagableWithShield& target = Make(100.0f);
    target.DealDamage(1, Team::Player, {});
    target.GetSceneObject().SetActive(false);
    EXPECT_FALSE(Shown(target));
    // This hit lands on an inactive object and takes 9 to 8. Had it started a shield time, the hit
    // after the enable would be ignored and the health would stay at 8.
    target.DealDamage(1, Team::Player, {});
    EXPECT_EQ(target.HP(), 8) << "a disabled object takes the point and starts no shield time";
    target.GetSceneObject().SetActive(true);
    target.DealDamage(1, Team::Player, {});
    EXPECT_EQ(target.HP(), 7) << "hits are taken again after the enable";
}

TEST_F(DamagableWithShieldTest, ADurationThatIsNotANumberEndsByTheNextFrame) {
    // NaN compares false with every number and no elapsed time reaches infinity, so a plain test
    // of elapsed time against the duration would never end the shield for either.
    for (float duration :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -1.0f}) {
        DamagableWithShield& target = Make(duration);
        target.DealDamage(1, Team::Player, {});
        Frames(1);
        EXPECT_FALSE(target.IsShielded()) << duration;
        target.DealDamage(1, Team::Player, {});
        EXPECT_EQ(target.HP(), 8) << duration;
    }
}

} // namespace
