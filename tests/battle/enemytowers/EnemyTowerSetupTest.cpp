// Bringing an enemy tower to life and setting it on its way: its modules at level 1 on
// private presets, on the enemy side in the enemy's colours, joints hidden and the
// attack started; the configuration it must have and the refusals of a wrong start;
// the paths of each kind and the pause at each point.

#include "battle/constructor/Connector.h"
#include "battle/enemytowers/AssaultTower.h"
#include "battle/enemytowers/Boss.h"
#include "battle/enemytowers/MiniBoss.h"
#include "battle/enemytowers/MoneyTower.h"
#include "battle/level/RangeShootingPoint.h"
#include "combat/actors/BossConfig.h"
#include "combat/movement/MovementByPath.h"
#include "combat/movement/Patrolling.h"
#include "core/config/ConfigError.h"
#include "core/timers/MaterialSetter.h"
#include "core/visuals/VisualPreset.h"
#include "engine/log/Contract.h"
#include "engine/render/Material.h"
#include "tests/battle/enemytowers/EnemyTowerTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace RampartTests {
namespace {

using namespace Rampart::Combat::EnemyTowers;
using Engine::Vector3;
using Rampart::Combat::Actors::ActorsConfig;
using Rampart::Combat::Damage::Team;

// Tests that take enemy towers from their templates through Init and then check the result from
// the inside: modules, presets, colours, pauses and patrol points. The base fixture supplies the
// handler, buffs, visuals and payment receiver. Make gives a tower that is not started and Spawn
// one that is, so a test that needs the state before Init, or a configuration of its own, uses
// Make and calls Init itself. Paths are set only after the start and read back from the patrol or
// from the tower's movement. Two parameterised suites derive from this class, for refused
// configurations and refused paths.
class EnemyTowerSetupTest : public EnemyTowerFixture {
protected:
    // Each Init takes its configuration over by move, so each start needs a copy of its own. The
    // result of Find is used without a check, so `name` must be in the catalogue.
    static std::unique_ptr<Rampart::Combat::Actors::ActorConfig> Copy(const char* name) {
        return ActorsConfig::Instance().Find(name)->GetCopy();
    }

    // The patrol's next two points, as the path movement would ask for them.
    static std::vector<Vector3> NextPoints(Rampart::Combat::Movement::Patrolling& patrol, int count) {
        std::vector<Vector3> points;
        for (int i = 0; i < count; ++i) {
            Vector3 point;
            // Each call moves the patrol on, so the calls give the order of the route, and a
            // second NextPoints on the same patrol goes on from where the first stopped. A refusal
            // fails the test but still adds a point, so the list keeps `count` entries.
            EXPECT_TRUE(patrol.TryGetNextPoint(point));
            points.push_back(point);
        }
        return points;
    }

