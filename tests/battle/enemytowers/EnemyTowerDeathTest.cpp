// How enemy towers end: the core's fall, the last gun's loss and, for bosses and
// mini-bosses, the last engine's; the money tower that outlives all its modules; each
// destroyed module's reward paid once, from the module's place, until the enemy is
// dead; the spawner told exactly once whatever ends the enemy; the wheels of an
// assault tower wrecked once.

#include "battle/enemytowers/AssaultTower.h"
#include "battle/enemytowers/Boss.h"
#include "battle/enemytowers/MiniBoss.h"
#include "battle/enemytowers/MoneyTower.h"
#include "combat/props/ObjectsToggle.h"
#include "tests/battle/enemytowers/EnemyTowerTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace RampartTests {
namespace {

using Rampart::Combat::EnemyTowers::AssaultTower;
using Rampart::Combat::EnemyTowers::Boss;
using Rampart::Combat::EnemyTowers::MiniBoss;
using Rampart::Combat::EnemyTowers::MoneyTower;
using namespace Rampart::Combat::EnemyTowers;

class EnemyTowerDeathTest : public EnemyTowerFixture {
protected:
    ConstructorEnemy& SpawnKind(std::string_view name) {
        if (name == BossTemplateName) {
            return Spawn<Boss>(name, "Boss");
        }
        if (name == MiniBossTemplateName) {
            return Spawn<MiniBoss>(name, "MiniBoss");
        }
        if (name == AssaultTowerTemplateName) {
            return Spawn<AssaultTower>(name, "AssaultTower");
        }
        return Spawn<MoneyTower>(name, "MoneyTower");
    }

    static int KillCost(const TowerPart& part) { return part.BlockPreset()->KillCost.Amount; }

    static bool WheelsWrecked(const AssaultTower& tower, int& switchedOff) {
        switchedOff = 0;
        for (const auto& wheel : tower._wheels) {
            switchedOff += wheel->IsOn() ? 0 : 1;
        }
        return switchedOff == static_cast<int>(tower._wheels.size());
    }

