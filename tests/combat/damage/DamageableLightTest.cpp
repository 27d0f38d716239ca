/*
 * Checks how a damageable turns hits, kills and health changes into events, and in which order.
 * The fixture builds a target with an effect that logs its hits, and Listen adds the target's own
 * events to the same log, so a single list of strings shows the order across both. A table covers
 * the ordinary cases. Separate tests cover handlers that change the target while it is still
 * raising events, creation, the registries, sides and the centre body.
 */
#include "combat/damage/DamageableLight.h"

#include "combat/damage/DamagablesEffect.h"
#include "combat/damage/DamageUtils.h"
#include "combat/damage/DeflectorDamageable.h"
#include "combat/damage/TeamData.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::SceneObject;
using Rampart::Combat::Damage::DamagablesEffect;
using Rampart::Combat::Damage::DamageableLight;
using Rampart::Combat::Damage::DamageParameters;
using Rampart::Combat::Damage::DamageUtils;
using Rampart::Combat::Damage::DeflectorDamageable;
using Rampart::Combat::Damage::Team;
using Rampart::Combat::Damage::TeamData;

using Log = std::vector<std::string>;

// Writes each hit it hears into the shared log.
class LoggingEffect : public DamagablesEffect {
public:
    // An effect without a log attached stays quiet, so it can be hit before the test has wired it
    // up.
    Log* Out = nullptr;
    std::string Label = "Effect";
    void TakeDamage(int count, Team, DamageParameters) override {
        if (Out) {
            Out->push_back(Label + "(" + std::to_string(count) + ")");
        }
    }
};

class DamageableLightTest : public RampartTests::EngineFixture {
protected:
    // Built inactive so the damageable wakes with its fields set, as a builder does it.
    template <class T = DamageableLight>
    T& Make(Team team, int maxHp, bool immortal = false) {
        // Waking fills health from the maximum, which is why the maximum has to be set before
        // SetActive(true). With maxHp 10 the target starts at 10 health.
        SceneObject& object = SceneObject::Create("Target");
        object.SetActive(false);
        object.AddComponent<LoggingEffect>().Out = &log;
        auto& damageable = object.AddComponent<T>();
        damageable.SetTeam(team);
        damageable.SetMaxHp(maxHp);
        damageable.SetIsImmortal(immortal);
        object.SetActive(true);
        return damageable;
    }

    // Every event into the log; health and the alive flag as the handler reads them.
    void Listen(DamageableLight& target) {
        // TakeDamage is raised before the new health is stored, so the handler still reads the old
        // value: a hit of 3 on 10 health logs "TakeDamage(3) hp=10", and only then OnHPChanged(7).
        target.TakeDamage.Subscribe([this, &target](int lost) {
            log.push_back("TakeDamage(" + std::to_string(lost) + ") hp=" + std::to_string(target.HP()));
        });
        target.OnHPChanged.Subscribe(
            [this](int hp) { log.push_back("OnHPChanged(" + std::to_string(hp) + ")"); });
        target.OnDeath.Subscribe([this, &target] {
            log.push_back(std::string("OnDeath alive=") + (target.IsAlive() ? "1" : "0"));
        });
        // Compares addresses to prove that the event passes the very object that died, not a copy
        // or another target.
        target.OnDeathDamagable.Subscribe([this, &target](DamageableLight& dead) {
            log.push_back(&dead == &target ? "OnDeathDamagable(self)" : "OnDeathDamagable(other)");
        });
    }

    Log log;
};

// One row of the event-order table: the target's setup, the action, the exact log it must produce
// and the state it must leave. Expected is compared as a whole, so an extra event fails the row
// just as a missing one does.
struct OrderCase {
    const char* Name;
    Team Side;
    bool Immortal;
    // Run before listening: brings the object into the case's state.
    std::function<void(DamageableLight&)> Prepare;
    // Rows that call something other than Hit return a fixed true, which makes Returns meaningful
    // only for the hits.
    std::function<bool(DamageableLight&)> Act;
    Log Expected;
    bool Returns;
    int HpAfter;
    bool AliveAfter;
};

bool Hit(DamageableLight& target, int damage, Team from) {
    return target.TryDealDamage(damage, from, {});
}

