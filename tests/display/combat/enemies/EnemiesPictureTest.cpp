// The enemies as a player sees them, drawn into a hidden window of the game's portrait
// size under the game's sky: the line-up of the attack helicopter, the transport and
// the raider (saved as enemies.png in the build tree), then each alone: in the enemies'
// red, the player's side in blue, and the rotors turning from one frame to the next.

#include "combat/damage/DamageableLight.h"
#include "combat/enemies/EnemyTemplates.h"
#include "combat/enemies/Helicopter.h"
#include "engine/camera/Camera.h"
#include "engine/gl/GlFrameReader.h"
#include "engine/gl/GlSceneRenderer.h"
#include "engine/gl/Screenshot.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/SdlWindow.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/TemplateRegistry.h"
#include "tests/display/support/SceneWindowFixture.h"
#include "tests/display/support/SidePalette.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace RampartTests {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector3;
namespace Enemies = Rampart::Combat::Enemies;

constexpr float FrameSeconds = 1.0f / 60.0f;
// The game scene's sky.

// Along +x as the fight is seen, a little from above.
Vector3 ViewDirection() {
    // Normalised so that Aim's distance is in world units: the vector's length before that is
    // about 1.03.
    return Vector3{1.0f, -0.2f, 0.15f}.Normalized();
}

// Looks counts every pixel that isn't sky. Red and Blue are counted separately from it, so a dark
// or grey pixel of a model adds to Looks alone.
struct Tally {
    int Looks = 0;
    int Red = 0;
    int Blue = 0;
};

// Each test places enemies with Show, points the camera with Aim and calls StepAndDraw. The checks
// then read the fixture's image, so Count describes the last frame drawn.
class EnemiesPictureTest : public SceneWindowFixture {
protected:
    void SetUp() override {
        SceneWindowFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so the failure has to be
        // checked here before anything is built on it.
        if (HasFatalFailure()) {
            return;
        }
        // Has to come before any Show, which instantiates the templates by name.
        Enemies::RegisterEnemyTemplates();
        SceneObject& eye = SceneObject::Create("Eye");
        eye.SetTag(Engine::Camera::MainCameraTag);
        camera = &eye.AddComponent<Engine::Camera>();
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        // The background is the same colour that IsSky tests for, which is how Count separates the
        // models from what is behind them.
        camera->SetBackgroundColor(Sky);
        camera->SetFieldOfView(30.0f);
    }

    void TearDown() override {
        // The base teardown runs while the registered resources still exist. They are cleared only
        // afterwards, and the next test's SetUp registers its own.
        SceneWindowFixture::TearDown();
        Engine::Resources::ClearRegistered();
    }

