// The spawners of skydivers, bosses, mini-bosses, assault towers and money towers, over
// a fight against the player's tower: each kind appears at the place of its spawn type
// (the origin without one) as its spawner's child with its own buffed copy of its
// configuration, reports its death once, counts as dead at once when it cannot be made,
// and starts as its kind does: skydivers steered by the level's deflection zones to the
// landing zone of their side, bosses along the path, mini-bosses between the two points
// at their own z, assault towers to the end point of their side (z = 0 counts as the
// first) leaning toward the player with their fronts still to the camera.

#include "app/gamestate/Player.h"
#include "battle/enemytowers/AssaultTower.h"
#include "battle/enemytowers/Boss.h"
#include "battle/enemytowers/EnemyTowerTemplates.h"
#include "battle/enemytowers/MiniBoss.h"
#include "battle/enemytowers/MoneyTower.h"
#include "battle/spawners/AssaultTowerSpawner.h"
#include "battle/spawners/BossSpawner.h"
#include "battle/spawners/MiniBossSpawner.h"
#include "battle/spawners/MoneyTowerSpawner.h"
#include "battle/spawners/SkydiverSpawner.h"
#include "combat/movement/DirectMovementBehaviour.h"
#include "combat/movement/MovementByPath.h"
#include "combat/props/GroundChecker.h"
#include "combat/skydivers/Skydiver.h"
#include "combat/skydivers/SkydiverTemplate.h"
#include "core/config/ConfigError.h"
#include "engine/json/JsonError.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "meta/upgrades/ParameterTypes.h"
#include "meta/upgrades/UpgradeMode.h"
#include "tests/battle/spawners/SpawnersTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Engine::Vector3;
using Rampart::Combat::Actors::ActorConfig;
using Rampart::Combat::EnemyTowers::AssaultTower;
using Rampart::Combat::EnemyTowers::Boss;
using Rampart::Combat::EnemyTowers::MiniBoss;
using Rampart::Combat::EnemyTowers::ConstructorEnemy;
using Rampart::Combat::Skydivers::Skydiver;
using SpawnType = WaveConfig::SpawnType;
using UnitType = ActorConfig::UnitType;

// Lays out a small field, spawns units of five kinds on it and follows their start, movement and
// end. EnemySpawnersTest registers the templates and builds the tower but lays nothing, so tests
// that alter the layout can lay their own; LaidEnemySpawnersTest adds the standard field for the
// rest. Rules shared by the kinds run as one body over a table of cases, with SpawnerOf and
// DeathsOf turning a case's unit type into its spawner and its death count. The last tests check
// the layout data itself, broken, absent and shipped.
constexpr Vector3 SkyPlace{-2.0f, 11.5f, 1.2f};
constexpr Vector3 BossPlace{8.0f, 11.5f, 11.0f};
constexpr Vector3 MiniBossPlace{6.0f, 12.0f, 4.4f};
constexpr Vector3 LeftAssault{3.0f, 0.0f, 16.0f};
constexpr Vector3 RightAssault{3.0f, 0.0f, -16.0f};
constexpr Vector3 MoneyPlace{6.0f, 0.0f, 1.65f};
constexpr Vector3 LeftEnd{3.0f, 0.0f, 4.5f};
constexpr Vector3 RightEnd{3.0f, 0.0f, -3.5f};
// Degrees. The layout takes this as the bound on how far an assault tower may turn from the camera
// toward the player.
constexpr float FacingTurn = 30.0f;