    Engine::LogCapture log;
};

struct CoreCase {
    std::string_view Kind;
    bool DiesWithItsCore;
};

void PrintTo(const CoreCase& c, std::ostream* os) {
    *os << c.Kind;
}

class CoreFallTest : public EnemyTowerDeathTest, public ::testing::WithParamInterface<CoreCase> {};

TEST_P(CoreFallTest, TheCoresFallPaysItsRewardEndsTheEnemyOnceAndNothingIsPaidAfter) {
    ConstructorEnemy& enemy = SpawnKind(GetParam().Kind);
    const int modules = enemy.Tower()->TowerPartsCount();
    TowerPart& core = *enemy.Tower()->MainBlock();
    const Engine::Vector3 coreFrom = core.TowerPartBattle()->GetTransform().Position();
    const int coreCost = KillCost(core);

    // Shot down as a gun shoots it.
    ASSERT_TRUE(core.Damageable()->TryDealDamage(1000000, Rampart::Combat::Damage::Team::Player, {}));

    EXPECT_EQ(enemy.Tower()->TowerPartsCount(), 0) << "without its core the whole tower falls";
    ASSERT_GE(PaymentCount(), 1);
    EXPECT_EQ(receiver.Payments.front().Amount, coreCost);
    EXPECT_EQ(receiver.Payments.front().From, coreFrom);
    if (GetParam().DiesWithItsCore) {
        EXPECT_TRUE(enemy.IsDeath());
        EXPECT_EQ(handler.DeathsOf(enemy), 1);
        EXPECT_EQ(ExplosionsPlaying(), 1);
        EXPECT_EQ(PaymentCount(), 1) << "the modules that fell with the core pay nothing";
        EXPECT_FALSE(enemy.Tower()->CanAttack());
    } else {
        EXPECT_FALSE(enemy.IsDeath());
        EXPECT_EQ(handler.DeathsOf(enemy), 0);
        EXPECT_EQ(PaymentCount(), modules) << "every module that fell still pays, once";
    }

    // Whatever comes later, the spawner has heard of this enemy's end once.
    Engine::Object::Destroy(enemy.GetSceneObject());
    Frames(1);
    EXPECT_EQ(handler.Deaths.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CoreFallTest,
                         ::testing::Values(CoreCase{BossTemplateName, true},
                                           CoreCase{MiniBossTemplateName, true},
                                           CoreCase{AssaultTowerTemplateName, true},
                                           CoreCase{MoneyTowerTemplateName, false}));

TEST_F(EnemyTowerDeathTest, EachModuleShotDownPaysItsOwnRewardOnceFromItsOwnPlace) {
    Boss& boss = Spawn<Boss>(BossTemplateName, "Boss");
    TowerPart& gun = *PartsOf(boss, BlockType::Gun).front();
    TowerPart& turret = *PartsOf(boss, BlockType::AutoTurret).front();
    const Engine::Vector3 gunFrom = gun.TowerPartBattle()->GetTransform().Position();

    // The turret stands on the gun: it falls with it.
    gun.ForceKill();
    gun.ForceKill();

    ASSERT_EQ(PaymentCount(), 2);
    EXPECT_EQ(receiver.Payments[0].Amount, KillCost(gun));
    EXPECT_EQ(receiver.Payments[0].From, gunFrom);
    EXPECT_EQ(receiver.Payments[1].Amount, KillCost(turret));
    EXPECT_FALSE(boss.IsDeath());
    EXPECT_TRUE(handler.Deaths.empty());
}

struct DemolitionCase {
    std::string_view Kind;
    BlockType Lost;
    // Modules that fall before the enemy is demolished, the lost ones among them, when
    // they are lost column by column from the first.
    int Paid;
};

void PrintTo(const DemolitionCase& c, std::ostream* os) {
    *os << c.Kind << " losing every " << static_cast<int>(c.Lost);
}

class DemolitionTest : public EnemyTowerDeathTest, public ::testing::WithParamInterface<DemolitionCase> {};

TEST_P(DemolitionTest, LosingTheLastModuleTheEnemyNeedsDemolishesItOnce) {
    ConstructorEnemy& enemy = SpawnKind(GetParam().Kind);
    std::vector<TowerPart*> lost = PartsOf(enemy, GetParam().Lost);
    ASSERT_FALSE(lost.empty());
    // Column by column from the first (columns run toward -z).
    std::sort(lost.begin(), lost.end(), [](const TowerPart* a, const TowerPart* b) {
        return a->GetTransform().Position().z > b->GetTransform().Position().z;
    });
    TowerPart& core = *enemy.Tower()->MainBlock();

    for (TowerPart* part : lost) {
        part->ForceKill();
    }

    EXPECT_TRUE(enemy.IsDeath());
    EXPECT_EQ(handler.DeathsOf(enemy), 1);
    EXPECT_EQ(ExplosionsPlaying(), 1);
    EXPECT_FALSE(core.Damageable()->IsAlive()) << "the core is demolished with it";
    EXPECT_EQ(enemy.Tower()->TowerPartsCount(), 0);
    EXPECT_EQ(PaymentCount(), GetParam().Paid) << "the demolished core and what fell with it pay nothing";
}

INSTANTIATE_TEST_SUITE_P(Kinds, DemolitionTest,
                         ::testing::Values(
                             // Both engines; guns are left.
                             DemolitionCase{BossTemplateName, BlockType::Engine, 2},
                             // The first engine takes the gun on it along.
                             DemolitionCase{MiniBossTemplateName, BlockType::Engine, 3},
                             // The first gun takes the dome on it along.
                             DemolitionCase{AssaultTowerTemplateName, BlockType::Gun, 3}));

TEST_F(EnemyTowerDeathTest, ABossWithoutManualGunsIsDemolishedWhenItsLastOneGoes) {
    Boss& boss = Spawn<Boss>(BossTemplateName, "Boss");
    for (BlockType type : {BlockType::Missle, BlockType::RailGun, BlockType::Gun}) {
        EXPECT_FALSE(boss.IsDeath()) << "before the " << static_cast<int>(type);
        PartsOf(boss, type).front()->ForceKill();
    }

    EXPECT_TRUE(boss.IsDeath());
    EXPECT_EQ(handler.DeathsOf(boss), 1);
}

TEST_F(EnemyTowerDeathTest, AMoneyTowerThatLosesEveryModuleNeverDiesAndEachModulePaysOnce) {
    MoneyTower& money = Spawn<MoneyTower>(MoneyTowerTemplateName, "MoneyTower");
    std::vector<TowerPart*> modules;
    int expected = 0;
    for (const Engine::Ref<TowerPart>& ref : money.Tower()->TowerParts()) {
        modules.push_back(ref.Get());
        expected += KillCost(*ref);
    }

    // The money safes first (they stand on their own), then the rest from the top.
    for (auto it = modules.rbegin(); it != modules.rend(); ++it) {
        (*it)->ForceKill();
    }

    EXPECT_EQ(money.Tower()->TowerPartsCount(), 0);
    EXPECT_FALSE(money.IsDeath());
    EXPECT_TRUE(handler.Deaths.empty());
    EXPECT_EQ(ExplosionsPlaying(), 0);
    ASSERT_EQ(PaymentCount(), static_cast<int>(modules.size()));
    int paid = 0;
    for (const auto& payment : receiver.Payments) {
        paid += payment.Amount;
    }
    EXPECT_EQ(paid, expected);
}

TEST_F(EnemyTowerDeathTest, AnAssaultTowersWheelsAreWreckedOnceWhenItsCoreFallsWithoutAGunLeft) {
    AssaultTower& assault = Spawn<AssaultTower>(AssaultTowerTemplateName, "AssaultTower");
    int off = 0;
    ASSERT_FALSE(WheelsWrecked(assault, off));
    ASSERT_EQ(off, 0);
    // The guns go behind the tower's back: it has no manual gun left, yet is not told.
    for (TowerPart* gun : PartsOf(assault, BlockType::Gun)) {
        Engine::Object::Destroy(gun->GetSceneObject());
    }
    Frames(1);

    // Its death and then its demolition (no gun is left) both find it: the wheels turn
    // once.
    assault.Tower()->MainBlock()->ForceKill();

    EXPECT_TRUE(WheelsWrecked(assault, off));
    EXPECT_EQ(handler.DeathsOf(assault), 1);
    EXPECT_EQ(ExplosionsPlaying(), 1);
}

// Every way an enemy can end, then its object destroyed with the scene.
struct EndCase {
    const char* Name;
    std::function<void(ConstructorEnemy&)> End;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.Name;
}

class EndTest : public EnemyTowerDeathTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndTest, TheSpawnerHearsOfTheEndExactlyOnce) {
    // The enemy in a level scene of its own, the player and the spawner outside it.
    runtime.Scenes().RegisterScene("Level", 1, [](Engine::Scene&) {});
    runtime.Scenes().LoadSceneAsync("Level", Engine::LoadSceneMode::Additive);
    Frames(1);
    ASSERT_TRUE(runtime.Scenes().SetActiveScene(*runtime.Scenes().GetSceneByName("Level")));
    ConstructorEnemy& enemy = Spawn<Boss>(BossTemplateName, "Boss");

