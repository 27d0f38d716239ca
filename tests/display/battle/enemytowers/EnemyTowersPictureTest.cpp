// The four enemy towers as the fight's camera sees them, brought to life in the enemy
// side's colours (saved as enemy-towers.png in the build tree): the boss and the
// mini-boss above, the assault tower on its wheels and the money tower below; then the
// assault tower demolished, its wheels wrecked.

#include "battle/constructor/ConstructorAssets.h"
#include "battle/enemytowers/AssaultTower.h"
#include "battle/enemytowers/ConstructorEnemy.h"
#include "battle/enemytowers/EnemyTowerTemplates.h"
#include "battle/tower/BattleFieldConfig.h"
#include "battle/tower/BlockConfig.h"
#include "combat/actors/ActorsConfig.h"
#include "combat/actors/IActorsHandler.h"
#include "combat/props/ObjectsToggle.h"
#include "core/config/AssetReference.h"
#include "core/visuals/IVisualService.h"
#include "core/visuals/TeamMaterials.h"
#include "engine/camera/Camera.h"
#include "engine/gl/GlFrameReader.h"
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
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector3;
using namespace Rampart::Combat::EnemyTowers;

constexpr float FrameSeconds = 1.0f / 60.0f;

// Red and Blue are tested separately from Looks over the same pixels, so the test can compare them
// as shares of one another.
struct Tally {
    int Pixels = 0;
    int Looks = 0;
    int Red = 0;
    int Blue = 0;
};

// The order of calls matters here: SetUp registers the templates and places the camera, Spawn puts
// towers into the scene, StepAndDraw renders them into image, and Count then reads image through
// the same camera.
class EnemyTowersPictureTest : public SceneWindowFixture {
protected:
    void SetUp() override {
        SceneWindowFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure has
        // to be checked here before a scene is built on a fixture that isn't ready.
        if (HasFatalFailure()) {
            return;
        }
        Rampart::Core::Config::SharedAssets<Rampart::Battle::Tower::BlockConfig>::ForgetAll();
        Rampart::Core::Visuals::RegisterTeamMaterials(
            Rampart::Battle::Tower::BattleFieldConfig::Instance().VisualSettings);
        Corvane::Rampart::Core::Constructor::RegisterConstructorAssets();
        // Spawn instantiates by name from what is registered here, so this comes before the first
        // tower.
        RegisterEnemyTowerTemplates();
        SceneObject& eye = SceneObject::Create("Eye");
        eye.SetTag(Engine::Camera::MainCameraTag);
        camera = &eye.AddComponent<Engine::Camera>();
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Sky);
        camera->SetFieldOfView(30.0f);
        // Along +x, a little from above and from the right, as the fight is seen.
        const Vector3 view = Vector3{1.0f, -0.2f, 0.25f}.Normalized();
        // The camera backs off 30 units from the point it looks at, which therefore lands in the
        // middle of the picture. The view vector has length 1.05 before normalizing, so the eye
        // ends up near (-28.6, 9.9, -10.9).
        camera->GetTransform().SetPosition(Vector3{0.0f, 4.2f, -3.8f} - view * 30.0f);
        camera->GetTransform().SetRotation(Engine::Quaternion::LookRotation(view, Vector3::Up()));
    }

    void TearDown() override {
        SceneWindowFixture::TearDown();
        // The enemies go, telling their handler, while it still exists.
        if (!runtime.IsShutDown()) {
            runtime.Shutdown();
        }
        // Registered resources are shared beyond this fixture, so they are emptied for the next
        // test, once the objects made from them are gone.
        Engine::Resources::ClearRegistered();
    }

    // The one name picks both the template and the actor's config, so it must be known to both.
    // The scene owns the returned enemy.
    ConstructorEnemy& Spawn(std::string_view name, Vector3 at) {
        SceneObject& object =
            Engine::Instantiate(Engine::Template{std::string(name)}, at, Engine::Quaternion::Identity());
        auto& enemy = *object.GetComponent<ConstructorEnemy>();
        enemy.Init(handler, Rampart::Combat::Actors::ActorsConfig::Instance().Find(name)->GetCopy(), nullptr,
                   looks);
        return enemy;
    }

    // The screen box of the world box from `low` to `high`, tallied.
    Tally Count(Vector3 low, Vector3 high) const {
        // The bounds start inside out, so the first corner replaces all four.
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
        // The camera looks at the box aslant, so any of the eight corners can be the outermost on
        // screen.
        for (float x : {low.x, high.x}) {
            for (float y : {low.y, high.y}) {
                for (float z : {low.z, high.z}) {
                    const Vector3 seen = camera->WorldToViewportPoint({x, y, z});
                    left = std::min(left, seen.x * static_cast<float>(image.Width));
                    right = std::max(right, seen.x * static_cast<float>(image.Width));
                    // Viewport y grows upwards while image rows grow downwards: 0.9 in a picture
                    // 1000 rows high is row 100.
                    top = std::min(top, (1.0f - seen.y) * static_cast<float>(image.Height));
                    bottom = std::max(bottom, (1.0f - seen.y) * static_cast<float>(image.Height));
                }
            }
        }
        Tally tally;
        // Clamping keeps the reads inside the image; a box wholly off the picture leaves Pixels at
        // 0. Edges are truncated, so 10.7 to 14.2 covers columns 10 to 13.
        for (int row = std::max(0, static_cast<int>(top));
             row < std::min(image.Height, static_cast<int>(bottom)); ++row) {
            for (int x = std::max(0, static_cast<int>(left));
                 x < std::min(image.Width, static_cast<int>(right)); ++x) {
                const uint8_t* at = image.At(x, row);
                const Pixel p{at[0], at[1], at[2]};
                ++tally.Pixels;
                tally.Looks += !IsSky(p);
                tally.Red += IsReddish(p);
                tally.Blue += IsBluish(p);
            }
        }
        return tally;
    }

    CountedDeaths handler;
    SideLooks looks;
    Engine::Camera* camera = nullptr;
};