// The field of the first level in small: a place of each kind, landing zones in front
// of the tower on either side and a deflection zone across the sky.
Fighting::SpawnersLayout FieldLayout() {
    Fighting::SpawnersLayout layout;
    layout.SkydiverPlaces = {{SpawnType::AirMiddle, {SkyPlace}, {}, {}}};
    // Centred at height 8, below SkyPlace's 11.5, so a skydiver sinking from there meets the zone
    // before it reaches the ground.
    layout.DeflectionZones = {{{-1.0f, 8.0f, 0.0f}, {2.0f, 8.0f, 40.0f}}};
    // A box is a centre and half its size along each axis: this one spans z from 2.1 to 3.5, and
    // the right one mirrors it from -3.5 to -2.1.
    layout.LeftLandingZone = Fighting::FieldBox{{-2.0f, 0.0f, 2.8f}, {0.4f, 0.0f, 0.7f}};
    layout.RightLandingZone = Fighting::FieldBox{{-2.0f, 0.0f, -2.8f}, {0.4f, 0.0f, 0.7f}};
    layout.BossPlaces = {{SpawnType::BossLeft, {BossPlace}, {}, {}}};
    // Both ends lie below BossPlace's z of 11, so the boss's z falls whichever end it heads for
    // first.
    layout.BossPath = {{8.0f, 11.5f, 4.4f}, {8.0f, 11.5f, -2.2f}};
    layout.MiniBossPlaces = {{SpawnType::MiniBossLeft, {MiniBossPlace}, {}, {}}};
    // The points have z = 0 while MiniBossPlace has 4.4, which lets a test see that the mini-boss
    // keeps its own z. Their heights, 11 and 13, lie on either side of its starting 12.
    layout.MiniBossPoints = {{6.0f, 11.0f, 0.0f}, {6.0f, 13.0f, 0.0f}};
    layout.AssaultTowerPlaces = {{SpawnType::AssaultTowerLeft, {LeftAssault}, {}, {}},
                                 {SpawnType::AssaultTowerRight, {RightAssault}, {}, {}}};
    // The order carries meaning: the first point is for towers starting at z of 0 or more, the
    // second for those below 0.
    layout.AssaultTowerPoints = {LeftEnd, RightEnd};
    layout.AssaultTowerFacingTurn = FacingTurn;
    layout.MoneyTowerPlaces = {{SpawnType::MoneyTowerCenter, {MoneyPlace}, {}, {}}};
    return layout;
}

class EnemySpawnersTest : public SpawnersFixture {
protected:
    EnemySpawnersTest() {
        // The spawners make units from templates by name, so the templates have to be registered
        // before the first spawn.
        Rampart::Combat::EnemyTowers::RegisterEnemyTowerTemplates();
        Rampart::Combat::Skydivers::RegisterSkydiverTemplates();
        BuildTower();
    }
    // The scene goes first: enemy towers use the buffs to their end.
    ~EnemySpawnersTest() override {
        // Members of this class are destroyed after this body but before those of the base
        // fixture. Left to the base, the shutdown would come when enemyBuffs is already gone. The
        // check allows for a test that has shut the runtime down itself.
        if (!runtime.IsShutDown()) {
            runtime.Shutdown();
        }
    }

    // Maps a case's unit type to the spawner under test, so the table-driven tests need no branch
    // of their own.
    Fighting::Spawner& SpawnerOf(UnitType type) {
        switch (type) {
        case UnitType::Skydiver:
            return *made.Skydivers;
        case UnitType::Boss:
            return *made.Bosses;
        case UnitType::MiniBoss:
            return *made.MiniBosses;
        case UnitType::AssaultTower:
            return *made.AssaultTowers;
        case UnitType::MoneyTower:
            return *made.MoneyTowers;
        default:
            // A reference has to be returned, so an unsupported kind marks the test as failed and
            // hands back an unrelated spawner.
            ADD_FAILURE() << "no spawner of kind " << static_cast<int>(type) << " in these tests";
            return *made.Helicopters;
        }
    }

    // The counters are indexed by the numeric value of the unit type.
    int DeathsOf(UnitType type) const { return deathsOf[static_cast<std::size_t>(type)]; }

    AssaultTower& SpawnAssault(SpawnType type) {
        // A cast to a reference throws std::bad_cast when the spawned unit is of another kind, so
        // a caller never goes on with the wrong type.
        return dynamic_cast<AssaultTower&>(*made.AssaultTowers->Spawn(*Shipped("AssaultTower"), type));
    }

