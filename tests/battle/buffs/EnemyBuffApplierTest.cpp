// The time-to-kill balance: the waves' health against the tower's damage per second,
// the multiplier that follows, and the buff that carries it to the enemies.

#include "battle/buffs/EnemyBuffApplier.h"

#include "battle/buffs/BuffUtils.h"
#include "battle/buffs/EnemyBuffManager.h"
#include "battle/data/WaveConfig.h"
#include "combat/actors/ActorsConfig.h"
#include "engine/log/Log.h"
#include "tests/battle/tower/TowerTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Data::WaveConfig;
using Rampart::Battle::Buffs::EnemyBuffApplier;
using Rampart::Battle::Buffs::EnemyBuffManager;
using Rampart::Combat::Actors::ActorConfig;
using Rampart::Combat::Actors::ActorsConfig;

// The flag and the type are both needed: without them the health steps of the enemies' buff would
// pass this parameter by, and the buffed copies would keep their base value.
std::shared_ptr<ActorConfig> Actor(std::string name, int hp) {
    auto actor = std::make_shared<ActorConfig>();
    actor->Name = std::move(name);
    actor->HP.ValueBase = hp;
    actor->HP.IsUpgradeable = true;
    actor->HP.Type = Rampart::Meta::Upgrades::ParameterTypes::Hp;
    return actor;
}

class EnemyBuffApplierTest : public TowerFixture {
protected:
    // Manager and applier sit on one scene object, and the fixture keeps plain pointers to them.
    // The applier is initialised with default settings, which the multipliers in the table below
    // depend on.
    EnemyBuffApplierTest() {
        Engine::SceneObject& object = Engine::SceneObject::Create("Fight");
        enemies = &object.AddComponent<EnemyBuffManager>();
        applier = &object.AddComponent<EnemyBuffApplier>();
        applier->Init(EnemyBuffApplier::TtkSettings{}, *enemies);
        actors.Actors = {Actor("Soldier", 50), Actor("Heavy", 200)};
    }

    EnemyBuffManager* enemies = nullptr;
    EnemyBuffApplier* applier = nullptr;
    ActorsConfig actors;
};

// One row of the table: the inputs, the expected whole seconds and the factor expected for them.
// The factor is not compared in rows whose damage per second is 0.
struct TtkCase {
    float WaveHp;
    int Dps;
    int Ttk;
    float Multiplier;
};

void PrintTo(const TtkCase& c, std::ostream* os) {
    *os << "HP " << c.WaveHp << ", DPS " << c.Dps;
}

class TimeToKillTest : public EnemyBuffApplierTest, public ::testing::WithParamInterface<TtkCase> {};

TEST_P(TimeToKillTest, TheTimeToKillGivesTheHealthMultiplier) {
    const int ttk = EnemyBuffApplier::TimeToKill(GetParam().WaveHp, GetParam().Dps);
    EXPECT_EQ(ttk, GetParam().Ttk);
    // With no damage per second the time comes back as 0, which stands for no result and not for a
    // very quick kill, so no multiplier is asked for.
    if (GetParam().Dps > 0) {
        EXPECT_FLOAT_EQ(applier->Multiplier(ttk), GetParam().Multiplier);
    }
}

// From 15 to 30 seconds the factor is 1. Below that it gains 0.1 a second: 12 s gives 1 + 0.1 x 3
// = 1.3. Above it loses 0.02 a second: 40 s gives 1 - 0.02 x 10 = 0.8. It does not sink under 0.5,
// so 60 s, which would give 0.4, gives 0.5. The last row shows a quotient too large for an int
// ending at the largest int.
INSTANTIATE_TEST_SUITE_P(
    Defaults, TimeToKillTest,
    ::testing::Values(TtkCase{1300.0f, 60, 22, 1.0f},   // 21.67
                      TtkCase{875.0f, 70, 12, 1.3f},    // 12.5: ties to even
                      TtkCase{945.0f, 70, 14, 1.1f},    // 13.5: ties to even, upwards
                      TtkCase{4200.0f, 100, 42, 0.76f}, // 1 - 0.02 x 12
                      TtkCase{1000.0f, 100, 10, 1.5f}, TtkCase{1500.0f, 100, 15, 1.0f},
                      TtkCase{3000.0f, 100, 30, 1.0f}, TtkCase{4000.0f, 100, 40, 0.8f},
                      TtkCase{6000.0f, 100, 60, 0.5f}, TtkCase{60000.0f, 100, 600, 0.5f},
                      TtkCase{1000.0f, 0, 0, 1.0f},     // no damage per second: nothing to weigh
                      TtkCase{1e30f, 1, 2147483647, 0.5f}));