    // A member of this class, so it is built after the base fixture, and the messages of the
    // fixture's own setup come before it.
    Engine::LogCapture log;
};

// The table pairs each template with its catalogue entry. The four towers stay in the scene
// together, so the check of the joints after the loop covers them all at once.
TEST_F(EnemyTowerSetupTest, EveryKindComesToLifeAsAnEnemyTowerOfLevelOneModulesThatAttacks) {
    const auto& enemyLook =
        Rampart::Battle::Tower::BattleFieldConfig::Instance().VisualSettings._visualPresets.front();
    // The first visual preset is taken as the enemy side's look. Its block material is looked up
    // once here and then compared by identity with the material each module starts with.
    const std::shared_ptr<Engine::Material> enemyBlock =
        Rampart::Core::Visuals::FindPresetMaterial(enemyLook.BlockMaterial, "test");
    // Stops the test here, because a null material would equal that of a module which has none,
    // and the colour check below would then prove nothing.
    ASSERT_NE(enemyBlock, nullptr);
    for (const auto& [name, config] :
         {std::pair{BossTemplateName, "Boss"}, std::pair{MiniBossTemplateName, "MiniBoss"},
          std::pair{AssaultTowerTemplateName, "AssaultTower"},
          std::pair{MoneyTowerTemplateName, "MoneyTower"}}) {
        SCOPED_TRACE(std::string(name));
        ConstructorEnemy& enemy = Make<ConstructorEnemy>(name);
        // Counted before Init, so that a module dropped during the start shows as a smaller count
        // afterwards.
        const int placed = static_cast<int>(enemy.Tower()->TowerParts().size());

        enemy.Init(handler, Copy(config), &buffs, visuals);

        EXPECT_EQ(enemy.Tower()->TowerPartsCount(), placed) << "every placed module holds";
        EXPECT_TRUE(enemy.Tower()->IsFightStage());
        EXPECT_TRUE(enemy.Tower()->CanAttack());
        EXPECT_NE(enemy.BossConfig(), nullptr);
        for (const Engine::Ref<TowerPart>& ref : enemy.Tower()->TowerParts()) {
            const TowerPart& part = *ref;
            SCOPED_TRACE(part.Name());
            EXPECT_EQ(part.Level(), 1);
            EXPECT_TRUE(part.IsCopyPreset());
            // Compared by identity, not by values: the module is at level 1 and still must not
            // hold the catalogue's own level 1 preset, since a buff on that object would reach
            // every tower sharing it.
            EXPECT_NE(part.BlockPreset(), part.Config()->GetSpecificPreset(1)) << "a private copy";
            EXPECT_EQ(part.Damageable()->Team(), Team::Enemy);
            EXPECT_TRUE(part.IsLock());
            EXPECT_EQ(part.TowerPartBattle()->_materialSetter->StartMaterial(), enemyBlock)
                << "the enemy side's colours";
        }
    }
    // Runs over all joints there are, not only those of the last tower made, so it has to stay
    // outside the loop.
    for (const auto& joint : Build::Connector::All()) {
        EXPECT_FALSE(joint.GetSceneObject().ActiveSelf()) << "every joint of every tower is hidden";
    }
}

// Both mini-bosses come from the same template and entry and differ only in the buff manager given
// to Init, so the difference between their cores is the buff alone. If the plain core had 300 HP,
// the buffed one would have to show 400.
TEST_F(EnemyTowerSetupTest, TheEnemiesBuffsReachTheModulesAndAFightWithoutThemStillStarts) {
    ConstructorEnemy& buffed = Make<ConstructorEnemy>(MiniBossTemplateName);
    const auto hp = MakeBuff(Rampart::Meta::Upgrades::ParameterTypes::Hp,
                             Rampart::Meta::Upgrades::UpgradeMode::AddBase, 100);
    // The list holds a plain pointer and `hp` keeps the ownership, so `hp` must live for as long
    // as the buffs are read. It is filled before Init because the start is what carries the buffs
    // into the presets.
    buffs.Buffs = {hp.get()};
    buffed.Init(handler, Copy("MiniBoss"), &buffs, visuals);
    ConstructorEnemy& plain = Make<ConstructorEnemy>(MiniBossTemplateName);
    plain.Init(handler, Copy("MiniBoss"), nullptr, visuals);

    const TowerPart& buffedCore = *buffed.Tower()->MainBlock();
    const TowerPart& plainCore = *plain.Tower()->MainBlock();
    EXPECT_EQ(buffedCore.BlockPreset()->Hp.Value(), plainCore.BlockPreset()->Hp.Value() + 100);
    EXPECT_EQ(plainCore.BlockPreset()->Hp.Value(), plainCore.Config()->GetSpecificPreset(1)->Hp.Value())
        << "the catalogue's preset is never touched";
    EXPECT_TRUE(plain.Tower()->CanAttack());
}

// Name only labels the case in the output, while Config is the catalogue name handed to Copy.
struct WrongConfigCase {
    const char* Name;
    // Null for none at all.
    const char* Config;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WrongConfigCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const WrongConfigCase& c, std::ostream* os) {
    *os << c.Name;
}

class WrongConfigTest : public EnemyTowerSetupTest, public ::testing::WithParamInterface<WrongConfigCase> {};

// Uses Make, so that the Init under test is the tower's first. Two cases hand over a real
// configuration of another actor, and the third hands over a null pointer.
TEST_P(WrongConfigTest, AnEnemyTowerGivenNoBossConfigIsAConfigurationErrorAndNothingStarts) {
    Boss& boss = Make<Boss>(BossTemplateName);
    std::unique_ptr<Rampart::Combat::Actors::ActorConfig> config =
        GetParam().Config != nullptr ? Copy(GetParam().Config) : nullptr;

    // A try block instead of EXPECT_THROW, because the text of the error is checked too. FAIL
    // returns from the test, so the checks of the state below run only once the error has come.
    try {
        boss.Init(handler, std::move(config), &buffs, visuals);
        FAIL() << "no error";
    } catch (const Rampart::Core::Config::ConfigError& error) {
        EXPECT_NE(std::string(error.what()).find("'Boss'"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("BossConfig"), std::string::npos) << error.what();
        // With no configuration there is no entry to name, so the message is searched for one only
        // in the other cases.
        if (GetParam().Config != nullptr) {
            EXPECT_NE(std::string(error.what()).find(GetParam().Config), std::string::npos) << error.what();
        }
    }

    // The refusal must come before Init stores anything: configuration and handler are still null
    // and the tower has not entered the fight, just as Make left it.
    EXPECT_EQ(boss.Config(), nullptr);
    EXPECT_EQ(boss.BossConfig(), nullptr);
    EXPECT_EQ(boss.Handler(), nullptr);
    EXPECT_FALSE(boss.Tower()->IsFightStage());
    EXPECT_FALSE(boss.Tower()->CanAttack());
}

INSTANTIATE_TEST_SUITE_P(Configs, WrongConfigTest,
                         ::testing::Values(WrongConfigCase{"Helicopter", "Helicopter"},
                                           WrongConfigCase{"Marauder", "Marauder"},
                                           WrongConfigCase{"None", nullptr}));

TEST_F(EnemyTowerSetupTest, ASecondStartAndAStartWithoutATowerAreRefused) {
    // While this lives, a broken contract is logged and the call returns instead of aborting,
    // which lets the test look at the state after both refusals.
    Engine::ContractAbortSuspension suspension;
    Boss& boss = Spawn<Boss>(BossTemplateName, "Boss");
    // The second Init brings a fresh copy of the same entry, so equal values would prove nothing.
    // The unchanged pointer shows that the first configuration was kept.
    Rampart::Combat::Actors::BossConfig* first = boss.BossConfig();

    boss.Init(handler, Copy("Boss"), &buffs, visuals);

    EXPECT_EQ(boss.BossConfig(), first);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "brought to life already"));
    // One module lost pays once: the tower is followed once.
    PartsOf(boss, BlockType::Gun).front()->ForceKill();
    // Killing the gun takes the turret on it along, which makes two payments. Had the refused
    // start followed the tower a second time, each loss would be paid twice and the count would be
    // 4.
    EXPECT_EQ(PaymentCount(), 2) << "the gun and the turret on it";