    // Steps until `done` holds, at most `seconds` of fight; whether it held.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0.0f; t < seconds && !done(); t += Frame) {
            Frames(1, Frame);
        }
        // Asked once more because the last step taken may be the one that fulfilled the condition
        // just as the time ran out.
        return done();
    }

    // The way the modules of a tower face: its local −x, flat.
    static Vector3 Front(const Engine::Transform& tower) {
        Vector3 front = tower.Rotation() * Vector3::Left();
        // Dropping the height leaves the turn about the vertical axis alone; the vector is shorter
        // afterwards if the tower was tilted, hence the normalising.
        front.y = 0.0f;
        return front.Normalized();
    }

    // Starts without buffs; a test that wants some fills Buffs and hands the manager to a spawner
    // through Init.
    ListBuffManager enemyBuffs;
    // The manager's list takes a raw pointer to this buff, so this member is what keeps it alive
    // for the whole test.
    std::shared_ptr<Rampart::Battle::Buffs::BuffConfig> doubled = MakeBuff(
        Rampart::Meta::Upgrades::ParameterTypes::Hp, Rampart::Meta::Upgrades::UpgradeMode::Multiplier, 2.0f);
    Engine::LogCapture log;
};

class LaidEnemySpawnersTest : public EnemySpawnersTest {
protected:
    LaidEnemySpawnersTest() { Lay(FieldLayout()); }
};

// One row per kind. Name serves twice, as the entry name given to Shipped and as the suffix of the
// test's name, so it must match the configuration and consist of characters GoogleTest accepts. At
// is the point where the field has a place for the spawn type in Place.
struct KindCase {
    const char* Name;
    UnitType Type;
    SpawnType Place;
    Vector3 At;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.Name;
}

const KindCase Kinds[] = {
    {"Skydiver", UnitType::Skydiver, SpawnType::AirMiddle, SkyPlace},
    {"Boss", UnitType::Boss, SpawnType::BossLeft, BossPlace},
    {"MiniBoss", UnitType::MiniBoss, SpawnType::MiniBossLeft, MiniBossPlace},
    {"AssaultTower", UnitType::AssaultTower, SpawnType::AssaultTowerLeft, LeftAssault},
    {"MoneyTower", UnitType::MoneyTower, SpawnType::MoneyTowerCenter, MoneyPlace},
};

class KindTest : public LaidEnemySpawnersTest, public ::testing::WithParamInterface<KindCase> {
protected:
    Rampart::Combat::Actors::ActorHolder* SpawnOne(SpawnType type) {
        return SpawnerOf(GetParam().Type).Spawn(*Shipped(GetParam().Name), type);
    }
};

TEST_P(KindTest, AppearsAtItsPlaceAsTheSpawnersChildWithABuffedCopyOfItsOwn) {
    enemyBuffs.Buffs = {doubled.get()};
    Fighting::Spawner& spawner = SpawnerOf(GetParam().Type);
    // Has to come before the spawn, as the unit is checked below for carrying this very manager.
    spawner.Init(&enemyBuffs, visuals);
    const std::shared_ptr<const ActorConfig> shipped = Shipped(GetParam().Name);
    // Taken before the spawn: if the buff were applied to the shared entry instead of the copy,
    // the later comparison would see a doubled value.
    const int shippedHp = shipped->HP.Value();
    // Reads is compared with this starting value, so reads made before the spawn do not count as
    // proof.
    const int reads = enemyBuffs.Reads;

    auto* actor = SpawnOne(GetParam().Place);

    ASSERT_NE(actor, nullptr);
    EXPECT_LT(Vector3::Distance(actor->GetTransform().Position(), GetParam().At), 1e-4f);
    EXPECT_EQ(actor->GetTransform().Parent(), &spawner.GetTransform());
    ASSERT_NE(actor->Config(), nullptr);
    EXPECT_NE(actor->Config(), shipped.get()) << "a copy, not the asset's entry";
    EXPECT_GT(enemyBuffs.Reads, reads) << "the enemies' buffs applied to the copy";
    EXPECT_EQ(actor->BuffManager(), &enemyBuffs);
    EXPECT_EQ(shipped->HP.Value(), shippedHp) << "the asset's entry stays as read";
    // The doubled health is compared for the skydiver alone: an entry with 10 HP must give a
    // maximum of 20. For the other kinds the growth in Reads stands as evidence that the buffs
    // were consulted.
    if (actor->Damageable() && GetParam().Type == UnitType::Skydiver) {
        EXPECT_EQ(actor->Damageable()->MaxHp(), 2 * shippedHp);
    }
}

