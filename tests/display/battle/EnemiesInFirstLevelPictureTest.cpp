// One of each enemy kind in the first level's scene as the game opens it, seen through
// the build camera on the real window: the attack helicopter, the transport, the
// skydiver under its canopies and the flying boss and mini-boss in the sky over the
// build grid, the raider, the assault tower and the money tower on the ground in front
// of the player's tower. They stay where they are put: the helicopters and the raider
// are not started by a spawner, the skydiver's fall is stopped, and the towers, brought
// to life, do not go anywhere in the few frames the scene runs (checked). Each shows in
// a screen box of its own: the box differs clearly from the same box of the scene
// without the enemies, and shows the enemies' red, which the scene alone does not. The
// picture is written to enemies-in-first-level.png in the build tree.

#include "app/gamestate/Player.h"
#include "battle/enemytowers/ConstructorEnemy.h"
#include "battle/enemytowers/EnemyTowerTemplates.h"
#include "battle/tower/BattleFieldConfig.h"
#include "battle/tower/BlockType.h"
#include "combat/actors/ActorsConfig.h"
#include "combat/actors/IActorsHandler.h"
#include "combat/enemies/EnemyTemplates.h"
#include "combat/movement/DirectMovementBehaviour.h"
#include "combat/skydivers/Skydiver.h"
#include "combat/skydivers/SkydiverTemplate.h"
#include "core/visuals/IVisualService.h"
#include "core/visuals/VisualPreset.h"
#include "engine/gl/Screenshot.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Bounds.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/TemplateRegistry.h"
#include "tests/display/support/ExhibitActors.h"
#include "tests/display/support/FirstLevelSceneFixture.h"
#include "tests/display/support/SidePalette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace RampartTests {
namespace {

namespace Build = Corvane::Rampart::Core::Constructor;
namespace Enemies = Rampart::Combat::Enemies;
namespace Towers = Rampart::Combat::EnemyTowers;
using Engine::SceneObject;
using Engine::Vector3;
using Rampart::Battle::Tower::BlockType;

// The player's tower in the grid's middle column, so that the ground to either side is
// free for the enemies that walk and roll.
const std::vector<Build::BlockSavingData> SavedTower = {
    {BlockType::Core, 1, {3, 0}}, {BlockType::LinkingBlock, 1, {3, 1}}, {BlockType::Gun, 1, {3, 2}}};

// A screen box in the picture's rows and columns (rows from the top), end exclusive.
struct ScreenBox {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
    int Area() const { return std::max(0, Right - Left) * std::max(0, Bottom - Top); }
    bool Overlaps(const ScreenBox& other) const {
        return Left < other.Right && other.Left < Right && Top < other.Bottom && other.Top < Bottom;
    }
};

struct Placed {
    std::string_view Name;
    SceneObject* Object;
    Vector3 At;
};

class EnemiesInFirstLevelPictureTest : public FirstLevelSceneFixture {
protected:
    void SetUp() override {
        FirstLevelSceneFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        OpenLevel(SavedTower);
        if (HasFatalFailure()) {
            return;
        }
        empty = image;
        // The picture poses each kind where it is put: without the player's marker to go
        // for, the enemies hold still.
        if (auto player = Rampart::App::GameState::Player::Instance()) {
            Engine::Object::Destroy(*player);
            runtime.Step(FrameSeconds);
        }
        Enemies::RegisterEnemyTemplates();
        Rampart::Combat::Skydivers::RegisterSkydiverTemplates();
        Towers::RegisterEnemyTowerTemplates();
    }

    void TearDown() override {
        FirstLevelSceneFixture::TearDown();
        Engine::Resources::ClearRegistered();
    }

    // A world point in the grid's frame: `column` and `row` in tiles from the lower left
    // tile's centre as the camera sees it, `toward` in world units from the tiles toward
    // the build camera, which looks along +x.
    Vector3 AtGrid(float column, float row, float toward) const {
        const Vector3 origin = Grid().GetTransform().TransformPoint(Grid().GetTileLocalPosition(0, 0));
        const Vector3 right =
            Grid().GetTransform().TransformPoint(Grid().GetTileLocalPosition(1, 0)) - origin;
        const Vector3 up = Grid().GetTransform().TransformPoint(Grid().GetTileLocalPosition(0, 1)) - origin;
        return origin + right * column + up * row + Vector3{-toward, 0.0f, 0.0f};
    }

    // The world point `behind` world units beyond the grid's tiles, seen at (`column`,
    // `rowFromTop`) of the picture: for the flyers, which hang in the sky over the grid.
    Vector3 InSky(float column, float rowFromTop, float behind) const {
        const float toGrid = camera->WorldToScreenPoint(AtGrid(0.0f, 0.0f, 0.0f)).z;
        return camera->ScreenToWorldPoint(
            {column, static_cast<float>(image.Height) - rowFromTop, toGrid + behind});
    }

    SceneObject& Show(std::string_view name, Vector3 at, Engine::Quaternion facing) {
        SceneObject& object = Engine::Instantiate(Engine::Template{std::string(name)}, at, facing);
        placed.push_back({name, &object, at});
        return object;
    }

