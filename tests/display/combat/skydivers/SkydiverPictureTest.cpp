// The skydiver as a player sees it across the fight: the enemy soldier in the enemy's
// colours under two splayed canopies of the same colour, drawn into a hidden window of
// the game's portrait size under the game's sky (saved as skydiver.png in the build
// tree), with its health bar once it is hit.

#include "battle/tower/BattleFieldConfig.h"
#include "combat/actors/ActorsConfig.h"
#include "combat/actors/IActorsHandler.h"
#include "combat/damage/DamageableLight.h"
#include "combat/movement/DirectMovementBehaviour.h"
#include "combat/skydivers/Skydiver.h"
#include "combat/skydivers/SkydiverTemplate.h"
#include "core/visuals/IVisualService.h"
#include "core/visuals/TeamMaterials.h"
#include "core/visuals/VisualPreset.h"
#include "engine/camera/Camera.h"
#include "engine/gl/GlFrameReader.h"
#include "engine/gl/GlSceneRenderer.h"
#include "engine/gl/GlUiRenderer.h"
#include "engine/gl/Screenshot.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/SdlWindow.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/TemplateRegistry.h"
#include "tests/display/support/ExhibitActors.h"
#include "tests/display/support/SceneWindowFixture.h"
#include "tests/display/support/SidePalette.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace RampartTests {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector3;

constexpr float FrameSeconds = 1.0f / 60.0f;
// Of the skydiver's feet: in the air, where it still hangs under its parachutes.
constexpr float Height = 6.0f;
// The game scene's sky.

class SkydiverPictureTest : public SceneWindowFixture {
protected:
    void SetUp() override {
        SceneWindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        Rampart::Core::Visuals::RegisterTeamMaterials(
            Rampart::Battle::Tower::BattleFieldConfig::Instance().VisualSettings);
        Rampart::Combat::Skydivers::RegisterSkydiverTemplates();
        SceneObject& eye = SceneObject::Create("Eye");
        eye.SetTag(Engine::Camera::MainCameraTag);
        // Across the fight's plane, as the game's camera looks.
        eye.GetTransform().SetPosition({-11.0f, Height + 1.8f, 0.0f});
        eye.GetTransform().SetRotation(Engine::Quaternion::LookRotation(Vector3::Right(), Vector3::Up()));
        camera = &eye.AddComponent<Engine::Camera>();
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Sky);
        camera->SetFieldOfView(30.0f);
        ui = std::make_unique<Engine::GlUiRenderer>();
        ASSERT_TRUE(ui->IsValid());
    }

    void TearDown() override {
        // The skydiver goes while the handler it reports to still exists.
        runtime.Shutdown();
        ui.reset();
        SceneWindowFixture::TearDown();
        Engine::Resources::ClearRegistered();
    }

    void Draw() {
        runtime.Step(FrameSeconds);
        renderer->Render(window->Picture(),
                         [this](const Engine::Camera& seen, const Engine::Matrix4x4& viewProjection) {
                             ui->RenderWorldCanvases(seen, viewProjection);
                         });
        image = Engine::ReadFramebuffer(window->Picture());
    }

    // The share of reddish pixels in the screen box between two heights over the
    // skydiver's feet at its depth, `halfWidth` to either side.
    float RedShare(float bottom, float top, float halfWidth) const {
        const Vector3 low = camera->WorldToViewportPoint({0.0f, Height + bottom, -halfWidth});
        const Vector3 high = camera->WorldToViewportPoint({0.0f, Height + top, halfWidth});
        const int left = std::clamp(static_cast<int>(std::min(low.x, high.x) * image.Width), 0, image.Width);
        const int right = std::clamp(static_cast<int>(std::max(low.x, high.x) * image.Width), 0, image.Width);
        const int first = std::clamp(static_cast<int>((1.0f - high.y) * image.Height), 0, image.Height);
        const int last = std::clamp(static_cast<int>((1.0f - low.y) * image.Height), 0, image.Height);
        int red = 0;
        int all = 0;
        for (int row = first; row < last; ++row) {
            for (int x = left; x < right; ++x) {
                const uint8_t* p = image.At(x, row);
                red += IsReddish({p[0], p[1], p[2]});
                ++all;
            }
        }
        return all ? static_cast<float>(red) / static_cast<float>(all) : 0.0f;
    }

    Engine::Camera* camera = nullptr;
    // Draws the world's canvases: the health bar.
    std::unique_ptr<Engine::GlUiRenderer> ui;
    CountedDeaths handler;
    SideLooks visuals;
};

TEST_F(SkydiverPictureTest, TheEnemySoldierHangsUnderTwoCanopiesInTheEnemysColours) {
    SceneObject& object = Engine::TemplateRegistry::Get().Instantiate(
        std::string(Rampart::Combat::Skydivers::SkydiverTemplateName), Vector3{0.0f, Height, 0.0f},
        Engine::Quaternion::Identity(), nullptr);
    auto& skydiver = *object.GetComponent<Rampart::Combat::Skydivers::Skydiver>();
    skydiver.Init(handler, Rampart::Combat::Actors::ActorsConfig::Instance().Find("Skydiver")->GetCopy(),
                  nullptr, visuals, nullptr);
    skydiver._movement.Get()->StopMove();
    skydiver.Damageable()->TryDealDamage(10, Rampart::Combat::Damage::Team::Player, {});

    Draw();
    Draw();

    std::string error;
    const std::string shot = std::string(RAMPART_TEST_BINARY_DIR) + "/skydiver.png";
    EXPECT_TRUE(Engine::Screenshot::TrySave(shot, window->Picture(), error)) << error;
    EXPECT_GT(RedShare(2.6f, 3.4f, 1.8f), 0.25f) << "the canopies";
    EXPECT_GT(RedShare(0.6f, 1.4f, 0.3f), 0.3f) << "the uniform";
    EXPECT_LT(RedShare(-1.5f, -0.5f, 1.0f), 0.01f) << "nothing under its feet";
}

} // namespace
} // namespace RampartTests