TEST_P(KindTest, ASpawnTypeWithoutAPlaceGoesToTheOrigin) {
    // None of the five kinds has a place of this type in FieldLayout, so the same value serves as
    // the missing one for the whole table.
    auto* actor = SpawnOne(SpawnType::HelicopterRight);

    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->GetTransform().Position(), Vector3::Zero());
}

TEST_P(KindTest, EachUnitsDeathIsCountedOnceWhateverEndsIt) {
    auto* actor = SpawnOne(GetParam().Place);
    ASSERT_NE(actor, nullptr);

    // Units built as a ConstructorEnemy are ended through DemolishTower and Die, the others
    // through their damageable. Either way the end is requested more than once, and the Destroy
    // that follows is one more ending that must not be counted.
    if (auto* enemy = dynamic_cast<ConstructorEnemy*>(actor)) {
        enemy->DemolishTower();
        enemy->DemolishTower();
        enemy->Die();
    } else {
        actor->Damageable()->Kill();
        actor->Damageable()->Kill();
    }
    Engine::Object::Destroy(actor->GetSceneObject());
    Frames(2, Frame);

    EXPECT_EQ(DeathsOf(GetParam().Type), 1);
}

TEST_P(KindTest, AUnitDestroyedAliveCountsAsDeadOnce) {
    auto* actor = SpawnOne(GetParam().Place);
    ASSERT_NE(actor, nullptr);
    // Lets the unit live for two frames first, so that it is a started unit that gets removed.
    Frames(2, Frame);

    // Nothing killed or demolished the unit before, so the count of 1 can come only from its
    // removal.
    Engine::Object::Destroy(actor->GetSceneObject());
    Frames(2, Frame);

    EXPECT_EQ(DeathsOf(GetParam().Type), 1);
}

// The lambda turns the case name into the last part of the test's name, as in
// Kinds/KindTest.AUnitDestroyedAliveCountsAsDeadOnce/Boss.
INSTANTIATE_TEST_SUITE_P(Kinds, KindTest, ::testing::ValuesIn(Kinds),
                         [](const auto& test) { return std::string(test.param.Name); });

// A pairing of spawner, configuration and template that cannot yield a unit. Type picks the
// spawner and the death counter; Entry and Blueprint decide what that spawner is asked to make.
struct UnmadeCase {
    const char* Name;
    UnitType Type;
    // The entry whose copy the group carries, and the template it is given.
    const char* Entry;
    const char* Blueprint;
};

void PrintTo(const UnmadeCase& c, std::ostream* os) {
    *os << c.Name;
}

class UnmadeTest : public LaidEnemySpawnersTest, public ::testing::WithParamInterface<UnmadeCase> {};

TEST_P(UnmadeTest, AUnitThatCannotBeMadeCountsAsDeadOnceAndLeavesNothing) {
    Engine::ContractAbortSuspension suspension;
    // Shipped gives out a shared constant entry, so the template name is changed on a copy that
    // belongs to this test.
    auto config = Shipped(GetParam().Entry)->GetCopy();
    config->Blueprint = GetParam().Blueprint;
    // Two units, so that the routine has to carry on after the first failure: stopping there would
    // give one death instead of two.
    WaveConfig::ActorGroup group{std::shared_ptr<const ActorConfig>(std::move(config)), 2, SpawnType::HelicopterLeft,
                                 {0.0f, 0.0f}};
    Fighting::Spawner& spawner = SpawnerOf(GetParam().Type);
    RoutineHost& host = Host();
    int callbacks = 0;

    host.Run(spawner.SpawningGroup(group, [&callbacks] { ++callbacks; }));
    Frames(3, Frame);

    EXPECT_TRUE(host.Done) << "the group goes on to its end";
    // The callback must not run for a unit that was never made.
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(DeathsOf(GetParam().Type), 2);
    // A half-made object left under the spawner would be found here even though its death was
    // counted.
    EXPECT_EQ(Count<Rampart::Combat::Actors::ActorHolder>(spawner), 0) << "nothing left behind";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot"));
}

