// Spawners: where an actor appears by its spawn type, the copy of its configuration
// that the enemies' buffs change, the helicopters' path offsets in turn, the raiders'
// sideways spread, a group made one by one with its callback, deaths passed on once
// (also for units that cannot be made), and the shipped layout.

#include "battle/spawners/FixedPositions.h"
#include "battle/spawners/RangePositions.h"
#include "combat/damage/DamageableLight.h"
#include "combat/enemies/EnemyTemplates.h"
#include "combat/enemies/Helicopter.h"
#include "combat/enemies/Marauder.h"
#include "combat/movement/MovementByPath.h"
#include "combat/movement/MovementToTarget.h"
#include "combat/movement/Patrolling.h"
#include "combat/skydivers/SkydiverTemplate.h"
#include "combat/weapons/WeaponTemplates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/TemplateRegistry.h"
#include "meta/upgrades/ParameterTypes.h"
#include "meta/upgrades/UpgradeMode.h"
#include "tests/battle/spawners/SpawnersTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace RampartTests {
namespace {

using Engine::Vector3;
using Rampart::Combat::Enemies::Helicopter;
using Rampart::Combat::Enemies::Marauder;
using SpawnType = WaveConfig::SpawnType;

// Each test begins with the spawners already built and initialised: Lay passes no buffs and the
// test's visual service to every spawner and hooks up the death counters. A test that needs buffs
// calls Init again on the spawner it uses.
class SpawnersTest : public SpawnersFixture {
protected:
    SpawnersTest() {
        Fighting::SpawnersLayout layout;
        // The two entries cover both ways to give a place: a list of points, or a centre with a
        // range to each side of it. HelicopterRight has no entry on purpose, as the place test
        // uses it for the fallback to the origin.
        layout.HelicopterPlaces = {
            {SpawnType::HelicopterLeft, {{0.0f, 12.0f, 40.0f}}, {}, {}},
            {SpawnType::HelicopterRandom, {}, {0.0f, 12.0f, 50.0f}, {0.0f, 2.0f, 4.0f}}};
        layout.HelicopterPath = {{0.0f, 12.0f, 20.0f}, {0.0f, 10.0f, 30.0f}};
        layout.HelicopterPathOffset = {0.0f, 2.0f, 3.0f};
        layout.MarauderPlaces = {{SpawnType::GroundLeft, {{0.0f, 0.0f, 40.0f}}, {}, {}}};
        layout.MarauderOffset = 2.0f;
        Lay(layout);
        // This builder throws after it has already created an object, so the failure reaches the
        // spawner as an exception in mid-build and not as a missing template.
        Engine::TemplateRegistry::Get().Register("Broken", []() -> Engine::SceneObject& {
            Engine::SceneObject::Create("Half made");
            throw std::runtime_error("the builder broke");
        });
    }

    // Only for spawns that must succeed: the result is dereferenced at once, and the cast to a
    // reference throws if the actor is of another kind. A test that expects a refusal calls Spawn
    // itself and looks at the pointer.
    Helicopter& SpawnHelicopter(SpawnType type = SpawnType::HelicopterLeft) {
        return dynamic_cast<Helicopter&>(*made.Helicopters->Spawn(*Shipped("Helicopter"), type));
    }

    // As a member it exists before the constructor's body runs, so it is already in place while
    // the layout is built.
    Engine::LogCapture log;
};

// The corners of a box that the position must lie in, bounds included. Equal corners ask for one
// exact point.
struct PlaceCase {
    SpawnType Type;
    Vector3 Low;
    Vector3 High;
};

// The fixture already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class SpawnPlaceTest : public SpawnersTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(SpawnPlaceTest, AnActorAppearsAtAPlaceOfTheFirstPresetOfItsTypeOrAtTheOrigin) {
    // A random place could fall inside the box by luck once, so each type is spawned ten times.
    for (int i = 0; i < 10; ++i) {
        const Vector3 at = SpawnHelicopter(GetParam().Type).GetTransform().Position();
        const Vector3 low = GetParam().Low;
        const Vector3 high = GetParam().High;
        // There is no tolerance: where both corners share a coordinate, as x does in all the
        // cases, the position must match it exactly.
        EXPECT_TRUE(at.x >= low.x && at.x <= high.x && at.y >= low.y && at.y <= high.y && at.z >= low.z &&
                    at.z <= high.z)
            << "at " << at.x << ", " << at.y << ", " << at.z;
    }
}