    static SceneObject& Show(std::string_view name, Vector3 position) {
        // Facing the camera's left, as enemies fly and walk toward the tower.
        return Engine::Instantiate(Engine::Template{std::string(name)}, position,
                                   Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    }

    // Steps back from the centre against the view direction, so the centre stays in the middle of
    // the picture at any distance. For the line-up, 48 units back from (0, 3.5, 0) puts the camera
    // near (-46.6, 12.8, -7.0).
    void Aim(Vector3 centre, float distance) {
        camera->GetTransform().SetPosition(centre - ViewDirection() * distance);
        camera->GetTransform().SetRotation(Engine::Quaternion::LookRotation(ViewDirection(), Vector3::Up()));
    }

    Pixel PixelAt(int x, int row) const {
        const uint8_t* p = image.At(x, row);
        return {p[0], p[1], p[2]};
    }

    Tally Count() const {
        Tally tally;
        for (int row = 0; row < image.Height; ++row) {
            for (int x = 0; x < image.Width; ++x) {
                const Pixel p = PixelAt(x, row);
                // Each test gives a bool, which adds 0 or 1.
                tally.Looks += !IsSky(p);
                tally.Red += IsReddish(p);
                tally.Blue += IsBluish(p);
            }
        }
        return tally;
    }

    int Pixels() const { return image.Width * image.Height; }

    // Belongs to the Eye object; null until SetUp has made it.
    Engine::Camera* camera = nullptr;
};

TEST_F(EnemiesPictureTest, TheLineUpShowsEachEnemyInTheEnemiesRed) {
    Show(Enemies::HelicopterTemplateName, {0.0f, 9.0f, 0.0f});
    Show(Enemies::DeliveryHelicopterTemplateName, {0.0f, 3.0f, 0.0f});
    SceneObject& raider = Show(Enemies::MarauderTemplateName, {0.0f, -3.0f, 0.0f});
    // Only the line-up enlarges the raider; on its own it is drawn at its natural size from 7
    // units away.
    raider.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    Aim({0.0f, 3.5f, 0.0f}, 48.0f);
    StepAndDraw();
    std::string error;
    const std::string shot = std::string(RAMPART_TEST_BINARY_DIR) + "/enemies.png";
    EXPECT_TRUE(Engine::Screenshot::TrySave(shot, window->Picture(), error)) << error;

    const Tally tally = Count();
    EXPECT_GT(tally.Looks, Pixels() / 20) << "the three stand out of the sky";
    // Measured against the drawn pixels, not the whole picture, so the share doesn't depend on how
    // large the models appear: 10000 drawn pixels need more than 2000 red ones.
    EXPECT_GT(tally.Red, tally.Looks / 5) << "in red";
}

struct AloneCase {
    std::string_view Template;
    float Distance;
    Vector3 Centre;
};

// Adds a parameter to the existing fixture, so each case gets the same SetUp and TearDown as the
// plain tests.
class EnemyAloneTest : public EnemiesPictureTest, public ::testing::WithParamInterface<AloneCase> {};

TEST_P(EnemyAloneTest, EachAloneIsRedAndCoversItsPartOfThePicture) {
    Show(GetParam().Template, {});
    Aim(GetParam().Centre, GetParam().Distance);
    StepAndDraw();

    const Tally tally = Count();
    EXPECT_GT(tally.Looks, Pixels() / 50);
    EXPECT_GT(tally.Red, tally.Looks / 6) << "the enemies' colour";
    // Integer division: 600 red pixels allow at most 59 blue. With fewer than 10 red the limit is
    // 0, which no count can be below, so a picture without red fails here too.
    EXPECT_LT(tally.Blue, tally.Red / 10);
}

// The raider's centre is raised by 1 to aim above its origin; the helicopters are aimed at their
// own.
INSTANTIATE_TEST_SUITE_P(Enemies, EnemyAloneTest,
                         ::testing::Values(AloneCase{Enemies::HelicopterTemplateName, 16.0f, {}},
                                           AloneCase{Enemies::DeliveryHelicopterTemplateName, 18.0f, {}},
                                           AloneCase{
                                               Enemies::MarauderTemplateName, 7.0f, {0.0f, 1.0f, 0.0f}}));

TEST_F(EnemiesPictureTest, AHelicopterOfThePlayersSideIsBlue) {
    SceneObject& helicopter = Show(Enemies::HelicopterTemplateName, {});
    // The side changes before the first frame is drawn, so the only picture counted already has
    // the player's colour.
    helicopter.GetComponent<Enemies::Helicopter>()->Damageable()->SetTeam(
        Rampart::Combat::Damage::Team::Player);
    Aim({}, 16.0f);
    StepAndDraw();

    const Tally tally = Count();
    // The same shares as for a lone enemy, with red and blue swapped.
    EXPECT_GT(tally.Blue, tally.Looks / 6);
    EXPECT_LT(tally.Red, tally.Blue / 10);
}

TEST_F(EnemiesPictureTest, TheRotorsTurnFromOneFrameToTheNext) {
    Show(Enemies::HelicopterTemplateName, {});
    // From above, where the main rotor's blades sweep.
    camera->GetTransform().SetPosition({0.0f, 14.0f, 0.0f});
    // Looking straight down, the usual up vector would be parallel to the view and leave the roll
    // undefined, so forward serves as the picture's top.
    camera->GetTransform().SetRotation(Engine::Quaternion::LookRotation(Vector3::Down(), Vector3::Forward()));
    StepAndDraw();
    // Kept as a copy, because each later StepAndDraw replaces image.
    const Engine::RgbaImage before = image;
    for (int i = 0; i < 4; ++i) {
        StepAndDraw();
    }

    EXPECT_GT(LookDifference(before, image), 0.05f) << "the blades moved";
}

} // namespace
} // namespace RampartTests
