// The buff crate as a player sees it falling into the fight: a wooden box under a small
// buff-green parachute, drawn into a hidden window of the game's portrait size under the
// game's sky (saved as buff-crate.png in the build tree).

#include "battle/buffs/BuffCrateTemplate.h"
#include "engine/camera/Camera.h"
#include "engine/gl/Screenshot.h"
#include "engine/math/Quaternion.h"
#include "engine/scenes/TemplateRegistry.h"
#include "tests/display/support/SceneWindowFixture.h"
#include "tests/display/support/SidePalette.h"

#include <string>

namespace RampartTests {
namespace {

using Engine::SceneObject;
using Engine::Vector3;

// Of the crate's bottom, in the air where it still falls.
constexpr float Height = 6.0f;

class BuffCratePictureTest : public SceneWindowFixture {
protected:
    void SetUp() override {
        SceneWindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        Rampart::Battle::Buffs::RegisterBuffCrateTemplates();
        SceneObject& eye = SceneObject::Create("Eye");
        eye.SetTag(Engine::Camera::MainCameraTag);
        eye.GetTransform().SetPosition({-8.0f, Height + 1.5f, 0.0f});
        eye.GetTransform().SetRotation(Engine::Quaternion::LookRotation(Vector3::Right(), Vector3::Up()));
        camera = &eye.AddComponent<Engine::Camera>();
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Sky);
        camera->SetFieldOfView(30.0f);
    }

    void TearDown() override {
        runtime.Shutdown();
        SceneWindowFixture::TearDown();
    }

    Engine::Camera* camera = nullptr;
};

TEST_F(BuffCratePictureTest, AWoodenBoxHangsUnderABuffGreenCanopy) {
    SceneObject& crate = Engine::TemplateRegistry::Get().Instantiate(
        std::string(Rampart::Battle::Buffs::BuffCrateTemplateName), Vector3{0.0f, Height, 0.0f},
        Engine::Quaternion::Identity(), nullptr);
    StepAndDraw();
    const Vector3 at = crate.GetTransform().Position();

    // The box's face beside its cross, and the canopy's middle.
    const Pixel wood = Seen(*camera, at + Vector3{0.0f, 0.25f, 0.3f});
    EXPECT_TRUE(wood.R > wood.G && wood.G > wood.B && wood.R > wood.B + 40)
        << "wood brown, not " << Describe(wood);
    const Pixel canopy = Seen(*camera, at + Vector3{0.0f, 2.5f, 0.5f});
    EXPECT_TRUE(canopy.G > canopy.R + 60 && canopy.G > canopy.B + 60)
        << "buff green, not " << Describe(canopy);
    EXPECT_TRUE(IsSky(Seen(*camera, at + Vector3{0.0f, 1.5f, 1.5f}))) << "the sky shows between the lines";

    std::string error;
    const std::string shot = std::string(RAMPART_TEST_BINARY_DIR) + "/buff-crate.png";
    EXPECT_TRUE(Engine::Screenshot::TrySave(shot, window->Picture(), error)) << error;
}

} // namespace
} // namespace RampartTests
