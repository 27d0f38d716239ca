/*
 * Checks surface materials at three levels: the arithmetic that merges two values, the range
 * checks of the setters, and the effect on moving bodies. The first two need no engine and call
 * the material directly. The contact tests run on the physics fixture: they attach a material to a
 * collider, add a body, simulate for a known time and compare height or speed with a limit that
 * separates the two possible outcomes.
 */
#include "engine/log/Contract.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Engine::PhysicsMaterial;
using Engine::PhysicsMaterialCombine;
using Engine::Rigidbody;
using Engine::Vector3;
using RampartTests::PhysicsFixture;

// One pair of values with their modes, and the result expected whichever side comes first.
struct CombineCase {
    const char* Name;
    float A;
    PhysicsMaterialCombine ModeA;
    float B;
    PhysicsMaterialCombine ModeB;
    float Expected;
};

class PhysicsMaterialCombineTest : public testing::TestWithParam<CombineCase> {};

TEST_P(PhysicsMaterialCombineTest, TheModeOfHigherPriorityDecides) {
    const CombineCase& c = GetParam();
    EXPECT_FLOAT_EQ(PhysicsMaterial::Combine(c.A, c.ModeA, c.B, c.ModeB), c.Expected);
    // The order of the two colliders never matters.
    EXPECT_FLOAT_EQ(PhysicsMaterial::Combine(c.B, c.ModeB, c.A, c.ModeA), c.Expected);
}

using M = PhysicsMaterialCombine;
// Together the cases fix the priority Average, Minimum, Multiply, Maximum, from lowest to highest.
// In the mixed cases the numbers are chosen so that the losing mode would give another result: for
// 0.5 and 0.6 Multiply gives 0.3 where Minimum would give 0.5. The names become part of the test
// names, so googletest needs them unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, PhysicsMaterialCombineTest,
    testing::Values(CombineCase{"AverageBoth", 0.2f, M::Average, 0.6f, M::Average, 0.4f},
                    CombineCase{"MinimumBeatsAverage", 0.2f, M::Average, 0.6f, M::Minimum, 0.2f},
                    CombineCase{"MinimumBoth", 0.9f, M::Minimum, 0.3f, M::Minimum, 0.3f},
                    CombineCase{"MultiplyBeatsMinimum", 0.5f, M::Minimum, 0.6f, M::Multiply, 0.3f},
                    CombineCase{"MultiplyBeatsAverage", 0.5f, M::Multiply, 0.4f, M::Average, 0.2f},
                    CombineCase{"MaximumBeatsMultiply", 0.5f, M::Multiply, 0.1f, M::Maximum, 0.5f},
                    CombineCase{"MaximumBeatsAverage", 0.0f, M::Average, 0.8f, M::Maximum, 0.8f},
                    CombineCase{"MaximumBeatsMinimum", 0.7f, M::Maximum, 0.1f, M::Minimum, 0.7f}),
    [](const testing::TestParamInfo<CombineCase>& info) { return std::string(info.param.Name); });

TEST(PhysicsMaterialTest, RefusesValuesOutOfRangeAndKeepsTheOldOnes) {
    PhysicsMaterial material("Ice");
    material.SetDynamicFriction(0.1f);
    material.SetStaticFriction(0.2f);
    material.SetBounciness(0.5f);
    // Must be in place before the bad values are set, so that the test outlives the refusals and
    // can read what the material kept. Friction is tried below zero, bounciness above one.
    Engine::ContractAbortSuspension suspension;
    material.SetDynamicFriction(-1.0f);
    material.SetStaticFriction(-0.1f);
    material.SetBounciness(1.5f);
    EXPECT_FLOAT_EQ(material.DynamicFriction(), 0.1f);
    EXPECT_FLOAT_EQ(material.StaticFriction(), 0.2f);
    EXPECT_FLOAT_EQ(material.Bounciness(), 0.5f);
}