    GetParam().End(enemy);
    runtime.Scenes().UnloadSceneAsync("Level");
    Frames(2);

    ASSERT_EQ(handler.Deaths.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ends, EndTest,
                         ::testing::Values(EndCase{"CoreShot",
                                                   [](ConstructorEnemy& e) {
                                                       e.Tower()->MainBlock()->ForceKill();
                                                   }},
                                           EndCase{"Demolished",
                                                   [](ConstructorEnemy& e) {
                                                       e.DemolishTower();
                                                       e.DemolishTower();
                                                       e.Die();
                                                   }},
                                           EndCase{"DestroyedByItsOwner",
                                                   [](ConstructorEnemy& e) {
                                                       Engine::Object::Destroy(e.GetSceneObject());
                                                   }},
                                           EndCase{"SceneUnloaded", [](ConstructorEnemy&) {
                                                   }}));

TEST_F(EnemyTowerDeathTest, DemolishingATowerWhoseCoreIsAlreadyGoneEndsItWithoutTheCore) {
    Boss& boss = Spawn<Boss>(BossTemplateName, "Boss");
    Engine::Object::Destroy(boss.Tower()->MainBlock()->GetSceneObject());
    Frames(1);
    ASSERT_EQ(boss.Tower()->MainBlock(), nullptr);

    boss.DemolishTower();

    EXPECT_TRUE(boss.IsDeath());
    EXPECT_EQ(handler.DeathsOf(boss), 1);
    EXPECT_FALSE(boss.Tower()->CanAttack());
}

} // namespace
} // namespace RampartTests