// The random box is the centre plus and minus the range: y is 12 - 2 = 10 to 12 + 2 = 14, and z is
// 50 - 4 = 46 to 50 + 4 = 54.
INSTANTIATE_TEST_SUITE_P(
    Places, SpawnPlaceTest,
    ::testing::Values(PlaceCase{SpawnType::HelicopterLeft, {0.0f, 12.0f, 40.0f}, {0.0f, 12.0f, 40.0f}},
                      PlaceCase{SpawnType::HelicopterRandom, {0.0f, 10.0f, 46.0f}, {0.0f, 14.0f, 54.0f}},
                      PlaceCase{SpawnType::HelicopterRight, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}));

struct ZCase {
    float Z;
    bool Inside;
};

class RangeZTest : public EngineFixture, public ::testing::WithParamInterface<ZCase> {};

TEST_P(RangeZTest, TheZRangeExcludesBothBounds) {
    auto& range = Engine::SceneObject::Create("Range").AddComponent<Fighting::Positions::RangePositions>();
    // With the object at z 10 and a z range of 2 to each side, the open interval runs from 8 to
    // 12. A range measured from the world's origin would fail the case at 10.
    range.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    range._range = {1.0f, 1.0f, 2.0f};
    EXPECT_EQ(range.InZRange(GetParam().Z), GetParam().Inside);
}

// Each bound is tried exactly and a hundredth inside it, so a change from a strict to an inclusive
// comparison shows up.
INSTANTIATE_TEST_SUITE_P(Bounds, RangeZTest,
                         ::testing::Values(ZCase{8.0f, false}, ZCase{8.01f, true}, ZCase{10.0f, true},
                                           ZCase{11.99f, true}, ZCase{12.0f, false}));

TEST_F(SpawnersTest, HelicoptersInARowFlyThePathShiftedByNothingThenPlusThenMinusTheOffset) {
    const Vector3 offset{0.0f, 2.0f, 3.0f};
    // The fourth entry shows that the cycle has three steps and begins again with no shift. The
    // offset must equal the HelicopterPathOffset of the fixture's layout.
    const Vector3 expected[] = {Vector3::Zero(), offset, offset * -1.0f, Vector3::Zero()};
    for (const Vector3& shift : expected) {
        Helicopter& helicopter = SpawnHelicopter();
        EXPECT_EQ(helicopter._patrolling->_offset, shift);
        // The path keeps its two points whatever the shift, so the offset moves the path and adds
        // no point to it.
        EXPECT_EQ(helicopter._patrolling->PointsCount(), 2);
        EXPECT_TRUE(helicopter._movement->IsActive()) << "started on its path";
        // Actors hang under their spawner's object. The group and bad-unit tests depend on this,
        // because they find a spawner's actors by searching its children.
        EXPECT_EQ(&helicopter.GetTransform().Parent()->GetSceneObject(), &made.Helicopters->GetSceneObject());
    }
    // The counter goes on past the cycle of three: it tells how many were spawned, not which shift
    // comes next.
    EXPECT_EQ(made.Helicopters->HelicopterCounter(), 4);
}

