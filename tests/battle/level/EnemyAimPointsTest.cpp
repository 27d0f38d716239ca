// The enemy towers' aim points: the range point on the player's tower that fires only
// within its handler's attack distance and picks a height among the tower's modules,
// and the point that sits on the player and always fires; both hold fire without a
// player.

#include "app/gamestate/Player.h"
#include "battle/level/EnemyShootingPoint.h"
#include "battle/level/RangeShootingPoint.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace RampartTests {
namespace {

using namespace Corvane::Rampart::Core::Fighting::ShootingTarget;
using Engine::SceneObject;
using Engine::Vector3;
using Mode = ShootingPointBase::Mode;
using Rampart::Battle::Tower::Tower;
using Rampart::Battle::Tower::TowerPart;

// Puts a player with a small tower and an enemy aim point into a scene, runs frames and reads the
// point's mode and position. The tests do not hand the player to the points: they find it while
// frames run, so MakePlayer() may come before them, after them or not at all. MakeRangePoint()
// also writes the mode changes of its point into modes.
class EnemyAimPointsTest : public EngineFixture {
protected:
    // The player's object at (0, 0, 2) with a tower of modules at heights 1 to 3.
    Tower& MakePlayer() {
        SceneObject& player = SceneObject::Create("Player");
        player.GetTransform().SetPosition({0.0f, 0.0f, 2.0f});
        player.AddComponent<Rampart::App::GameState::Player>();
        Tower& tower = player.AddComponent<Tower>();
        std::vector<TowerPart*> parts;
        // The heights are not sorted, and x and z are the player's own, so an aim at a module
        // differs from the player in height alone.
        for (const float y : {1.0f, 3.0f, 2.0f}) {
            SceneObject& module = SceneObject::Create("Module", &player);
            module.GetTransform().SetPosition({0.0f, y, 2.0f});
            parts.push_back(&module.AddComponent<TowerPart>());
        }
        tower.AddBlocks(parts);
        return tower;
    }

    RangeShootingPoint& MakeRangePoint(Vector3 handlerAt, float distance) {
        SceneObject& handler = SceneObject::Create("Assault");
        handler.GetTransform().SetPosition(handlerAt);
        auto& point = SceneObject::Create("Aim").AddComponent<RangeShootingPoint>();
        // Range is judged from the handler, an object of its own, and not from the aim point,
        // which stands on the tower.
        point.SetHandler(handler.GetTransform());
        point.SetAttackDistance(distance);
        point.ModeChanged.Subscribe([this](Mode mode) { modes.push_back(mode); });
        return point;
    }

    std::vector<Mode> modes;
};

TEST_F(EnemyAimPointsTest, TheRangePointFiresOnlyWhileItsHandlerIsWithinTheAttackDistance) {
    MakePlayer();
    // From z 12 to the player's z 2 is 10, inside the distance of 15.
    RangeShootingPoint& point = MakeRangePoint({0.0f, 0.0f, 12.0f}, 15.0f);

    Frames(1);
    EXPECT_EQ(point.CurrentMode(), Mode::Shoot);

    // z 17 is 15 from the player along the ground, the attack distance itself, and that already
    // counts as out of range.
    point.Handler()->SetPosition({0.0f, 0.0f, 17.0f});
    Frames(1);
    EXPECT_EQ(point.CurrentMode(), Mode::None);
    Frames(1);
    EXPECT_EQ(modes, (std::vector<Mode>{Mode::Shoot, Mode::None})) << "raised on a change only";
}

TEST_F(EnemyAimPointsTest, TheRangePointStandsOnThePlayersTowerAtAHeightAmongItsModules) {
    Tower& tower = MakePlayer();
    RangeShootingPoint& point = MakeRangePoint({0.0f, 0.0f, 12.0f}, 15.0f);
    // A short period, so that the 12 frames hold more than one pick.
    point._updatePeriod = 0.5f;

    std::vector<float> heights;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        const Vector3 at = point.Position();
        EXPECT_EQ(at.x, 0.0f);
        EXPECT_EQ(at.z, 2.0f);
        EXPECT_GE(at.y, 1.0f);
        EXPECT_LE(at.y, 3.0f);
        heights.push_back(at.y);
    }
    EXPECT_NE(heights.front(), heights.back()) << "picked again every period";

    // With no module left it keeps its last height.
    tower.ClearBlocks();
    // Read before the frames, so a later pick from an empty tower would show as a changed height.
    const float last = point.Position().y;
    Frames(4);
    EXPECT_EQ(point.Position().y, last);
}

TEST_F(EnemyAimPointsTest, WithoutAPlayerBothPointsHoldFire) {
    // An attack distance of 100 rules out range as the reason for holding fire.
    RangeShootingPoint& range = MakeRangePoint({0.0f, 0.0f, 1.0f}, 100.0f);
    auto& follow = SceneObject::Create("Follow").AddComponent<EnemyShootingPoint>();
    // Set to Shoot by hand, so the frames have to turn it back to None.
    follow.SetMode(Mode::Shoot);

    Frames(2);

    EXPECT_EQ(range.CurrentMode(), Mode::None);
    EXPECT_EQ(follow.CurrentMode(), Mode::None);
}

TEST_F(EnemyAimPointsTest, TheEnemyPointSitsOnThePlayerAndFires) {
    auto& point = SceneObject::Create("Follow").AddComponent<EnemyShootingPoint>();
    Frames(1);
    ASSERT_EQ(point.CurrentMode(), Mode::None);

    // A player made later is found.
    MakePlayer();
    // The point looks for the player again after a frame without one, not just once at its start.
    Frames(1);
    EXPECT_EQ(point.CurrentMode(), Mode::Shoot);
    EXPECT_EQ(point.Position(), (Vector3{0.0f, 0.0f, 2.0f}));

    Rampart::App::GameState::Player::Instance()->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    Frames(1);
    EXPECT_EQ(point.Position(), (Vector3{1.0f, 2.0f, 3.0f}));
}

} // namespace
} // namespace RampartTests