// Effects get the requested damage with negatives raised to 0, while TakeDamage gets the health
// really lost: 5 damage on 2 health logs Effect(5) but TakeDamage(2). A true result means the hit
// was accepted, not that health fell, as the zero-damage and immortal rows show.
TEST_F(DamageableLightTest, EventOrdersFollowTheHit) {
    const auto none = [](DamageableLight&) {
    };
    const OrderCase cases[] = {
        {"hit on a living object",
         Team::Player,
         false,
         none,
         [](auto& t) { return Hit(t, 3, Team::Enemy); },
         {"Effect(3)", "TakeDamage(3) hp=10", "OnHPChanged(7)"},
         true,
         7,
         true},
        {"lethal hit on an enemy",
         Team::Enemy,
         false,
         [](auto& t) { t.SetHP(2); },
         [](auto& t) { return Hit(t, 5, Team::Player); },
         {"Effect(5)", "TakeDamage(2) hp=2", "OnHPChanged(0)", "OnDeath alive=0", "OnDeathDamagable(self)"},
         true,
         0,
         false},
        {"second hit on the dead",
         Team::Enemy,
         false,
         [](auto& t) { t.Kill(); },
         [](auto& t) { return Hit(t, 5, Team::Player); },
         {"Effect(5)", "OnHPChanged(0)"},
         true,
         0,
         false},
        {"zero damage",
         Team::Player,
         false,
         none,
         [](auto& t) { return Hit(t, 0, Team::Enemy); },
         {"Effect(0)"},
         true,
         10,
         true},
        {"negative damage does not heal",
         Team::Player,
         false,
         [](auto& t) { t.AssignHP(4); },
         [](auto& t) { return Hit(t, -5, Team::Enemy); },
         {"Effect(0)"},
         true,
         4,
         true},
        {"INT_MIN damage does not wrap",
         Team::Player,
         false,
         [](auto& t) { t.AssignHP(4); },
         [](auto& t) { return Hit(t, INT_MIN, Team::Enemy); },
         {"Effect(0)"},
         true,
         4,
         true},
        {"INT_MAX damage kills",
         Team::Player,
         false,
         none,
         [](auto& t) { return Hit(t, INT_MAX, Team::Enemy); },
         {"Effect(2147483647)", "TakeDamage(10) hp=10", "OnHPChanged(0)", "OnDeath alive=0",
          "OnDeathDamagable(self)"},
         true,
         0,
         false},
        {"own side is refused",
         Team::Enemy,
         false,
         none,
         [](auto& t) { return Hit(t, 3, Team::Enemy); },
         {},
         false,
         10,
         true},
        {"immortal takes effects only",
         Team::Enemy,
         true,
         none,
         [](auto& t) { return Hit(t, 4, Team::Player); },
         {"Effect(4)"},
         true,
         10,
         true},
        {"kill on the immortal",
         Team::Enemy,
         true,
         none,
         [](auto& t) {
             // Kill ignores immortality: the same target that loses nothing to a hit drops from 10
             // to 0 here and announces its death.
             t.Kill();
             return true;
         },
         {"TakeDamage(10) hp=10", "OnHPChanged(0)", "OnDeath alive=0", "OnDeathDamagable(self)"},
         true,
         0,
         false},
        {"SetHP(0) dies silently",
         Team::Player,
         false,
         none,
         [](auto& t) {
             // Health set to 0 directly clears the alive flag but raises neither death event,
             // unlike Kill or a lethal hit.
             t.SetHP(0);
             return true;
         },
         {"TakeDamage(10) hp=10", "OnHPChanged(0)"},
         true,
         0,
         false},
        {"below zero on a dead object",
         Team::Player,
         false,
         [](auto& t) { t.SetHP(0); },
         [](auto& t) {
             // -5 is clamped to 0, where health already stands. Nothing is lost, so TakeDamage
             // stays silent, yet OnHPChanged(0) is still raised.
             t.AssignHP(-5);
             return true;
         },
         {"OnHPChanged(0)"},
         true,
         0,
         false},
    };
    for (const OrderCase& test : cases) {
        SCOPED_TRACE(test.Name);
        // Each row gets a fresh target. Those of earlier rows stay in the scene, but their
        // handlers hang on their own events and add nothing to later logs.
        DamageableLight& target = Make(test.Side, 10, test.Immortal);
        test.Prepare(target);
        // The log is shared by all rows, so it has to be emptied here, after Prepare and before
        // Act, or the entries of the previous row would fail the comparison.
        log.clear();
        Listen(target);
        EXPECT_EQ(test.Act(target), test.Returns);
        EXPECT_EQ(log, test.Expected);
        EXPECT_EQ(target.HP(), test.HpAfter);
        EXPECT_EQ(target.IsAlive(), test.AliveAfter);
    }
}

TEST_F(DamageableLightTest, DeflectorLosesHealthButNeverReportsTheHit) {
    auto& deflector = Make<DeflectorDamageable>(Team::Player, 10);
    // The calls go through the base type because that is how an attacker holding a DamageableLight
    // sees a deflector: the answer must be false even though health falls from 10 to 6.
    DamageableLight& asBase = deflector;
    EXPECT_FALSE(asBase.TryDealDamage(4, Team::Enemy, {}));
    EXPECT_EQ(deflector.HP(), 6);
    // Only the effect shows up because Listen was not called; the target's own events are not
    // under test here.
    EXPECT_EQ(log, Log{"Effect(4)"});
    deflector.SetIsImmortal(true);
    EXPECT_FALSE(asBase.TryDealDamage(4, Team::Enemy, {}));
    // Immortality still protects the health, which stays at 6, and the answer remains false.
    EXPECT_EQ(deflector.HP(), 6);
}

