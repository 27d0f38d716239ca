// A skydiver's life over a tower of the player's side: sinking under its parachutes,
// shooting once it sees the tower, the fall when its last parachute goes (deadly above
// the safe height, else to the ground, up again and back to shooting), the landing
// under parachutes, and its one death report whatever ends it.

#include "combat/actors/SkydiverConfig.h"
#include "combat/movement/DirectMovementBehaviour.h"
#include "combat/props/EnemyDetector.h"
#include "combat/props/GroundChecker.h"
#include "combat/skydivers/SkydiverStateManager.h"
#include "tests/combat/skydivers/SkydiverTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace RampartTests {
namespace {

using Rampart::Combat::Damage::Team;

// Follows skydivers through their states with the fixture's real tower as the target. Spawn starts
// a skydiver with a copy of the configuration, Frames or RunUntil moves time on, and the tests
// read the state, the position, the health and the deaths counted by the handler. Distance decides
// the course: 40 units along z keeps the tower out of view, the default 6 brings it into view. The
// fall test runs once for each height around the safe one.
class SkydiverTest : public SkydiverFixture {
protected:
    // Reads the shared configuration entry, while a spawned skydiver holds a copy of it, so
    // expected values do not come from the skydiver under test. The cast to a reference throws if
    // the entry is of another type.
    static const Rampart::Combat::Actors::SkydiverConfig& Asset() {
        return dynamic_cast<const Rampart::Combat::Actors::SkydiverConfig&>(
            *Rampart::Combat::Actors::ActorsConfig::Instance().Find("Skydiver"));
    }
    static float SafeHeight() { return Rampart::Battle::Tower::BattleFieldConfig::Instance().SafeHeight; }
};

TEST_F(SkydiverTest, InitSetsUpHealthSideParachutesAndSpeedAndEntersIdle) {
    Skydiver& skydiver = Spawn(Beside(20.0f, 40.0f));

    const auto& asset = Asset();
    EXPECT_EQ(skydiver.CurrentState(), SkydiverStates::Idle);
    EXPECT_EQ(skydiver.Damageable()->MaxHp(), asset.HP.Value());
    EXPECT_EQ(skydiver.Damageable()->HP(), asset.HP.Value());
    EXPECT_EQ(skydiver.Damageable()->Team(), Team::Enemy);
    ASSERT_EQ(skydiver._parachutes.size(), 2u);
    for (const auto& parachute : skydiver._parachutes) {
        EXPECT_EQ(parachute.Get()->_damageable.Get()->MaxHp(), asset.ParachuteHP);
        EXPECT_EQ(parachute.Get()->_damageable.Get()->Team(), Team::Enemy);
    }
    EXPECT_TRUE(skydiver.HasParachutes());
    EXPECT_FLOAT_EQ(skydiver._movement.Get()->Speed(), asset.MovementSpeed.Value());
    EXPECT_EQ(skydiver._enemyDetector.Get()->GetTeam(), Team::Enemy);
}

TEST_F(SkydiverTest, ItSinksAtItsSpeedWithNothingInView) {
    Skydiver& skydiver = Spawn(Beside(20.0f, 40.0f));

    // 50 frames of 0.02 s make one second, so the expected drop is MovementSpeed times 1 from a
    // height of 20.
    Frames(50, Frame);

    EXPECT_NEAR(skydiver.GetTransform().Position().y, 20.0f - Asset().MovementSpeed.Value() * 50 * Frame,
                0.05f);
    EXPECT_EQ(skydiver.CurrentState(), SkydiverStates::Idle);
}

TEST_F(SkydiverTest, ItAttacksTheTowerOnceItSeesItAndItsShotsHit) {
    Skydiver& skydiver = Spawn(Beside(12.0f));
    // Taken before the first frame, so that no shot can have landed yet. Either module losing
    // health will do, since the test does not fix which one is attacked.
    const int coreHp = core->Damageable()->HP();
    const int gunHp = gun->Damageable()->HP();

    ASSERT_TRUE(RunUntil([&] { return skydiver.CurrentState() == SkydiverStates::Attack; }, 1.0f));
    EXPECT_TRUE(
        RunUntil([&] { return core->Damageable()->HP() < coreHp || gun->Damageable()->HP() < gunHp; }, 3.0f))
        << "no shot reached the tower";
}

struct FallCase {
    const char* Name;
    // Above the safe height by this much when the last parachute goes.
    float AboveSafeHeight;
    bool Dies;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FallCase; failures then show the case's name instead of its raw bytes.
void PrintTo(const FallCase& c, std::ostream* os) {
    *os << c.Name;
}

class SkydiverFallTest : public SkydiverTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(SkydiverFallTest, LosingTheLastParachuteKillsAboveTheSafeHeightAndElseFallsToTheGround) {
    Skydiver& skydiver = Spawn(Beside(SafeHeight() + GetParam().AboveSafeHeight));
    // Holds the height while two frames pass. Without it the skydiver would sink before the
    // parachutes go, and the "at" case would no longer test the exact limit.
    skydiver._movement.Get()->StopMove();
    Frames(2, Frame);
    ASSERT_EQ(skydiver.CurrentState(), SkydiverStates::Attack);
    // Killing one of the two parachutes first shows that only the loss of the last one matters.
    Rampart::Combat::Props::Parachute& first = *skydiver._parachutes.front().Get();
    first._damageable.Get()->Kill();
    ASSERT_EQ(skydiver.CurrentState(), SkydiverStates::Attack) << "one parachute still holds it";
    ASSERT_TRUE(skydiver.HasParachutes());

    // Hits the parachutes that are still attached and skips references to one that is gone, so
    // here it takes the remaining one.
    ShootParachutes(skydiver);

    EXPECT_FALSE(skydiver.HasParachutes());
    // No frame has run since the last parachute went, so the state, the death and its single
    // report must all come out of that same damage call.
    if (GetParam().Dies) {
        EXPECT_EQ(skydiver.CurrentState(), SkydiverStates::Die) << "in the same step";
        EXPECT_FALSE(skydiver.Damageable()->IsAlive());
        EXPECT_EQ(handler.Deaths, 1);
        return;
    }
    EXPECT_EQ(skydiver.CurrentState(), SkydiverStates::Fall);
    ASSERT_TRUE(RunUntil([&] { return skydiver.CurrentState() != SkydiverStates::Fall; }, 5.0f));
    EXPECT_EQ(skydiver.CurrentState(), SkydiverStates::GetUp);
    EXPECT_NEAR(skydiver.GetTransform().Position().y, 0.0f, 0.1f);
    // The whole way back is covered: Fall, GetUp, then Attack, with the tower still in reach from
    // the ground.
    EXPECT_TRUE(RunUntil([&] { return skydiver.CurrentState() == SkydiverStates::Attack; }, 3.0f))
        << "up again, it attacks";
    EXPECT_TRUE(skydiver.Damageable()->IsAlive());
    EXPECT_EQ(handler.Deaths, 0);
}

// The limit itself belongs to the survivors: with 0 above the safe height the skydiver falls, with
// 0.5 it dies. The lambda makes the case names part of the test names, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Heights, SkydiverFallTest,
                         ::testing::Values(FallCase{"above", 0.5f, true}, FallCase{"at", 0.0f, false},
                                           FallCase{"below", -1.5f, false}),
                         [](const auto& test) { return std::string(test.param.Name); });

} // namespace
} // namespace RampartTests