TEST_F(SpawnersTest, EachActorGetsItsOwnCopyWithTheEnemiesBuffs) {
    ListBuffManager enemyBuffs;
    auto doubled = MakeBuff(Rampart::Meta::Upgrades::ParameterTypes::Hp,
                            Rampart::Meta::Upgrades::UpgradeMode::Multiplier, 2.0f);
    // The list takes a bare pointer, so doubled has to stay in scope for as long as the buff may
    // be read.
    enemyBuffs.Buffs = {doubled.get()};
    // This replaces the null buff manager given by Lay, and it has to come before the spawn for
    // the new helicopter to get the buff.
    made.Helicopters->Init(&enemyBuffs, visuals);
    // Read before the spawn, so that it is still the unbuffed value if spawning were to change the
    // shared entry.
    const int shipped = Shipped("Helicopter")->HP.Value();

    Helicopter& helicopter = SpawnHelicopter();

    EXPECT_EQ(helicopter.Damageable()->MaxHp(), 2 * shipped);
    // Doubling the shared entry itself would also give this helicopter the right health, but the
    // next one would start from the doubled value. This check tells the two apart.
    EXPECT_EQ(Shipped("Helicopter")->HP.Value(), shipped) << "the asset's entry stays as read";
    EXPECT_EQ(helicopter.BuffManager(), &enemyBuffs);
}

TEST_F(SpawnersTest, RaidersWalkShiftedSidewaysWithinTheSpreadToOneSide) {
    // The step is drawn anew for each raider, so twenty draws are checked against the bounds.
    for (int i = 0; i < 20; ++i) {
        Marauder& raider =
            dynamic_cast<Marauder&>(*made.Marauders->Spawn(*Shipped("Marauder"), SpawnType::GroundLeft));
        const Vector3 offset = raider._movement->_offset;
        // With a MarauderOffset of 2 the step lies between -2 and 0: the spread goes to negative x
        // only and is not centred on the path.
        EXPECT_GE(offset.x, -2.0f);
        EXPECT_LE(offset.x, 0.0f);
        EXPECT_EQ(offset.y, 0.0f);
        EXPECT_EQ(offset.z, 0.0f);
    }
}

TEST_F(SpawnersTest, AGroupIsMadeOneByOneWithItsCallbackAndEachDeathIsPassedOnOnce) {
    RoutineHost& host = Host();
    int made_ = 0;
    // The group's shortest and longest delay are both 0.5 seconds, which makes the moment of each
    // spawn predictable.
    host.Run(made.Helicopters->SpawningGroup(Group("Helicopter", 3, SpawnType::HelicopterLeft, 0.5f),
                                             [&made_] { ++made_; }));
    EXPECT_EQ(made_, 1) << "the first at once";
    // Four frames make 0.4 seconds, short of the delay; the two after them bring it to 0.6, just
    // past it.
    Frames(4, 0.1f);
    EXPECT_EQ(made_, 1);
    Frames(2, 0.1f);
    EXPECT_EQ(made_, 2) << "the next after its delay";
    // Two more seconds are ample for the third helicopter and for the routine to end, which is
    // what sets Done.
    Frames(20, 0.1f);
    EXPECT_EQ(made_, 3);
    EXPECT_TRUE(host.Done);

    std::vector<Helicopter*> helicopters;
    made.Helicopters->GetSceneObject().GetComponentsInChildren(helicopters);
    ASSERT_EQ(helicopters.size(), 3u);
    // The first helicopter is killed twice and then destroyed, yet may count only once. The second
    // is destroyed without being killed and must count as well, while the third lives on: two
    // deaths in all.
    helicopters[0]->Damageable()->Kill();
    helicopters[0]->Damageable()->Kill();
    Engine::Object::Destroy(helicopters[0]->GetSceneObject());
    Engine::Object::Destroy(helicopters[1]->GetSceneObject());
    // The destroyed objects need a frame to go before the deaths are counted.
    Frames(1, 0.1f);
    EXPECT_EQ(helicopterDeaths, 2);
}

struct BadUnitCase {
    const char* Name;
    std::string Blueprint;
};

class BadUnitTest : public SpawnersTest, public ::testing::WithParamInterface<BadUnitCase> {};