    Boss& towerless = Make<Boss>(BossTemplateName);
    // Emptied between Make and Init, since Spawn would already have started the boss with its
    // tower in place.
    towerless._tower.Reset();
    towerless.Init(handler, Copy("Boss"), &buffs, visuals);
    EXPECT_EQ(towerless.Config(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "it has no tower"));
}

TEST_F(EnemyTowerSetupTest, BossesMiniBossesAndMoneyTowersPauseAsConfiguredTheAssaultTowerAsItsTemplateSays) {
    Boss& boss = Spawn<Boss>(BossTemplateName, "Boss");
    MiniBoss& mini = Spawn<MiniBoss>(MiniBossTemplateName, "MiniBoss");
    MoneyTower& money = Spawn<MoneyTower>(MoneyTowerTemplateName, "MoneyTower");
    AssaultTower& assault = Make<AssaultTower>(AssaultTowerTemplateName);
    // Read before Init, as the value the start must leave alone.
    const float templatePause = assault._movement->StopTime();
    auto config = Copy("AssaultTower");
    // The added 5 makes the two sources differ: a template pause of 2 gives a configured 7, and
    // the assault tower must still show 2. The cast to a reference throws if the entry is not a
    // BossConfig, so a wrong entry cannot go unnoticed.
    dynamic_cast<Rampart::Combat::Actors::BossConfig&>(*config).DelayForPatrolling = templatePause + 5.0f;
    assault.Init(handler, std::move(config), &buffs, visuals);

    for (ConstructorEnemy* enemy : std::initializer_list<ConstructorEnemy*>{&boss, &mini, &money}) {
        // The list holds the common base, while the movement belongs to MovingEnemy. static_cast
        // checks nothing at run time, so only kinds derived from MovingEnemy may be listed here.
        EXPECT_EQ(static_cast<MovingEnemy*>(enemy)->_movement->StopTime(),
                  enemy->BossConfig()->DelayForPatrolling)
            << enemy->Name();
    }
    EXPECT_EQ(assault._movement->StopTime(), templatePause);
}

// The last check compares addresses, so the aim point with the configured radius is the very one
// the tower shoots at, not an equal one beside it.
TEST_F(EnemyTowerSetupTest, TheAssaultTowersAimPointMeasuresFromItWithinItsAttackRadius) {
    AssaultTower& assault = Spawn<AssaultTower>(AssaultTowerTemplateName, "AssaultTower");

    const auto& point = *assault._shootingPoint;
    EXPECT_EQ(point.AttackDistance(), assault.BossConfig()->AttackRadius);
    EXPECT_EQ(point.Handler(), &assault.GetTransform());
    EXPECT_EQ(assault.Tower()->ShootingPoint(), &point);
}