    // The screen box of everything the object draws.
    ScreenBox BoxOf(const SceneObject& object) const {
        std::vector<Engine::MeshRenderer*> renderers;
        object.GetComponentsInChildren(renderers);
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
        for (const Engine::MeshRenderer* drawn : renderers) {
            const Engine::Bounds bounds = drawn->Bounds();
            for (float x : {bounds.Min().x, bounds.Max().x}) {
                for (float y : {bounds.Min().y, bounds.Max().y}) {
                    for (float z : {bounds.Min().z, bounds.Max().z}) {
                        const Vector3 seen = camera->WorldToScreenPoint({x, y, z});
                        left = std::min(left, seen.x);
                        right = std::max(right, seen.x);
                        top = std::min(top, static_cast<float>(image.Height) - seen.y);
                        bottom = std::max(bottom, static_cast<float>(image.Height) - seen.y);
                    }
                }
            }
        }
        return {std::clamp(static_cast<int>(left), 0, image.Width),
                std::clamp(static_cast<int>(right), 0, image.Width),
                std::clamp(static_cast<int>(top), 0, image.Height),
                std::clamp(static_cast<int>(bottom), 0, image.Height)};
    }

    struct Share {
        float Changed = 0.0f;
        float Red = 0.0f;
        float RedWithout = 0.0f;
    };

    // Over the box: the share of pixels that differ clearly from the scene without the
    // enemies, and the shares in the enemies' red with and without them.
    Share Tally(const ScreenBox& box) const {
        int changed = 0, red = 0, redWithout = 0;
        for (int row = box.Top; row < box.Bottom; ++row) {
            for (int column = box.Left; column < box.Right; ++column) {
                const Pixel now =
                    PixelAt({static_cast<float>(column), static_cast<float>(image.Height - 1 - row)});
                const uint8_t* p = empty.At(column, row);
                const Pixel before{p[0], p[1], p[2]};
                changed +=
                    std::abs(now.R - before.R) + std::abs(now.G - before.G) + std::abs(now.B - before.B) > 60;
                red += IsReddish(now);
                redWithout += IsReddish(before);
            }
        }
        const float area = static_cast<float>(std::max(1, box.Area()));
        return {static_cast<float>(changed) / area, static_cast<float>(red) / area,
                static_cast<float>(redWithout) / area};
    }

    Engine::RgbaImage empty;
    std::vector<Placed> placed;
    CountedDeaths handler;
    SideLooks looks;
};

TEST_F(EnemiesInFirstLevelPictureTest, EachEnemyKindShowsInTheLevelInTheEnemiesRed) {
    using Engine::Quaternion;
    const Quaternion towardTower = Quaternion::Euler(0.0f, 180.0f, 0.0f);
    const Quaternion standing = Quaternion::Identity();

    // In the sky over the grid, beyond it so that all five find room: the helicopters
    // are kinematic and do nothing until their spawner initialises them, so they hang
    // where they are put.
    Show(Enemies::HelicopterTemplateName, InSky(140.0f, 82.0f, 12.0f), towardTower);
    Show(Enemies::DeliveryHelicopterTemplateName, InSky(400.0f, 80.0f, 18.0f), towardTower);
    // The skydiver under its canopies, its fall stopped.
    SceneObject& diver =
        Show(Rampart::Combat::Skydivers::SkydiverTemplateName, InSky(240.0f, 300.0f, 6.0f), standing);
    auto& skydiver = *diver.GetComponent<Rampart::Combat::Skydivers::Skydiver>();
    skydiver.Init(handler, Rampart::Combat::Actors::ActorsConfig::Instance().Find("Skydiver")->GetCopy(),
                  nullptr, looks, nullptr);
    skydiver._movement.Get()->StopMove();
    // The flying towers (from the origin under their core, their columns run to the
    // picture's right) to either side of the skydiver, the others on the ground in front of the player's
    // tower; the raider turned to the camera, so that its figure reads.
    Show(Towers::BossTemplateName, InSky(30.0f, 330.0f, 10.0f), standing);
    Show(Towers::MiniBossTemplateName, InSky(370.0f, 330.0f, 10.0f), standing);
    Show(Towers::AssaultTowerTemplateName, AtGrid(0.0f, -0.5f, 1.5f), standing);
    Show(Towers::MoneyTowerTemplateName, AtGrid(4.0f, -0.5f, 1.5f), standing);
    Show(Enemies::MarauderTemplateName, AtGrid(2.2f, -0.5f, 3.0f), Quaternion::Euler(0.0f, -90.0f, 0.0f));
    for (const Placed& one : placed) {
        if (auto* enemy = one.Object->GetComponent<Towers::ConstructorEnemy>()) {
            enemy->Init(handler, Rampart::Combat::Actors::ActorsConfig::Instance().Find(one.Name)->GetCopy(),
                        nullptr, looks);
        }
    }

    // A few frames to settle: the towers' guns look for the player's tower (without the
    // fight's bullet pools no shot leaves), the rotors turn, nobody moves.
    for (int i = 0; i < 10; ++i) {
        runtime.Step(FrameSeconds);
    }
    Draw();
    std::string error;
    const std::string shot = std::string(RAMPART_TEST_BINARY_DIR) + "/enemies-in-first-level.png";
    EXPECT_TRUE(Engine::Screenshot::TrySave(shot, window->Picture(), error)) << error;

    std::vector<ScreenBox> boxes;
    for (const Placed& one : placed) {
        SCOPED_TRACE(std::string(one.Name));
        EXPECT_LT(Vector3::Distance(one.Object->GetTransform().Position(), one.At), 0.05f) << "held in place";
        const ScreenBox box = BoxOf(*one.Object);
        ASSERT_GT(box.Area(), 4000) << "big enough in the picture to tell";
        for (const ScreenBox& other : boxes) {
            EXPECT_FALSE(box.Overlaps(other)) << "each in a box of its own";
        }
        boxes.push_back(box);
        const Share share = Tally(box);
        EXPECT_GT(share.Changed, 0.15f) << "the box shows the enemy over the scene";
        EXPECT_GT(share.Red, 0.1f) << "in the enemies' red";
        EXPECT_LT(share.RedWithout, 0.01f) << "the red is the enemy's, not the scene's";
    }
}

} // namespace
} // namespace RampartTests