TEST_P(BadUnitTest, AUnitThatCannotBeMadeCountsAsDeadOnceAndTakesNoCallback) {
    // The blueprint is changed on a copy, since the shipped entry is shared and a change to it
    // would reach other users.
    auto config = Shipped("Helicopter")->GetCopy();
    config->Blueprint = GetParam().Blueprint;
    // Two units with no delay between them: the routine must go on to the second after the first
    // has failed.
    WaveConfig::ActorGroup group{
        std::shared_ptr<const Rampart::Combat::Actors::ActorConfig>(std::move(config)),
        2,
        SpawnType::HelicopterLeft,
        {0.0f, 0.0f}};
    RoutineHost& host = Host();
    int callbacks = 0;

    host.Run(made.Helicopters->SpawningGroup(group, [&callbacks] { ++callbacks; }));
    // The failures must not stop the routine: it has to reach its end within these frames, with
    // one death reported for each of the two units.
    Frames(3, Frame);

    EXPECT_TRUE(host.Done);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(helicopterDeaths, 2);
    // ActorHolder is searched for instead of Helicopter, so a leftover actor of another kind would
    // be found too.
    EXPECT_EQ(Count<Rampart::Combat::Actors::ActorHolder>(*made.Helicopters), 0) << "nothing left behind";
}

