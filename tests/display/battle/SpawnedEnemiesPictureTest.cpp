// The enemy kinds the spawners of the shipped layout make, in the first level's scene
// seen through its camera on the real window, a few seconds into their start: an
// assault tower from either side rolled to its end point in front of the player's
// tower, turned toward it with its modules' fronts still to the camera (a full turn
// would show the camera the backs of the one from the left); two skydivers steered down
// to the landing zones in front of the tower; a boss on its path and a mini-boss beside
// it in the sky beyond the grid; and, alone as in its mode, the money tower at its
// centre place. Every module of an enemy tower and each figure is in the picture, and
// each shows there in the enemies' red. The pictures are written to
// spawned-enemies-in-first-level.png and spawned-money-tower.png in the build tree.

#include "app/gamestate/Player.h"
#include "battle/enemytowers/AssaultTower.h"
#include "battle/enemytowers/ConstructorEnemy.h"
#include "battle/enemytowers/EnemyTowerTemplates.h"
#include "battle/spawners/AssaultTowerSpawner.h"
#include "battle/spawners/BossSpawner.h"
#include "battle/spawners/MiniBossSpawner.h"
#include "battle/spawners/MoneyTowerSpawner.h"
#include "battle/spawners/SkydiverSpawner.h"
#include "battle/spawners/SpawnersLayout.h"
#include "battle/tower/BlockType.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "combat/actors/ActorsConfig.h"
#include "combat/enemies/EnemyTemplates.h"
#include "combat/skydivers/SkydiverTemplate.h"
#include "engine/gl/Screenshot.h"
#include "engine/physics/Bounds.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "tests/display/support/ExhibitActors.h"
#include "tests/display/support/FirstLevelSceneFixture.h"
#include "tests/display/support/SidePalette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

namespace Build = Corvane::Rampart::Core::Constructor;
namespace Fighting = Corvane::Rampart::Core::Fighting;
using Engine::SceneObject;
using Engine::Vector3;
using Rampart::Battle::Tower::BlockType;
using SpawnType = Corvane::Rampart::Core::Data::WaveConfig::SpawnType;

const std::vector<Build::BlockSavingData> SavedTower = {
    {BlockType::Core, 1, {3, 0}}, {BlockType::LinkingBlock, 1, {3, 1}}, {BlockType::Gun, 1, {3, 2}}};

// Seconds of fight before the picture: the assault towers have arrived, the skydivers
// landed, the boss reached the first point it heads for.
constexpr float FightSeconds = 7.5f;

struct ScreenBox {
    float Left = 1e9f, Right = -1e9f, Top = 1e9f, Bottom = -1e9f;
};

