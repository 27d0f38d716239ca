// Deflection: the landing zone a skydiver is steered to by the side it is on, straight
// down within that zone's depth range, and a deflection zone of the scene that turns a
// skydiver sinking into it while leaving bodies of other layers alone.

#include "battle/spawners/RangePositions.h"
#include "combat/movement/DirectMovementBehaviour.h"
#include "combat/skydivers/DeflectionHandler.h"
#include "combat/skydivers/DeflectionTrigger.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "tests/combat/skydivers/SkydiverTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Fighting::Positions::RangePositions;
using Engine::Vector3;
using Rampart::Combat::Skydivers::DeflectionHandler;
using Rampart::Combat::Skydivers::DeflectionTrigger;

// Landing zones 6 to either side of the tower, 2 deep each way (4 < z < 8 and
// -8 < z < -4), on the ground.
class DeflectionTest : public SkydiverFixture {
protected:
    // The left zone lies on the positive z side and the right one on the negative side. The
    // direction tests rely on this for their signs.
    DeflectionTest() {
        Engine::SceneObject& object = Engine::SceneObject::Create("Deflection");
        deflection = &object.AddComponent<DeflectionHandler>();
        deflection->_leftLandingZone = Zone("LeftZone", 6.0f);
        deflection->_rightLandingZone = Zone("RightZone", -6.0f);
    }

    static RangePositions& Zone(const char* name, float z) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        object.GetTransform().SetPosition({0.0f, 0.0f, z});
        auto& zone = object.AddComponent<RangePositions>();
        // The range reaches this far to both sides of the object, so 2 around z = 6 gives 4 to 8.
        // With x and y at zero the zone has no width or height, which keeps every direction in the
        // plane of y and z.
        zone._range = {0.0f, 0.0f, 2.0f};
        return zone;
    }

    // A zone across the sky at height 8, 4 deep around z, that reacts to `layers`.
    static DeflectionTrigger& MakeTrigger(float z, int layers) {
        Engine::SceneObject& object = Engine::SceneObject::Create("DeflectionZone");
        object.GetTransform().SetPosition({0.0f, 8.0f, z});
        auto& box = object.AddComponent<Engine::BoxCollider>();
        // As a trigger it reports the bodies that enter but does not block them.
        box.SetIsTrigger(true);
        // Centred at height 8, it spans 7 to 9, so a skydiver spawned at 12 starts above it and
        // has to sink into it.
        box.SetSize({4.0f, 2.0f, 4.0f});
        auto& trigger = object.AddComponent<DeflectionTrigger>();
        trigger._mask = layers;
        return trigger;
    }

    DeflectionHandler* deflection = nullptr;
};

struct DirectionCase {
    const char* Name;
    float Z;
    // 0: straight down; +1 / -1: toward the left / right zone.
    int Toward;
};

// Found by GoogleTest through the argument's type, so a failure shows the case's name instead of
// the bytes of the struct.
void PrintTo(const DirectionCase& c, std::ostream* os) {
    *os << c.Name;
}

class DeflectionDirectionTest : public DeflectionTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(DeflectionDirectionTest, TheSidesZoneGivesTheWay) {
    const Vector3 position{0.0f, 10.0f, GetParam().Z};

    const Vector3 direction = deflection->GetDeflectionDirection(position);