// The rows cover three causes: a template of another kind, a template name that stands for none,
// and a right template with another kind's configuration, as in BossConfiguredAsAnotherKind, which
// gives the boss spawner a skydiver's entry with the Boss template.
INSTANTIATE_TEST_SUITE_P(
    Units, UnmadeTest,
    ::testing::Values(UnmadeCase{"SkydiverFromAnotherKindsTemplate", UnitType::Skydiver, "Skydiver", "Boss"},
                      UnmadeCase{"BossFromAMiniBossTemplate", UnitType::Boss, "Boss", "MiniBoss"},
                      UnmadeCase{"MiniBossFromABossTemplate", UnitType::MiniBoss, "MiniBoss", "Boss"},
                      UnmadeCase{"AssaultTowerWithoutATemplate", UnitType::AssaultTower, "AssaultTower", "None"},
                      UnmadeCase{"MoneyTowerFromARaidersTemplate", UnitType::MoneyTower, "MoneyTower", "Marauder"},
                      UnmadeCase{"BossConfiguredAsAnotherKind", UnitType::Boss, "Skydiver", "Boss"},
                      UnmadeCase{"AssaultTowerConfiguredAsAnotherKind", UnitType::AssaultTower, "Marauder",
                                 "AssaultTower"}),
    [](const auto& test) { return std::string(test.param.Name); });

// Z is where the tower starts along the axis that separates the sides; First tells whether the
// first end point, LeftEnd, is expected.
struct EndCase {
    const char* Name;
    float Z;
    bool First;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.Name;
}

class AssaultEndTest : public EnemySpawnersTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AssaultEndTest, AnAssaultTowerRollsToTheEndPointOfItsSide) {
    Fighting::SpawnersLayout layout = FieldLayout();
    // The sole assault place is of the random type and has an empty range, so the starting z is
    // exactly the case's and the side can follow only from that position.
    layout.AssaultTowerPlaces = {{SpawnType::AssaultTowerRandom, {{3.0f, 0.0f, GetParam().Z}}, {}, {}}};
    Lay(layout);
    AssaultTower& assault = SpawnAssault(SpawnType::AssaultTowerRandom);
    const Vector3 end = GetParam().First ? LeftEnd : RightEnd;
    auto& movement = *assault._movement.Get();

    // The target is not expected right after the spawn, so the movement gets up to a second to
    // take it.
    ASSERT_TRUE(StepUntil([&] { return Vector3::Distance(movement.TargetPosition(), end) < 1e-4f; }, 1.0f))
        << "heads elsewhere";
    // Measured once the target is known; ten frames of rolling must then shorten it.
    const float before = Vector3::Distance(assault.GetTransform().Position(), end);
    Frames(10, Frame);
    EXPECT_LT(Vector3::Distance(assault.GetTransform().Position(), end), before) << "on its way";
}