class SpawnedEnemiesPictureTest : public FirstLevelSceneFixture {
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
        Rampart::Combat::Enemies::RegisterEnemyTemplates();
        Rampart::Combat::Skydivers::RegisterSkydiverTemplates();
        Rampart::Combat::EnemyTowers::RegisterEnemyTowerTemplates();
        // The enemies find the player's tower through the player's marker on its object.
        level->_tower->GetSceneObject().AddComponent<Rampart::App::GameState::Player>();
        made = Fighting::BuildSpawners(level->GetSceneObject(), Fighting::LoadSpawnersLayout("Fight/Spawners"));
        for (Fighting::Spawner* spawner :
             std::initializer_list<Fighting::Spawner*>{made.Skydivers.Get(), made.Bosses.Get(), made.MiniBosses.Get(),
                                                       made.AssaultTowers.Get(), made.MoneyTowers.Get()}) {
            spawner->Init(nullptr, looks);
        }
    }

    void TearDown() override {
        FirstLevelSceneFixture::TearDown();
        Engine::Resources::ClearRegistered();
    }

    Rampart::Combat::Actors::ActorHolder& Spawn(Fighting::Spawner& spawner, const char* entry, SpawnType type) {
        Rampart::Combat::Actors::ActorHolder* actor =
            spawner.Spawn(*Rampart::Combat::Actors::ActorsConfig::Instance().Find(entry), type);
        EXPECT_NE(actor, nullptr) << entry;
        return *actor;
    }

    // The screen box of everything the object draws, rows from the top, not clipped.
    ScreenBox BoxOf(const SceneObject& object) const {
        std::vector<Engine::MeshRenderer*> renderers;
        object.GetComponentsInChildren(renderers);
        ScreenBox box;
        for (const Engine::MeshRenderer* drawn : renderers) {
            const Engine::Bounds bounds = drawn->Bounds();
            for (float x : {bounds.Min().x, bounds.Max().x}) {
                for (float y : {bounds.Min().y, bounds.Max().y}) {
                    for (float z : {bounds.Min().z, bounds.Max().z}) {
                        const Vector3 seen = camera->WorldToScreenPoint({x, y, z});
                        box.Left = std::min(box.Left, seen.x);
                        box.Right = std::max(box.Right, seen.x);
                        box.Top = std::min(box.Top, static_cast<float>(image.Height) - seen.y);
                        box.Bottom = std::max(box.Bottom, static_cast<float>(image.Height) - seen.y);
                    }
                }
            }
        }
        return box;
    }

    ScreenBox Clipped(ScreenBox box) const {
        box.Left = std::clamp(box.Left, 0.0f, static_cast<float>(image.Width));
        box.Right = std::clamp(box.Right, 0.0f, static_cast<float>(image.Width));
        box.Top = std::clamp(box.Top, 0.0f, static_cast<float>(image.Height));
        box.Bottom = std::clamp(box.Bottom, 0.0f, static_cast<float>(image.Height));
        return box;
    }

    float RedShare(const ScreenBox& box) const {
        int red = 0, all = 0;
        for (int row = static_cast<int>(box.Top); row < static_cast<int>(box.Bottom); ++row) {
            for (int column = static_cast<int>(box.Left); column < static_cast<int>(box.Right); ++column) {
                red += IsReddish(PixelAt({static_cast<float>(column), static_cast<float>(image.Height - 1 - row)}));
                ++all;
            }
        }
        return all == 0 ? 0.0f : static_cast<float>(red) / static_cast<float>(all);
    }

    struct Shown {
        const char* Name;
        Rampart::Combat::Actors::ActorHolder* Actor;
    };

    bool InPicture(Vector3 point) const {
        const Vector3 seen = camera->WorldToScreenPoint(point);
        return seen.z > 0.0f && seen.x >= 0.0f && seen.x < static_cast<float>(image.Width) && seen.y >= 0.0f &&
               seen.y < static_cast<float>(image.Height);
    }

    // Each module of an enemy tower, or the figure's feet and head, in the picture, and
    // the enemies' red in the part of its box that the picture holds.
    void ExpectShownInRed(const std::vector<Shown>& shown) const {
        for (const Shown& one : shown) {
            SCOPED_TRACE(one.Name);
            std::vector<Vector3> points;
            if (const auto* enemy =
                    dynamic_cast<const Rampart::Combat::EnemyTowers::ConstructorEnemy*>(one.Actor)) {
                for (const Engine::Ref<Rampart::Battle::Tower::TowerPart>& part : enemy->Tower()->TowerParts()) {
                    points.push_back(part->GetTransform().Position());
                }
            } else {
                const Vector3 feet = one.Actor->GetTransform().Position();
                points = {feet, feet + Vector3{0.0f, 1.6f, 0.0f}};
            }
            for (const Vector3& point : points) {
                EXPECT_TRUE(InPicture(point)) << "at " << point.x << ", " << point.y << ", " << point.z;
            }
            EXPECT_GT(RedShare(Clipped(BoxOf(one.Actor->GetSceneObject()))), 0.08f) << "in the enemies' red";
        }
    }

    void Fight(float seconds, const char* picture) {
        for (float t = 0.0f; t < seconds; t += FrameSeconds) {
            runtime.Step(FrameSeconds);
        }
        Draw();
        std::string error;
        const std::string shot = std::string(RAMPART_TEST_BINARY_DIR) + "/" + picture;
        EXPECT_TRUE(Engine::Screenshot::TrySave(shot, window->Picture(), error)) << error;
    }

    Fighting::Spawners made;
    SideLooks looks;
};

TEST_F(SpawnedEnemiesPictureTest, EachSpawnedKindStandsInThePictureInTheEnemiesRedWithItsFrontsToTheCamera) {
    const std::vector<Shown> shown = {
        {"left assault tower", &Spawn(*made.AssaultTowers, "AssaultTower", SpawnType::AssaultTowerLeft)},
        {"right assault tower", &Spawn(*made.AssaultTowers, "AssaultTower", SpawnType::AssaultTowerRight)},
        {"boss", &Spawn(*made.Bosses, "Boss", SpawnType::BossRight)},
        {"mini-boss", &Spawn(*made.MiniBosses, "MiniBoss", SpawnType::MiniBossLeft)},
        {"left skydiver", &Spawn(*made.Skydivers, "Skydiver", SpawnType::AirMiddle2)},
        {"right skydiver", &Spawn(*made.Skydivers, "Skydiver", SpawnType::AirMiddle3)}};
    Fight(FightSeconds, "spawned-enemies-in-first-level.png");

    ExpectShownInRed(shown);
    const Vector3 eye = camera->GetTransform().Position();
    for (const Shown& one : {shown[0], shown[1]}) {
        SCOPED_TRACE(one.Name);
        const Engine::Transform& tower = one.Actor->GetTransform();
        EXPECT_LT(std::abs(tower.Position().z), 6.0f) << "rolled in to its end point";
        Vector3 toEye = eye - tower.Position();
        toEye.y = 0.0f;
        EXPECT_GT(Vector3::Dot(tower.Rotation() * Vector3::Left(), toEye.Normalized()), 0.7f)
            << "its modules' fronts face the camera";
    }
}

TEST_F(SpawnedEnemiesPictureTest, TheMoneyTowerStandsAtItsCentrePlaceInThePictureInTheEnemiesRed) {
    const std::vector<Shown> shown = {
        {"money tower", &Spawn(*made.MoneyTowers, "MoneyTower", SpawnType::MoneyTowerCenter)}};

    Fight(1.0f, "spawned-money-tower.png");

    ExpectShownInRed(shown);
    EXPECT_LT(std::abs(shown[0].Actor->GetTransform().Position().z - 1.65f), 1e-4f) << "it stays where it was made";
}

} // namespace
} // namespace RampartTests