TEST_F(DamageableLightTest, DeathIsAnnouncedOncePerLifeWhateverTheHandlersDo) {
    DamageableLight& target = Make(Team::Enemy, 10);
    int deaths = 0;
    target.OnDeath.Subscribe([&] {
        ++deaths;
        // Hitting, killing and lowering the dead again announce nothing more.
        target.TryDealDamage(5, Team::Player, {});
        target.Kill();
        target.DealDamage(3);
    });
    // OnHPChanged(0) comes before OnDeath, so this Kill runs in the middle of the lethal hit, and
    // the outer hit must not announce the death again. Kill on a dead target must not raise
    // OnHPChanged(0) either, or this handler would call itself without end.
    target.OnHPChanged.Subscribe([&](int hp) {
        if (hp == 0) {
            target.Kill();
        }
    });
    // 50 damage on 10 health, with both handlers interfering, still gives a single OnDeath.
    EXPECT_TRUE(target.TryDealDamage(50, Team::Player, {}));
    EXPECT_EQ(deaths, 1);

    // A refill starts a new life, whose death is announced again.
    target.ResetHP();
    EXPECT_TRUE(target.IsAlive());
    EXPECT_EQ(target.HP(), 10);
    target.Kill();
    EXPECT_EQ(deaths, 2);
}

TEST_F(DamageableLightTest, HealthSetByATakeDamageHandlerIsNotOverwritten) {
    // Killed from inside TakeDamage: the object must not end dead with health left.
    DamageableLight& killed = Make(Team::Enemy, 10);
    int deaths = 0;
    killed.OnDeath.Subscribe([&] { ++deaths; });
    // Once: a handler that kills on every TakeDamage would recurse without end.
    bool killedOnce = false;
    killed.TakeDamage.Subscribe([&](int) {
        if (!killedOnce) {
            killedOnce = true;
            killed.Kill();
        }
    });
    // The hit of 3 is heading for 7 health when the handler kills the target. Storing 7 afterwards
    // would leave a dead object with health, so the outer store has to be dropped once a handler
    // has set health itself.
    killed.TryDealDamage(3, Team::Player, {});
    EXPECT_EQ(killed.HP(), 0);
    EXPECT_FALSE(killed.IsAlive());
    EXPECT_EQ(deaths, 1);

    // Refilled from inside TakeDamage: the refill stands.
    DamageableLight& refilled = Make(Team::Enemy, 10);
    refilled.TakeDamage.Subscribe([&](int) { refilled.ResetHP(); });
    refilled.AssignHP(9);
    // Assigning 10 at 10 health loses nothing, so this handler does not raise TakeDamage again and
    // cannot recurse.
    refilled.TakeDamage.Subscribe([&](int) { refilled.AssignHP(10); });
    // The hit is heading for 6, but health still reads 10 while TakeDamage runs, so the handlers
    // write 10 over 10. The outer store must be dropped all the same, which means that comparing
    // health before and after the event is not enough to notice the handlers' change.
    refilled.TryDealDamage(4, Team::Player, {});
    EXPECT_EQ(refilled.HP(), 10);
    EXPECT_TRUE(refilled.IsAlive());
}

TEST_F(DamageableLightTest, MaximumChangesReportTheDifferenceAndClampOnlyOnTheNextChange) {
    DamageableLight& target = Make(Team::Player, 10);
    std::vector<int> changes;
    // Reports differences, not new maxima: 10 to 15 gives 5, and 15 to 4 gives -11.
    target.MaxHPChanged.Subscribe([&](int change) { changes.push_back(change); });
    target.SetMaxHp(15);
    EXPECT_EQ(target.HP(), 10);
    target.SetMaxHp(4);
    EXPECT_EQ(target.HP(), 10);
    EXPECT_EQ(changes, (std::vector<int>{5, -11}));
    Listen(target);
    // Health still stands at 10, above the maximum of 4. The requested 8 is clamped to 4, so the
    // reported loss is 10 - 4 = 6, not 2.
    target.AssignHP(8);
    EXPECT_EQ(log, (Log{"TakeDamage(6) hp=10", "OnHPChanged(4)"}));
    // The difference of extreme maxima saturates instead of overflowing.
    target.SetMaxHp(INT_MIN);
    target.SetMaxHp(INT_MAX);
    EXPECT_EQ(changes.back(), INT_MAX);
}