// The two middle rows fix the border. From z = 0 the right end is nearer, 3.5 against 4.5, yet the
// left one is expected, so the choice goes by sign and not by distance; -0.01 already belongs to
// the right.
INSTANTIATE_TEST_SUITE_P(Sides, AssaultEndTest,
                         ::testing::Values(EndCase{"Left", 12.0f, true}, EndCase{"ExactlyAtZero", 0.0f, true},
                                           EndCase{"JustBelowZero", -0.01f, false},
                                           EndCase{"Right", -12.0f, false}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST_F(LaidEnemySpawnersTest, AnAssaultTowerLeansTowardThePlayerWithItsFrontsStillToTheCamera) {
    for (const SpawnType type : {SpawnType::AssaultTowerLeft, SpawnType::AssaultTowerRight}) {
        SCOPED_TRACE(static_cast<int>(type));
        AssaultTower& assault = SpawnAssault(type);
        const Vector3 front = Front(assault.GetTransform());
        const Vector3 toPlayer = (Vector3::Zero() - assault.GetTransform().Position()).Normalized();

        // From (3, 0, 16) the player at the origin lies about 79 degrees away from the camera's
        // direction. That is more than the bound, so the tower must have turned by the full 30.
        EXPECT_NEAR(Vector3::Angle(Vector3::Left(), front), FacingTurn, 0.01f) << "turned by the bound";
        // Tells the sense of the turn, which the line above cannot: 79 less 30 leaves about 49,
        // within the limit of 60, while a turn the wrong way would give about 109.
        EXPECT_LT(Vector3::Angle(front, toPlayer), 90.0f - FacingTurn + 0.01f) << "toward the player";
        // A turn of 30 degrees gives a dot product of about 0.87, while fronts seen edge-on would
        // give 0.
        EXPECT_GT(Vector3::Dot(front, Vector3::Left()), 0.5f) << "its fronts still face the camera";
        const Vector3 up = assault.GetTransform().Rotation() * Vector3::Up();
        // Front discards any tilt, so uprightness needs this check of its own.
        EXPECT_NEAR(up.y, 1.0f, 1e-5f) << "upright";
    }
}

TEST_F(LaidEnemySpawnersTest, WithoutAPlayerAnAssaultTowerKeepsItsWayAndStillRolls) {
    Engine::Object::Destroy(*Rampart::App::GameState::Player::Instance().Get());
    // The frame lets the removal take effect; the assertion below makes sure the player is really
    // gone before anything spawns.
    Frames(1, Frame);
    ASSERT_FALSE(Rampart::App::GameState::Player::Instance());

    AssaultTower& assault = SpawnAssault(SpawnType::AssaultTowerLeft);
    // A second tower gives the message the chance to be repeated, which the count of 1 then rules
    // out.
    SpawnAssault(SpawnType::AssaultTowerLeft);

    EXPECT_NEAR(Vector3::Angle(Vector3::Left(), Front(assault.GetTransform())), 0.0f, 0.01f);
    const auto told = std::count_if(log.Entries().begin(), log.Entries().end(), [](const auto& entry) {
        return entry.Message.find("finds no player") != std::string::npos;
    });
    EXPECT_EQ(told, 1) << "said once";
    EXPECT_TRUE(StepUntil(
        [&] { return Vector3::Distance(assault._movement->TargetPosition(), LeftEnd) < 1e-4f; }, 1.0f));
}

TEST_F(LaidEnemySpawnersTest, ABossPatrolsThePathAndAMiniBossGoesBetweenThePointsAtItsOwnZ) {
    Boss& boss = dynamic_cast<Boss&>(*made.Bosses->Spawn(*Shipped("Boss"), SpawnType::BossLeft));
    MiniBoss& mini = dynamic_cast<MiniBoss&>(*made.MiniBosses->Spawn(*Shipped("MiniBoss"), SpawnType::MiniBossLeft));

    // Whichever end of its patrol each heads for first.
    const auto heads = [](const Rampart::Combat::EnemyTowers::MovingEnemy& enemy, Vector3 a, Vector3 b) {
        // The movement's present target is compared with both ends, since the test does not depend
        // on the order of the patrol.
        const Vector3 target = enemy._movement->TargetPosition();
        return Vector3::Distance(target, a) < 1e-4f || Vector3::Distance(target, b) < 1e-4f;
    };
    ASSERT_TRUE(StepUntil([&] { return heads(boss, {8.0f, 11.5f, 4.4f}, {8.0f, 11.5f, -2.2f}); }, 1.0f));
    // The expected points combine x and y of the layout's points with the mini-boss's own z of 4.4
    // instead of their 0.
    ASSERT_TRUE(StepUntil(
        [&] { return heads(mini, {6.0f, 11.0f, MiniBossPlace.z}, {6.0f, 13.0f, MiniBossPlace.z}); }, 1.0f))
        << "a point's height and depth at its own z";
    Frames(60, Frame);

    EXPECT_LT(boss.GetTransform().Position().z, BossPlace.z) << "on its way along the path";
    EXPECT_FLOAT_EQ(mini.GetTransform().Position().z, MiniBossPlace.z);
    // It starts at 12, midway between the ends at 11 and 13, so movement toward either one changes
    // its height.
    EXPECT_NE(mini.GetTransform().Position().y, MiniBossPlace.y) << "going up or down";
}

TEST_F(LaidEnemySpawnersTest, ASkydiverSinkingThroughTheDeflectionZoneLandsInTheLandingZoneOfItsSide) {
    auto& skydiver =
        dynamic_cast<Skydiver&>(*made.Skydivers->Spawn(*Shipped("Skydiver"), SpawnType::AirMiddle));
    EXPECT_EQ(skydiver.GetTransform().Position(), SkyPlace);
    bool landed = false;
    // Subscribed before the first frame is stepped, so the landing cannot be missed.
    skydiver._groundChecker->Landed.Subscribe([&landed] { landed = true; });

    ASSERT_TRUE(StepUntil([&] { return landed; }, 15.0f)) << "never landed";

    const Vector3 at = skydiver.GetTransform().Position();
    EXPECT_NEAR(at.x, -2.0f, 0.4f + 0.05f);
    // The skydiver starts at z = 1.2, outside the left zone's 2.1 to 3.5. A straight fall would
    // end short of it, so landing here shows that it was steered. The extra 0.05 is tolerance.
    EXPECT_GT(at.z, 2.8f - 0.7f - 0.05f) << "in the left zone, z > 0 being the left";
    EXPECT_LT(at.z, 2.8f + 0.7f + 0.05f);
}

// Break spoils one thing in a valid layout, and Field is the name, with its index where there is
// one, that the message must contain.
struct FaultCase {
    const char* Name;
    std::function<void(Fighting::SpawnersLayout&)> Break;
    const char* Field;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.Name;
}

class LayoutFaultTest : public EnemySpawnersTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(LayoutFaultTest, ABrokenLayoutNamesTheFieldAndIsLaidOutNot) {
    Fighting::SpawnersLayout layout = FieldLayout();
    // The unspoiled layout has to pass first; otherwise the fault found below might not come from
    // Break.
    ASSERT_FALSE(Fighting::FindLayoutFault(layout).has_value());
    GetParam().Break(layout);

    const std::optional<std::string> fault = Fighting::FindLayoutFault(layout);
    ASSERT_TRUE(fault.has_value());
    // The closing quote is left out of the search, so the message may continue the name after the
    // part given in the case.
    EXPECT_NE(fault->find(std::string("field '") + GetParam().Field), std::string::npos) << *fault;
    Engine::SceneObject& level = Engine::SceneObject::Create("Level");
    try {
        Fighting::BuildSpawners(level, layout);
        // Reached only if BuildSpawners accepts the layout; the expected path is the exception
        // caught below.
        ADD_FAILURE() << "laid out";
    } catch (const Rampart::Core::Config::ConfigError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().Field), std::string::npos) << error.what();
    }
    // The layout has to be checked before the first spawner is made, or the level would be left
    // with part of its children.
    EXPECT_EQ(level.GetTransform().ChildCount(), 0) << "nothing made";
}