TEST_F(EnemyTowersPictureTest, TheFourTowersStandInTheEnemysColoursAndTheAssaultTowersWheelsWreck) {
    struct Placed {
        std::string_view Name;
        Vector3 At;
        // The tower's box from its origin: columns toward -z, rows up.
        Vector3 Size;
    };
    // The order is relied on below, where the assault tower is taken by its index, 2.
    const Placed placed[] = {
        {BossTemplateName, {0.0f, 5.0f, 0.0f}, {1.0f, 4.4f, 3.3f}},
        {MiniBossTemplateName, {0.0f, 5.0f, -4.5f}, {1.0f, 2.2f, 3.3f}},
        {AssaultTowerTemplateName, {0.0f, 0.0f, 0.0f}, {1.0f, 4.2f, 2.2f}},
        {MoneyTowerTemplateName, {0.0f, 0.0f, -3.4f}, {1.0f, 2.2f, 4.4f}},
    };
    std::vector<ConstructorEnemy*> enemies;
    for (const Placed& one : placed) {
        enemies.push_back(&Spawn(one.Name, one.At));
    }
    StepAndDraw();
    std::string error;
    EXPECT_TRUE(Engine::Screenshot::TrySave(std::string(RAMPART_TEST_BINARY_DIR) + "/enemy-towers.png",
                                            window->Picture(), error))
        << error;

    for (const Placed& one : placed) {
        SCOPED_TRACE(std::string(one.Name));
        // The box starts 0.55 beyond the origin and runs toward -z: the boss spans z from -2.75 to
        // 0.55, clear of the mini-boss, which spans -7.25 to -3.95.
        const Vector3 low{-0.5f, one.At.y, one.At.z - one.Size.z + 0.55f};
        const Vector3 high{0.5f, one.At.y + one.Size.y, one.At.z + 0.55f};
        const Tally tally = Count(low, high);
        // This one stops the test, since the shares below mean little on a handful of pixels. With
        // 3000 pixels, more than 1000 must be tower; of 1200 such pixels, more than 120 must be
        // red and fewer than 60 blue.
        ASSERT_GT(tally.Pixels, 2000) << "big enough on screen to tell";
        EXPECT_GT(tally.Looks, tally.Pixels / 3) << "the tower fills its box";
        EXPECT_GT(tally.Red, tally.Looks / 10) << "in the enemy's red";
        EXPECT_LT(tally.Blue, tally.Looks / 20) << "nothing of the player's blue";
    }

    // A reference cast throws if the tower at this index is of another type.
    auto& assault = dynamic_cast<AssaultTower&>(*enemies[2]);
    // Demolished only after all four are counted, because the next frame replaces the picture they
    // are counted in.
    assault.DemolishTower();
    StepAndDraw();
    EXPECT_TRUE(Engine::Screenshot::TrySave(
        std::string(RAMPART_TEST_BINARY_DIR) + "/enemy-towers-wrecked.png", window->Picture(), error))
        << error;
    for (const auto& wheel : assault._wheels) {
        EXPECT_FALSE(wheel->IsOn());
        EXPECT_FALSE(wheel->_onObject->ActiveSelf());
        EXPECT_TRUE(wheel->_offObject->ActiveSelf());
    }
    // All four towers report to this handler, so exactly one death also means the other three
    // still stand.
    EXPECT_EQ(handler.Deaths, 1);
}

} // namespace
} // namespace RampartTests