TEST_F(DamageableLightTest, CreationGathersEffectsButSkipsTheRegistryCreationStep) {
    int created = 0;
    // The event belongs to the class and outlives this test, while the handler refers to a local
    // counter. It has to be unsubscribed before that counter goes out of scope.
    const int id = DamageableLight::ObjectCreated.Subscribe([&](DamageableLight&) { ++created; });
    SceneObject& object = SceneObject::Create("Target");
    object.SetActive(false);
    // One effect is added before the damageable and one after it. Both must be found, so gathering
    // has to wait until the object wakes instead of happening when the damageable is added.
    auto& first = object.AddComponent<LoggingEffect>();
    first.Out = &log;
    first.Label = "First";
    auto& damageable = object.AddComponent<DamageableLight>();
    auto& second = object.AddComponent<LoggingEffect>();
    second.Out = &log;
    second.Label = "Second";
    damageable.SetMaxHp(5);
    std::vector<int> hpChanges;
    damageable.OnHPChanged.Subscribe([&](int hp) { hpChanges.push_back(hp); });
    object.SetActive(true);
    DamageableLight::ObjectCreated.Unsubscribe(id);

    EXPECT_EQ(first.Damageable(), &damageable);
    EXPECT_EQ(second.Damageable(), &damageable);
    // Waking reports the filled health exactly once, with the maximum set above.
    EXPECT_EQ(hpChanges, std::vector<int>{5});
    EXPECT_TRUE(damageable.IsAlive());
    EXPECT_EQ(created, 0);
    // Waking puts the object into Active but not into All, and ObjectCreated is not raised. Code
    // that relies on All will not see an object built this way.
    EXPECT_FALSE(DamageableLight::All().Contains(damageable));
    EXPECT_TRUE(DamageableLight::Active().Contains(damageable));

    damageable.TryDealDamage(1, Team::Enemy, {});
    EXPECT_EQ(log, (Log{"First(1)", "Second(1)"}));

    // Disabling the component takes it out of Active at once, before the object is destroyed.
    damageable.SetEnabled(false);
    EXPECT_FALSE(DamageableLight::Active().Contains(damageable));
    SceneObject::Destroy(object);
    // The frame lets the requested destruction run, after which the registry must hold no leftover
    // entry.
    Frames(1);
    EXPECT_EQ(DamageableLight::Active().Count(), 0);
}

TEST_F(DamageableLightTest, SidesAimAndTargets) {
    DamageableLight& target = Make(Team::Enemy, 10);
    std::vector<const TeamData*> changes;
    // Two entries are expected, Enemy and then Player. The last SetTeam follows the
    // unsubscription, so it changes the side without being recorded.
    const int id = target.SubscribeTeamChanged([&](const TeamData* data) { changes.push_back(data); });
    target.SetTeam(Team::Enemy);
    target.SetTeam(Team::Player);
    target.UnsubscribeTeamChanged(id);
    target.SetTeam(Team::Enemy);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], DamageUtils::GetTeamData(Team::Enemy));
    EXPECT_EQ(changes[1], DamageUtils::GetTeamData(Team::Player));
    EXPECT_EQ(target.TeamData(), DamageUtils::GetTeamData(Team::Enemy));

    const TeamData* player = DamageUtils::GetTeamData(Team::Player);
    EXPECT_TRUE(target.CanAttack(player));
    EXPECT_FALSE(target.CanAttack(DamageUtils::GetTeamData(Team::Enemy)));
    EXPECT_FALSE(target.CanAttack(nullptr));
    // The argument is the side the hit comes from: an Enemy target accepts hits from Player and
    // refuses its own side.
    EXPECT_TRUE(target.CanDealDamage(Team::Player));
    EXPECT_FALSE(target.CanDealDamage(Team::Enemy));
    target.SetTeam(Team::Neitral);
    // A neutral target cannot attack the player side, which fits the rule that the neutral side is
    // its own opposite.
    EXPECT_FALSE(target.CanAttack(player));
    target.SetTeam(Team::Enemy);
    target.Kill();
    // Only the alive state differs from the successful check above, so this shows that the dead
    // cannot attack.
    EXPECT_FALSE(target.CanAttack(player));

    // With no centre set, the target's own transform serves as one, so callers get a usable
    // reference either way.
    EXPECT_EQ(&target.CenterBody(), &target.GetTransform());
    SceneObject& center = SceneObject::Create("Center", &target.GetSceneObject());
    target.SetCenterBody(&center.GetTransform());
    EXPECT_EQ(&target.CenterBody(), &center.GetTransform());
    // Destroying the assigned centre must bring back the fallback instead of leaving a reference
    // to a transform that is gone. The frame lets the destruction take effect before the check.
    SceneObject::Destroy(center);
    Frames(1);
    EXPECT_EQ(&target.CenterBody(), &target.GetTransform());
}

} // namespace
