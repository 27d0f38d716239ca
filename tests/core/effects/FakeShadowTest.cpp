#include "core/effects/FakeShadow.h"

#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "tests/engine/platform/TempDirectory.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace RampartTests {
namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using Rampart::Core::Effects::FakeShadow;
using Mode = FakeShadow::RotationMode;

// The configuration cache keeps the first asset read for the run, so every test here
// reads this one: 0.5 above the caster, scale 1 at height 0 growing to 2 at height 10.
constexpr const char* ShadowConfig = R"({
    "YOffset": 0.5,
    "ScaleByDistance": {"Keys": [
        {"Time": 0, "Value": 1, "InTangent": 0.1, "OutTangent": 0.1},
        {"Time": 10, "Value": 2, "InTangent": 0.1, "OutTangent": 0.1}
    ]}
})";

class FakeShadowTest : public EngineFixture {
protected:
    FakeShadowTest() {
        _previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(_folder.Path());
        std::filesystem::create_directories(_folder.Path() / "Configs");
        std::ofstream(_folder.Path() / "Configs" / "FakeShadowConfig.json") << ShadowConfig;
    }
    ~FakeShadowTest() override { Engine::Resources::SetRoot(_previousRoot); }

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

private:
    Engine::Testing::TempDirectory _folder;
    std::filesystem::path _previousRoot;
};

struct RotationCase {
    Mode RotationAxis;
    Vector3 KeptLocalEuler;
};

TEST_F(FakeShadowTest, LiesUnderItsCasterSizedByHeightKeepingOnlyTheFlaggedAngles) {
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
        EXPECT_NEAR(Vector3::Distance(own.Position(), {2, 6, 3}), 0.0f, 1e-4f);
        // Scale 1.5 at |5.5 - 0.5|, times the starting 2.
        EXPECT_NEAR(Vector3::Distance(own.LocalScale(), {3, 3, 3}), 0.0f, 1e-4f);
        EXPECT_LT(Quaternion::Angle(own.LocalRotation(), Quaternion::Euler(c.KeptLocalEuler)), 0.05f);
    }
}

TEST_F(FakeShadowTest, WithoutRotationModeItsWorldRotationIsResetEveryFrame) {
    FakeShadow& shadow = MakeShadow(Mode::None);
    shadow.GetTransform().Parent()->SetRotation(Quaternion::Euler(0, 45, 0));
    Frames(1, 1.0f / 60.0f);
    EXPECT_LT(Quaternion::Angle(shadow.GetTransform().Rotation(), Quaternion::Identity()), 0.05f);
    shadow.GetTransform().Parent()->SetRotation(Quaternion::Euler(30, 0, 0));
    Frames(1, 1.0f / 60.0f);
    EXPECT_LT(Quaternion::Angle(shadow.GetTransform().Rotation(), Quaternion::Identity()), 0.05f);
}

} // namespace
} // namespace RampartTests