TEST_F(EnemyBuffApplierTest, TheWavesHealthIsEveryGroupsCountTimesItsActorsHealth) {
    // Two waves are summed: 10 x 50 + 4 x 200 = 1300.
    const std::vector<WaveConfig> waves = {{{{"Soldier", 10}}}, {{{"Heavy", 4}}}};
    EXPECT_FLOAT_EQ(EnemyBuffApplier::GetTotalWaveHPStack(waves, actors), 1300.0f);

    Engine::LogCapture log;
    // A group whose name matches no actor adds nothing and is reported by name, while the rest
    // still counts: 10 x 50 = 500.
    const std::vector<WaveConfig> misnamed = {{{{"Soldier", 10}, {"Ghost", 3}}}};
    EXPECT_FLOAT_EQ(EnemyBuffApplier::GetTotalWaveHPStack(misnamed, actors), 500.0f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'Ghost'"));
}

// Core, gun (DPS weight 10 at level 1) above it: 1300 HP over 10 DPS is 130 s, far
// above the maximum, so the enemies get the lowest multiplier.
TEST_F(EnemyBuffApplierTest, TheBuffReachesEveryEnemysOwnCopyAndTheFirstOneStays) {
    Place(BlockType::Core, 3, 0);
    Place(BlockType::Gun, 3, 1);
    tower->PrepareForFight();
    // The figures below divide by this 10, so the test stops here if the tower yields something
    // else.
    ASSERT_EQ(tower->DPS(), 10);
    const std::vector<WaveConfig> waves = {{{{"Soldier", 10}, {"Heavy", 4}}}};

    Engine::LogCapture log;
    // 130 s is 100 s past the upper bound, so the formula gives 1 - 0.02 x 100 = -1, which is
    // raised to 0.5.
    applier->ApplyBuffs(*tower, waves, actors);

    EXPECT_EQ(applier->TTK(), 130);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "WAVE HP: 1300 TOWER DPS: 10 TTK: 130 Multiplier 0.5"));
    ASSERT_EQ(enemies->ActiveBuffs().size(), 1u);
    std::vector<const BuffConfig*> held;
    enemies->GetBuffs(held);
    // Follows what happens to one enemy: copy the configured actor, reset the copy, then apply the
    // held buffs. 200 x 0.5 = 100 on the copy, with the shared configuration untouched.
    std::unique_ptr<ActorConfig> copy = actors.Find("Heavy")->GetCopy();
    Rampart::Battle::Buffs::BuffUtils::ResetBuffs(*copy);
    Rampart::Battle::Buffs::BuffUtils::ApplyBuffs(held, *copy);
    EXPECT_EQ(copy->HP.Value(), 100);
    EXPECT_EQ(actors.Find("Heavy")->HP.Value(), 200) << "the configuration stays as read";

    applier->CreateHpBuff(3.0f);
    EXPECT_EQ(enemies->ActiveBuffs().size(), 1u) << "nameless buffs are one buff: the first stays";
}

TEST_F(EnemyBuffApplierTest, ATowerWithoutDamagePerSecondLeavesTheEnemiesAsConfigured) {
    Place(BlockType::Core, 3, 0);
    tower->PrepareForFight();
    ASSERT_EQ(tower->DPS(), 0);
    const std::vector<WaveConfig> waves = {{{{"Soldier", 10}}}};

    Engine::LogCapture log;
    applier->ApplyBuffs(*tower, waves, actors);

    EXPECT_EQ(applier->TTK(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no damage per second"));
    std::vector<const BuffConfig*> held;
    enemies->GetBuffs(held);
    std::unique_ptr<ActorConfig> copy = actors.Find("Soldier")->GetCopy();
    Rampart::Battle::Buffs::BuffUtils::ApplyBuffs(held, *copy);
    // The check is on the resulting health, not on the number of buffs held: whatever the manager
    // holds, a Soldier must come out with its configured 50.
    EXPECT_EQ(copy->HP.Value(), 50);
}

} // namespace
} // namespace RampartTests