TEST_F(EnemyTowerSetupTest, EachKindsPathRunsFromWhereItStandsAtItsOwnDepth) {
    AssaultTower& assault =
        Spawn<AssaultTower>(AssaultTowerTemplateName, "AssaultTower", {0.0f, 0.0f, 20.0f});
    assault.SetEndPoint({0.0f, 0.0f, 8.0f});
    // The two points are the start and the end, and the end comes out first. This kind does travel
    // in depth, from z 20 to z 8.
    EXPECT_EQ(assault._patrolling->PointsCount(), 2);
    EXPECT_EQ(NextPoints(*assault._patrolling, 1), (std::vector<Vector3>{{0.0f, 0.0f, 8.0f}}));

    MoneyTower& money = Spawn<MoneyTower>(MoneyTowerTemplateName, "MoneyTower", {1.0f, 0.0f, 15.0f});
    Engine::SceneObject& end = Engine::SceneObject::Create("End");
    // Deliberately at another depth: x and y are taken from the end, but z stays the tower's own
    // 15 and not 30.
    end.GetTransform().SetPosition({4.0f, 2.0f, 30.0f});
    money.SetPath(end.GetTransform());
    // A ping-pong of two points heads for the second first.
    EXPECT_EQ(NextPoints(*money._patrolling, 2),
              (std::vector<Vector3>{{4.0f, 2.0f, 15.0f}, {1.0f, 0.0f, 15.0f}}));

    MiniBoss& mini = Spawn<MiniBoss>(MiniBossTemplateName, "MiniBoss", {0.0f, 0.0f, 12.0f});
    std::vector<Engine::Ref<Engine::Transform>> path;
    // None of these depths is the mini-boss's 12, so a depth taken from a point would show. The
    // third point is there only to be left out.
    for (const Vector3 position :
         {Vector3{0.0f, 1.0f, 9.0f}, Vector3{0.0f, 3.0f, 16.0f}, Vector3{0.0f, 9.0f, 1.0f}}) {
        Engine::SceneObject& point = Engine::SceneObject::Create("Point");
        point.GetTransform().SetPosition(position);
        path.emplace_back(point.GetTransform());
    }
    ASSERT_TRUE(mini.SetPath(path));
    EXPECT_EQ(mini._patrolling->PointsCount(), 2) << "only the first two are used";
    // The second point comes first here too: (0, 3, 16) gives (0, 3, 12), then (0, 1, 9) gives (0,
    // 1, 12).
    EXPECT_EQ(NextPoints(*mini._patrolling, 2),
              (std::vector<Vector3>{{0.0f, 3.0f, 12.0f}, {0.0f, 1.0f, 12.0f}}));

    Boss& boss = Spawn<Boss>(BossTemplateName, "Boss", {0.0f, 0.0f, 12.0f});
    boss.SetPath(path);
    boss.StartMove();
    Frames(4);
    // The boss does change its depth on the same points. From z 12 the point at z 9 brings it
    // nearer, while the one at z 16 would have raised the value.
    EXPECT_LT(boss.GetTransform().Position().z, 12.0f) << "heading for the second point, as a ping-pong does";
    EXPECT_EQ(boss.GetTransform().Rotation(), Engine::Quaternion::Identity())
        << "a tower slides, it does not turn";
}

// SecondGone destroys path[1], so it may be set only where Points is at least 2.
struct ShortPathCase {
    const char* Name;
    int Points;
    bool SecondGone;
};

void PrintTo(const ShortPathCase& c, std::ostream* os) {
    *os << c.Name;
}

class ShortPathTest : public EnemyTowerSetupTest, public ::testing::WithParamInterface<ShortPathCase> {};

TEST_P(ShortPathTest, AMiniBossPathOfFewerThanTwoLivePointsIsRefusedAndThePatrolKept) {
    MiniBoss& mini = Spawn<MiniBoss>(MiniBossTemplateName, "MiniBoss");
    // The spawned mini-boss has a patrol already, so the refusal is measured against that count
    // and not against zero.
    const int before = mini._patrolling->PointsCount();
    std::vector<Engine::Ref<Engine::Transform>> path;
    for (int i = 0; i < GetParam().Points; ++i) {
        path.emplace_back(Engine::SceneObject::Create("Point").GetTransform());
    }
    if (GetParam().SecondGone) {
        Engine::Object::Destroy(path[1]->GetSceneObject());
        // Destroy takes effect with the frame, not at the call. Afterwards the path still has two
        // entries but only one leads to a live object, so counting the entries alone would let it
        // through.
        Frames(1);
    }

    EXPECT_FALSE(mini.SetPath(path));

    EXPECT_EQ(mini._patrolling->PointsCount(), before);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "mini-boss's path is refused"));
}

INSTANTIATE_TEST_SUITE_P(Paths, ShortPathTest,
                         ::testing::Values(ShortPathCase{"Empty", 0, false},
                                           ShortPathCase{"OnePoint", 1, false},
                                           ShortPathCase{"SecondGone", 2, true}));

} // namespace
} // namespace RampartTests