// The rows try a list one point short and one too long, an empty path, an absent zone, spawn type
// values beyond both ends, a negative range and a turn of 90 degrees. An index counts from the
// spoiled list's present content: FieldLayout has one skydiver place, so the added one is
// SkydiverPlaces[1], while the first delivery path added is DeliveryPaths[0].
INSTANTIATE_TEST_SUITE_P(
    Faults, LayoutFaultTest,
    ::testing::Values(
        FaultCase{"OneAssaultTowerPoint", [](auto& l) { l.AssaultTowerPoints.pop_back(); }, "AssaultTowerPoints"},
        FaultCase{"ThreeMiniBossPoints", [](auto& l) { l.MiniBossPoints.push_back({}); }, "MiniBossPoints"},
        FaultCase{"NoBossPath", [](auto& l) { l.BossPath.clear(); }, "BossPath"},
        FaultCase{"NoRightLandingZone", [](auto& l) { l.RightLandingZone.reset(); }, "RightLandingZone"},
        FaultCase{"NoSuchSpawnType",
                  [](auto& l) { l.BossPlaces[0].Type = static_cast<SpawnType>(22); }, "BossPlaces[0].Type"},
        FaultCase{"NegativeBox",
                  [](auto& l) { l.SkydiverPlaces.push_back({SpawnType::AirLeft, {}, {}, {0.0f, -1.0f, 0.0f}}); },
                  "SkydiverPlaces[1].Range"},
        FaultCase{"TurnedEdgeOn", [](auto& l) { l.AssaultTowerFacingTurn = 90.0f; }, "AssaultTowerFacingTurn"},
        FaultCase{"DeliveryOfNoSuchType",
                  [](auto& l) {
                      l.DeliveryPaths.push_back({static_cast<SpawnType>(-1), {}, {}});
                  },
                  "DeliveryPaths[0].SpawnType"}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(EnemySpawnersTest, AMissingLayoutFileIsAnErrorNamingIt) {
    try {
        Fighting::LoadSpawnersLayout("Fight/NoSuchLayout");
        ADD_FAILURE() << "loaded";
    } catch (const Engine::JsonError& error) {
        // The caller gives the path without an extension, and the message must name the file with
        // .json appended.
        EXPECT_NE(std::string(error.what()).find("Fight/NoSuchLayout.json"), std::string::npos) << error.what();
    }
}

// The spawn types a level may give each kind.
struct KindTypes {
    // Used in the failure message alone, to say which list lacks a place.
    const char* Field;
    std::vector<SpawnType> Types;
};

TEST_F(EnemySpawnersTest, TheShippedLayoutHasAPlaceForEverySpawnTypeEachKindMayBeGiven) {
    // This is the game's own data rather than FieldLayout, so an edit to the shipped file can make
    // this test fail.
    const Fighting::SpawnersLayout layout = Fighting::LoadSpawnersLayout("Fight/Spawners");
    const std::pair<const std::vector<Fighting::SpawnPlace>*, KindTypes> kinds[] = {
        {&layout.HelicopterPlaces,
         {"HelicopterPlaces", {SpawnType::HelicopterLeft, SpawnType::HelicopterRight, SpawnType::HelicopterRandom}}},
        {&layout.MarauderPlaces,
         {"MarauderPlaces", {SpawnType::GroundLeft, SpawnType::GroundRight, SpawnType::GroundRandom}}},
        {&layout.SkydiverPlaces,
         {"SkydiverPlaces",
          {SpawnType::AirLeft, SpawnType::AirRight, SpawnType::AirMiddle, SpawnType::AirRandom, SpawnType::AirMiddle2,
           SpawnType::AirMiddle3, SpawnType::AirRight2, SpawnType::AirLeft2}}},
        {&layout.BossPlaces, {"BossPlaces", {SpawnType::BossLeft, SpawnType::BossRight}}},
        {&layout.MiniBossPlaces, {"MiniBossPlaces", {SpawnType::MiniBossLeft, SpawnType::MiniBossRight}}},
        {&layout.AssaultTowerPlaces,
         {"AssaultTowerPlaces",
          {SpawnType::AssaultTowerLeft, SpawnType::AssaultTowerRight, SpawnType::AssaultTowerRandom}}},
        {&layout.MoneyTowerPlaces, {"MoneyTowerPlaces", {SpawnType::MoneyTowerCenter}}}};
    for (const auto& [places, kind] : kinds) {
        for (const SpawnType type : kind.Types) {
            EXPECT_TRUE(std::any_of(places->begin(), places->end(),
                                    [type](const Fighting::SpawnPlace& place) { return place.Type == type; }))
                << kind.Field << " lacks spawn type " << static_cast<int>(type);
        }
    }
    // A delivered group appears at the skydivers' place of its type: where its transport
    // unloads.
    for (const Fighting::DeliveryPath& delivery : layout.DeliveryPaths) {
        for (const Fighting::SpawnPlace& place : layout.SkydiverPlaces) {
            if (place.Type == delivery.SpawnType) {
                // The skydivers' place and the unloading point are stored separately, so moving
                // one without the other by 2 or more breaks the match.
                EXPECT_LT(Vector3::Distance(place.Centre, delivery.TargetPoint), 2.0f)
                    << "spawn type " << static_cast<int>(place.Type);
            }
        }
    }
    // Both zones are optional; the assertion ends the test before an absent one would be
    // dereferenced.
    ASSERT_TRUE(layout.LeftLandingZone && layout.RightLandingZone);
    // The edge nearest the tower is tested and not the centre, so the whole box must lie on its
    // side: a centre of 2.8 with a range of 0.7 gives 2.1.
    EXPECT_GT(layout.LeftLandingZone->Centre.z - layout.LeftLandingZone->Range.z, 0.0f) << "left of the tower";
    EXPECT_LT(layout.RightLandingZone->Centre.z + layout.RightLandingZone->Range.z, 0.0f) << "right of it";
    EXPECT_LT(layout.LeftLandingZone->Centre.x, 0.0f) << "in front of the tower";
    EXPECT_LT(layout.RightLandingZone->Centre.x, 0.0f);
}

} // namespace
} // namespace RampartTests