class PhysicsMaterialContactTest : public PhysicsFixture {
protected:
    // Uses one mode for both friction and bounce, so a test decides with a single argument how the
    // material wins against the other surface.
    static std::shared_ptr<PhysicsMaterial> Make(float dynamicFriction, float staticFriction,
                                                 float bounciness, PhysicsMaterialCombine mode) {
        auto material = std::make_shared<PhysicsMaterial>("Surface");
        material->SetDynamicFriction(dynamicFriction);
        material->SetStaticFriction(staticFriction);
        material->SetBounciness(bounciness);
        material->SetFrictionCombine(mode);
        material->SetBounceCombine(mode);
        return material;
    }
};

TEST_F(PhysicsMaterialContactTest, ABouncyBallBouncesOffTheFloorAndAPlainOneDoesNot) {
    MakeFloor();
    auto& bouncy = MakeSphere("Bouncy", {0.0f, 3.0f, 0.0f});
    bouncy.SetSharedMaterial(Make(0.6f, 0.6f, 1.0f, M::Maximum));
    Rigidbody& bouncyBody = bouncy.GetSceneObject().AddComponent<Rigidbody>();
    // Placed 5 m to the side so that the two balls never meet; it keeps the default material.
    Rigidbody& plainBody = MakeSphere("Plain", {5.0f, 3.0f, 0.0f}).GetSceneObject().AddComponent<Rigidbody>();
    float bouncyHighest = 0.0f;
    float plainHighest = 0.0f;
    // 2.5 m of fall take 0.71 s; afterwards each ball's highest point tells its bounce.
    Simulate(40);
    // The first 40 steps cover 0.8 s, just past the impact, so the starting height of 3 is not
    // counted as a bounce. The next 1.2 s include the top of the rebound. A ball at rest has its
    // centre at 0.5, hence the limit of 0.7.
    for (int i = 0; i < 60; ++i) {
        Simulate();
        bouncyHighest = std::max(bouncyHighest, bouncyBody.Position().y);
        plainHighest = std::max(plainHighest, plainBody.Position().y);
    }
    EXPECT_GT(bouncyHighest, 2.0f);
    EXPECT_LT(plainHighest, 0.7f);
}

struct SlideCase {
    const char* Name;
    float DynamicFriction;
    float StaticFriction;
    bool KeepsSliding;
};

class PhysicsMaterialSlideTest : public PhysicsMaterialContactTest,
                                 public testing::WithParamInterface<SlideCase> {};

// A crate pushed along the floor begins its contact sliding: the dynamic friction
// brakes it, whatever the static one says. Minimum makes the crate's values count.
TEST_P(PhysicsMaterialSlideTest, ASlidingCrateIsBrakedByTheDynamicFriction) {
    const SlideCase& c = GetParam();
    MakeFloor();
    auto& crate = MakeBox("Crate", {0.0f, 0.5f, 0.0f});
    crate.SetSharedMaterial(Make(c.DynamicFriction, c.StaticFriction, 0.0f, M::Minimum));
    Rigidbody& body = crate.GetSceneObject().AddComponent<Rigidbody>();
    // The speed is set before the first step, so the crate is already moving when its contact with
    // the floor begins.
    body.SetVelocity({4.0f, 0.0f, 0.0f});
    Simulate(50);
    // With a friction of 1 and gravity of 9.81, 4 m/s is used up in about 0.41 s and 0.82 m, well
    // within the simulated second and the 2 m limit. Without friction the crate keeps its 4 m/s.
    if (c.KeepsSliding) {
        EXPECT_GT(body.Velocity().x, 3.5f);
    } else {
        EXPECT_LT(body.Velocity().x, 0.1f);
        EXPECT_LT(body.Position().x, 2.0f);
    }
}

// The two mixed cases carry the proof: static 1 with dynamic 0 must still slide, and static 0 with
// dynamic 1 must still stop.
INSTANTIATE_TEST_SUITE_P(
    Frictions, PhysicsMaterialSlideTest,
    testing::Values(SlideCase{"Ice", 0.0f, 0.0f, true}, SlideCase{"GripsOnlyAtRest", 0.0f, 1.0f, true},
                    SlideCase{"Rough", 1.0f, 1.0f, false}, SlideCase{"RoughWhileSliding", 1.0f, 0.0f, false}),
    [](const testing::TestParamInfo<SlideCase>& info) { return std::string(info.param.Name); });

} // namespace