// The cases fail at different steps: the template is not found, it gives an actor that is not a
// helicopter, it gives no actor at all, or its builder throws.
INSTANTIATE_TEST_SUITE_P(Units, BadUnitTest,
                         ::testing::Values(BadUnitCase{"no template", "NoSuchTemplate"},
                                           BadUnitCase{"another kind of actor", "Marauder"},
                                           BadUnitCase{"no actor on the root", "Bullet"},
                                           BadUnitCase{"a builder that throws", "Broken"}),
                         [](const auto& info) {
                             // GoogleTest accepts no spaces in the name of a case, so "no
                             // template" becomes "notemplate".
                             std::string name = info.param.Name;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(SpawnersTest, WithoutAVisualServiceASpawnIsRefused) {
    // The refusal breaks a contract. Without this the process could stop there, before the null
    // result and the message are checked.
    Engine::ContractAbortSuspension suspension;
    // Unlike the spawners that Lay sets up, this one never gets an Init call and so has no visual
    // service.
    auto& bare = Engine::SceneObject::Create("Bare").AddComponent<Fighting::HelicopterSpawner>();

    EXPECT_EQ(bare.Spawn(*Shipped("Helicopter"), SpawnType::HelicopterLeft), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no visual service"));
}

class SpawnersLayoutTest : public EngineFixture {};

TEST_F(SpawnersLayoutTest, TheShippedLayoutReadsWithEveryPlaceAndPath) {
    std::optional<Fighting::SpawnersLayout> layout =
        Engine::Resources::LoadJson<Fighting::SpawnersLayout>("Fight/Spawners");
    // The lines below dereference the layout, so a failed read has to end the test here.
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->HelicopterPath.size(), 3u);
    EXPECT_FALSE(layout->HelicopterPlaces.empty());
    EXPECT_FALSE(layout->MarauderPlaces.empty());
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(layout->DeliveryPaths.empty());
    for (const Fighting::DeliveryPath& path : layout->DeliveryPaths) {
        EXPECT_EQ(path.SpawnPoint.x, 0.0f) << "the fight lies in the y-z plane";
        EXPECT_EQ(path.TargetPoint.x, 0.0f);
    }
}

// The tower's guns fire in the fight's plane (x = 0, where the crosshair moves): a raider
// stepped aside beyond a bullet's reach of it could never be hit, and a fight of raiders
// never won.
TEST_F(SpawnersLayoutTest, TheShippedRaidersStepAsideNoFurtherThanABulletReachesThem) {
    const std::optional<Fighting::SpawnersLayout> layout =
        Engine::Resources::LoadJson<Fighting::SpawnersLayout>("Fight/Spawners");
    ASSERT_TRUE(layout.has_value());
    // The templates have to be registered before they can be instantiated by name. The radii then
    // come from the real colliders, so the check follows any change to them.
    Rampart::Combat::Enemies::RegisterEnemyTemplates();
    Rampart::Combat::Weapons::RegisterWeaponTemplates();
    auto& templates = Engine::TemplateRegistry::Get();
    const auto* raider = templates
                             .Instantiate(Rampart::Combat::Enemies::MarauderTemplateName, nullptr, false)
                             .GetComponentInChildren<Engine::CapsuleCollider>(true);
    const auto* bullet = templates.Instantiate(Rampart::Combat::Weapons::BulletTemplateName, nullptr, false)
                             .GetComponentInChildren<Engine::SphereCollider>(true);
    ASSERT_NE(raider, nullptr);
    ASSERT_NE(bullet, nullptr);
    // A bullet flying at x = 0 touches a raider standing aside only while the distance between
    // their centres is below the sum of the radii. MarauderOffset is the largest step a raider can
    // take, so it covers all the smaller ones.
    EXPECT_LT(layout->MarauderOffset, raider->Radius() + bullet->Radius());
}

// The skydivers and the boss must also stand where the guns fire: a landing zone or a
// boss's way beside the plane by more than a bullet reaches leaves them firing at the
// tower while no gun can touch them, and the fight is lost. A boss's modules are a tile
// (1 m) across.
TEST_F(SpawnersLayoutTest, TheShippedSkydiversLandAndTheBossFliesWithinABulletsReachOfThePlane) {
    const std::optional<Fighting::SpawnersLayout> layout =
        Engine::Resources::LoadJson<Fighting::SpawnersLayout>("Fight/Spawners");
    ASSERT_TRUE(layout.has_value());
    // Both zones are optional and are dereferenced in the loop below.
    ASSERT_TRUE(layout->LeftLandingZone && layout->RightLandingZone);
    Rampart::Combat::Skydivers::RegisterSkydiverTemplates();
    Rampart::Combat::Weapons::RegisterWeaponTemplates();
    auto& templates = Engine::TemplateRegistry::Get();
    const auto* soldier = templates
                              .Instantiate(Rampart::Combat::Skydivers::SkydiverTemplateName, nullptr, false)
                              .GetComponentInChildren<Engine::BoxCollider>(true);
    const auto* bullet = templates.Instantiate(Rampart::Combat::Weapons::BulletTemplateName, nullptr, false)
                             .GetComponentInChildren<Engine::SphereCollider>(true);
    ASSERT_NE(soldier, nullptr);
    ASSERT_NE(bullet, nullptr);
    // The soldier turns as he lands: his narrower side counts.
    const float soldierReach = std::min(soldier->Size().x, soldier->Size().z) * 0.5f + bullet->Radius();
    for (const Fighting::FieldBox* zone : {&*layout->LeftLandingZone, &*layout->RightLandingZone}) {
        // The range reaches to each side of the centre, so the sum is the edge furthest from the
        // plane: a centre at x = -0.1 with a range of 0.2 reaches 0.3.
        EXPECT_LT(std::abs(zone->Centre.x) + zone->Range.x, soldierReach) << "landing zone at z " << zone->Centre.z;
    }

    // The points where the boss appears are joined to those of its path, so both meet the same
    // limit.
    std::vector<Vector3> way = layout->BossPath;
    for (const Fighting::SpawnPlace& place : layout->BossPlaces) {
        way.insert(way.end(), place.Points.begin(), place.Points.end());
    }
    for (const Vector3& at : way) {
        // Half of the one-metre module plus the bullet's radius is the furthest that a bullet in
        // the plane still touches.
        EXPECT_LT(std::abs(at.x), 0.5f + bullet->Radius()) << "a boss at " << at.x << ", " << at.y << ", " << at.z;
    }
}

} // namespace
} // namespace RampartTests
