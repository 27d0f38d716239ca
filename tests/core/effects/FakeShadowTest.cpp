/*
 * Checks where a fake shadow lies relative to its caster, how large it is and which of its
 * rotation angles survive. Each test builds a caster with a shadow as its child, runs frames and
 * compares the shadow's transform with values worked out from the shared configuration. Because
 * the expected numbers come from that configuration, the tests hold when its offset or curve is
 * retuned.
 */
#include "core/effects/FakeShadow.h"

#include "core/effects/FakeShadowConfig.h"
#include "engine/math/Quaternion.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace RampartTests {
namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using Rampart::Core::Effects::FakeShadow;
using Rampart::Core::Effects::FakeShadowConfig;
using Mode = FakeShadow::RotationMode;

// The shadow follows the shipped configuration: the configuration cache keeps the first
// asset read for the run, so a private one would lose to any test that read it first.
class FakeShadowTest : public EngineFixture {
protected:
    // The three local angles differ, so a mix-up of axes cannot go unnoticed. The scale of 2 is
    // the starting size that the curve multiplies. All of this is set before the first frame runs.
    FakeShadow& MakeShadow(Mode mode) {
        SceneObject& caster = SceneObject::Create("Caster");
        caster.GetTransform().SetPosition({2, 5.5f, 3});
        SceneObject& shadowObject = SceneObject::Create("Shadow", &caster);
        shadowObject.GetTransform().SetLocalRotation(Quaternion::Euler(10, 20, 30));
        shadowObject.GetTransform().SetLocalScale({2, 2, 2});
        FakeShadow& shadow = shadowObject.AddComponent<FakeShadow>();
        shadow.RotationAxis = mode;
        return shadow;
    }

    const FakeShadowConfig& config = FakeShadowConfig::Instance();
};

// KeptLocalEuler holds the starting 10, 20 or 30 for each flagged axis and 0 for the others.
struct RotationCase {
    Mode RotationAxis;
    Vector3 KeptLocalEuler;
};

TEST_F(FakeShadowTest, LiesUnderItsCasterSizedByHeightKeepingOnlyTheFlaggedAngles) {
    // The modes combine as bits, so the last case joins X and Z through int and must keep 10 and
    // 30 while y drops to 0.
    const RotationCase cases[] = {
        {Mode::X, {10, 0, 0}},
        {Mode::Y, {0, 20, 0}},
        {Mode::Z, {0, 0, 30}},
        {Mode::All, {10, 20, 30}},
        {static_cast<Mode>(static_cast<int>(Mode::X) | static_cast<int>(Mode::Z)), {10, 0, 30}},
    };
    for (const RotationCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.RotationAxis));
        FakeShadow& shadow = MakeShadow(c.RotationAxis);
        Frames(2, 1.0f / 60.0f);
        const Engine::Transform& own = shadow.GetTransform();
        // With a YOffset of 0.5, for example, the shadow would lie at y = 6 and the curve would be
        // read at 5.
        EXPECT_NEAR(Vector3::Distance(own.Position(), {2, 5.5f + config.YOffset, 3}), 0.0f, 1e-4f);
        // The curve at the caster's height above the offset, times the starting 2.
        const float scale = 2.0f * config.ScaleByDistance.Evaluate(std::fabs(5.5f - config.YOffset));
        EXPECT_NEAR(Vector3::Distance(own.LocalScale(), {scale, scale, scale}), 0.0f, 1e-4f);
        EXPECT_LT(Quaternion::Angle(own.LocalRotation(), Quaternion::Euler(c.KeptLocalEuler)), 0.05f);
    }
}

TEST_F(FakeShadowTest, WithoutRotationModeItsWorldRotationIsResetEveryFrame) {
    FakeShadow& shadow = MakeShadow(Mode::None);
    // The shadow is a child, so turning the caster would turn it as well. The second turn, about
    // another axis, shows that the reset is repeated and not done just once.
    shadow.GetTransform().Parent()->SetRotation(Quaternion::Euler(0, 45, 0));
    Frames(1, 1.0f / 60.0f);
    EXPECT_LT(Quaternion::Angle(shadow.GetTransform().Rotation(), Quaternion::Identity()), 0.05f);
    shadow.GetTransform().Parent()->SetRotation(Quaternion::Euler(30, 0, 0));
    Frames(1, 1.0f / 60.0f);
    EXPECT_LT(Quaternion::Angle(shadow.GetTransform().Rotation(), Quaternion::Identity()), 0.05f);
}

} // namespace
} // namespace RampartTests