    if (GetParam().Toward == 0) {
        EXPECT_EQ(direction, Vector3::Down());
        // The checks below are for slanted directions: straight down has z = 0, and the product
        // that must be positive would be 0.
        return;
    }
    EXPECT_NEAR(direction.Magnitude(), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(direction.x, 0.0f);
    EXPECT_LT(direction.y, 0.0f) << "down to the zone on the ground";
    const float centre = GetParam().Toward > 0 ? 6.0f : -6.0f;
    // Both factors change sign together. From z = 11 the centre at 6 gives -5, so direction.z must
    // be negative too; from z = 3 both are positive.
    EXPECT_GT(direction.z * (centre - position.z), 0.0f) << "toward the zone";
    // It heads for a point of the zone: where it meets the ground lies within the zone.
    const float ground = position.z + direction.z * (position.y / -direction.y);
    // Follows the direction down to y = 0. From height 10 at z = 3, a direction along (0, -10, 3)
    // meets the ground at 3 + 3 = 6. Any point up to 2 from the centre passes, so the test does
    // not fix which point of the zone is chosen.
    EXPECT_LE(std::abs(ground - centre), 2.0f + 1e-3f);
}

// The two borders are pinned here: a position exactly on a zone's edge (z = 4) counts as outside
// it, and z = 0 belongs to the right side. The names become part of the test names, so they must
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Positions, DeflectionDirectionTest,
                         ::testing::Values(DirectionCase{"InsideTheLeftZone", 6.5f, 0},
                                           DirectionCase{"InsideTheRightZone", -5.0f, 0},
                                           DirectionCase{"LeftOfTheTowerShortOfItsZone", 3.0f, 1},
                                           DirectionCase{"OnTheLeftZonesEdge", 4.0f, 1},
                                           DirectionCase{"BeyondTheLeftZone", 11.0f, 1},
                                           DirectionCase{"RightOfTheTowerShortOfItsZone", -3.0f, -1},
                                           DirectionCase{"OverTheTowerCountsAsRight", 0.0f, -1}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST_F(DeflectionTest, AtTheZonesOnlyPointThereIsNoWayToGo) {
    RangePositions& point = *deflection->_rightLandingZone.Get();
    // Leaves z = -6 as the zone's only point. The position below is that very point, yet it does
    // not lie strictly inside an empty range, so this is not the straight down case: the way to
    // the zone has length zero and the answer is the zero vector.
    point._range = Vector3::Zero();

    EXPECT_EQ(deflection->GetDeflectionDirection({0.0f, 0.0f, -6.0f}), Vector3::Zero());
}

TEST_F(DeflectionTest, ASideWithoutItsZoneSendsStraightDown) {
    // Keeps the broken contract from ending the process, so that the returned direction can be
    // checked as well as the logged error.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    // The position below has z = 3, on the left, so this is the zone that gets asked for.
    deflection->_leftLandingZone.Reset();

    EXPECT_EQ(deflection->GetDeflectionDirection({0.0f, 10.0f, 3.0f}), Vector3::Down());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}

TEST_F(DeflectionTest, ASkydiverSinkingIntoTheZoneIsSteeredTowardItsLandingZoneAtItsSpeed) {
    MakeTrigger(2.0f, Engine::LayerMask::GetMask("Enemy"));
    Skydiver& skydiver = Spawn({0.0f, 12.0f, 2.0f}, deflection);
    auto& movement = *skydiver._movement.Get();
    // Taken before the zone is reached, to show that steering changes the direction only.
    const float speed = movement.Speed();

    ASSERT_TRUE(RunUntil([&] { return !(movement._direction == Vector3::Down()); }, 3.0f)) << "never steered";
    // A copy, since the frames that follow go on using the movement.
    const Vector3 steered = movement._direction;
    const Vector3 before = skydiver.GetTransform().Position();
    Frames(10, Frame);

    EXPECT_GT(steered.z, 0.0f) << "toward the left zone";
    EXPECT_LT(steered.y, 0.0f);
    EXPECT_FLOAT_EQ(movement.Speed(), speed);
    const Vector3 moved = skydiver.GetTransform().Position() - before;
    // Equals the distance flown only if the path is straight, so this also shows that the
    // direction is not changed again during the ten frames.
    EXPECT_NEAR(moved.Magnitude(), speed * 10 * Frame, 1e-3f);
    EXPECT_GT(moved.z, 0.0f);
}

TEST_F(DeflectionTest, AZoneForOtherLayersLeavesTheSkydiverAlone) {
    // The same place and the same spawn as in the steering test, so the mask is the only
    // difference.
    MakeTrigger(2.0f, Engine::LayerMask::GetMask("Player"));
    Skydiver& skydiver = Spawn({0.0f, 12.0f, 2.0f}, deflection);

    Frames(150, Frame);

    EXPECT_EQ(skydiver._movement.Get()->_direction, Vector3::Down());
    EXPECT_FLOAT_EQ(skydiver.GetTransform().Position().z, 2.0f);
}

TEST_F(DeflectionTest, ASkydiverWithoutAHandlerIgnoresTheZone) {
    MakeTrigger(2.0f, Engine::LayerMask::GetMask("Enemy"));
    // The zone does react to this layer; what is left out is the handler, without which there is
    // no landing zone to steer to.
    Skydiver& skydiver = Spawn({0.0f, 12.0f, 2.0f});

    Frames(150, Frame);

    EXPECT_EQ(skydiver._movement.Get()->_direction, Vector3::Down());
}

} // namespace
} // namespace RampartTests
