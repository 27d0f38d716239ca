// The older damageable: the hit and heal rules by side and immortality, the death
// announced once per life, the per-side registry and its look-ups, and the kill
// statistic.

#include "combat/damage/Damageable.h"

#include "combat/damage/DamagablesEffect.h"
#include "combat/damage/IVariableTracker.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::SceneObject;
using Rampart::Combat::Damage::DamagablesEffect;
using Rampart::Combat::Damage::Damageable;
using Rampart::Combat::Damage::DamageParameters;
using Rampart::Combat::Damage::IVariableTracker;
using Rampart::Combat::Damage::Team;

using Log = std::vector<std::string>;

// Out is used without a null check, so it has to be set before the first hit; Make does so as soon
// as the effect is added.
class LoggingEffect : public DamagablesEffect {
public:
    Log* Out = nullptr;
    void TakeDamage(int count, Team, DamageParameters) override {
        Out->push_back("Effect(" + std::to_string(count) + ")");
    }
};

// Writes the statistic calls into the same log as the events, which lets a test check where the
// kill count falls among them. It keeps a reference, so the log must outlive the tracker's last
// use.
class LoggingTracker : public IVariableTracker {
public:
    explicit LoggingTracker(Log& out) : _out(out) {}
    void BindKey(std::string_view key) override { _out.push_back("Bind(" + std::string(key) + ")"); }
    void AddValue(std::string_view key, int count) override {
        _out.push_back("Add(" + std::string(key) + "," + std::to_string(count) + ")");
    }

private:
    Log& _out;
};

class DamageableTest : public RampartTests::EngineFixture {
protected:
    // The tracker is set for the whole class, not for one target. The constructor body runs after
    // the members are built, so the log it refers to already exists.
    DamageableTest() { Damageable::UseVariableTracker(std::make_shared<LoggingTracker>(log)); }
    ~DamageableTest() override {
        // The destructor body runs before the members are destroyed. The global handler and the
        // tracker are therefore detached while the log they write to is still there, and nothing
        // reaches into the next test.
        StopListeningGlobally();
        Damageable::UseVariableTracker(nullptr);
    }

    // Built inactive so the damageable wakes with its fields set, as a builder does it.
    Damageable& Make(Team team, int maxHp = 10, const std::string& name = "Target") {
        // The side and maximum are set while the object is inactive, so on waking it fills its
        // health from that maximum and joins the registry under that side. Each waking also binds
        // the statistic, which leaves a Bind entry in the log.
        SceneObject& object = SceneObject::Create(name);
        object.SetActive(false);
        object.AddComponent<LoggingEffect>().Out = &log;
        auto& damageable = object.AddComponent<Damageable>();
        damageable.SetCurrentTeam(team);
        damageable.SetMAXHp(maxHp);
        object.SetActive(true);
        return damageable;
    }

    // Every event into the log, with health and the alive flag as the handler reads them.
    void Listen(Damageable& target) {
        target.TakeDamage.Subscribe([this, &target](int lost) {
            log.push_back("TakeDamage(" + std::to_string(lost) + ") hp=" + std::to_string(target.HP()));
        });
        // This event is shared by all damageables, so the handler hears hits on other targets too.
        // Only one id is kept: calling Listen again without StopListeningGlobally in between would
        // lose the first one and leave its handler attached.
        globalHit = Damageable::OnTakeDamageGlobal.Subscribe([this, &target](Damageable& hit) {
            log.push_back(&hit == &target ? "Global(self)" : "Global(other)");
        });
        target.Events.OnTakeDamage.AddListener([this] { log.push_back("EditorTakeDamage"); });
        target.OnHPChange.Subscribe(
            [this](int hp) { log.push_back("OnHPChange(" + std::to_string(hp) + ")"); });
        target.OnHeal.Subscribe(
            [this](int amount) { log.push_back("OnHeal(" + std::to_string(amount) + ")"); });
        target.OnDeath.Subscribe([this, &target] { log.push_back(Alive("OnDeath", target)); });
        target.Events.OnDead.AddListener([this, &target] { log.push_back(Alive("OnDead", target)); });
        target.OnDeathDamagable.Subscribe([this, &target](Damageable& dead) {
            log.push_back(&dead == &target ? Alive("OnDeathDamagable(self)", target)
                                           : "OnDeathDamagable(other)");
        });
    }

    // Adds the alive flag as it stands while the handler runs, which shows whether the target
    // counts as dead before or after its death events.
    static std::string Alive(const std::string& what, const Damageable& target) {
        return what + (target.IsAlive() ? " alive=1" : " alive=0");
    }

    static std::vector<std::string> NamesOf(const Damageable::List& list) {
        std::vector<std::string> names;
        for (const auto& entry : list) {
            // An entry can refer to an object that no longer exists. It is named "<gone>", so a
            // stale entry shows up as a failed comparison instead of a crash.
            names.push_back(entry ? entry->GetSceneObject().Name() : "<gone>");
        }
        return names;
    }

    void StopListeningGlobally() {
        // Also runs from the destructor in tests that never listened, and again after the table
        // has already cleaned up; the id is then 0.
        Damageable::OnTakeDamageGlobal.Unsubscribe(globalHit);
        globalHit = 0;
    }

    Log log;
    int globalHit = 0;
};

using Names = std::vector<std::string>;

// One row of the hit and heal table. There is no result to compare, so a refused action is
// recognised by an empty log and unchanged health.
struct HitCase {
    const char* Name;
    Team Side;
    bool Immortal;
    // Run before listening: brings the object into the case's state.
    std::function<void(Damageable&)> Prepare;
    std::function<void(Damageable&)> Act;
    Log Expected;
    int HpAfter;
    bool AliveAfter;
};

TEST_F(DamageableTest, HitsAndHealsFollowTheSideAndImmortalityRules) {
    const auto none = [](Damageable&) {
    };
    // Builds the action for a row. The value and side are captured by copy because the returned
    // lambda runs long after this call has ended.
    const auto hit = [](int value, Team from) {
        return [value, from](Damageable& t) {
            t.DealDamage(value, from, {});
        };
    };
    const auto heal = [](int value, Team from) {
        return [value, from](Damageable& t) {
            t.Heal(value, from);
        };
    };
    // The full order of a lethal hit of 5 on 2 health. The effect gets 5 but only 2 are lost, and
    // the kill is counted before the death is announced. All three death events still read
    // alive=1: here the flag falls after the handlers, whereas DamageableLight clears it before
    // OnDeath.
    const Log lethal = {"Effect(5)",        "TakeDamage(2) hp=2", "Global(self)",
                        "EditorTakeDamage", "OnHPChange(0)",      "Add(Enemy Kills,1)",
                        "OnDeath alive=1",  "OnDead alive=1",     "OnDeathDamagable(self) alive=1"};
    // A side cannot hurt itself, except the neutral one. An immortal target refuses the hit
    // outright, so not even its effects run. Heals are accepted from the own side only, and OnHeal
    // reports the requested amount with negatives raised to 0: INT_MAX is reported in full
    // although health stops at 10.
    const HitCase cases[] = {
        {"hit from the other side",
         Team::Player,
         false,
         none,
         hit(3, Team::Enemy),
         {"Effect(3)", "TakeDamage(3) hp=10", "Global(self)", "EditorTakeDamage", "OnHPChange(7)"},
         7,
         true},
        {"own side is ignored", Team::Enemy, false, none, hit(3, Team::Enemy), {}, 10, true},
        {"neutral hits its own side",
         Team::Neitral,
         false,
         none,
         hit(3, Team::Neitral),
         {"Effect(3)", "TakeDamage(3) hp=10", "Global(self)", "EditorTakeDamage", "OnHPChange(7)"},
         7,
         true},
        {"immortal: nothing at all", Team::Enemy, true, none, hit(4, Team::Player), {}, 10, true},
        {"immortal: not even from the neutral side",
         Team::Enemy,
         true,
         none,
         hit(4, Team::Neitral),
         {},
         10,
         true},
        {"lethal hit on an enemy counts one kill", Team::Enemy, false, [](Damageable& t) { t.SetHP(2); },
         hit(5, Team::Player), lethal, 0, false},
        {"lethal hit on a player counts no kill",
         Team::Player,
         false,
         [](Damageable& t) { t.SetHP(2); },
         hit(5, Team::Enemy),
         {"Effect(5)", "TakeDamage(2) hp=2", "Global(self)", "EditorTakeDamage", "OnHPChange(0)",
          "OnDeath alive=1", "OnDead alive=1", "OnDeathDamagable(self) alive=1"},
         0,
         false},
        {"second hit on the dead announces nothing",
         Team::Enemy,
         false,
         [](Damageable& t) { t.DealDamage(10, Team::Player, {}); },
         hit(5, Team::Player),
         {"Effect(5)", "OnHPChange(0)"},
         0,
         false},
        {"negative damage does not heal",
         Team::Player,
         false,
         [](Damageable& t) { t.SetHP(4); },
         hit(-5, Team::Enemy),
         {"Effect(0)"},
         4,
         true},
        {"INT_MIN damage does not wrap",
         Team::Player,
         false,
         [](Damageable& t) { t.SetHP(4); },
         hit(INT_MIN, Team::Enemy),
         {"Effect(0)"},
         4,
         true},
        {"heal from the own side",
         Team::Player,
         false,
         [](Damageable& t) { t.SetHP(4); },
         heal(3, Team::Player),
         {"OnHeal(3)", "OnHPChange(7)"},
         7,
         true},
        {"heal from another side is ignored",
         Team::Player,
         false,
         [](Damageable& t) { t.SetHP(4); },
         heal(3, Team::Enemy),
         {},
         4,
         true},
        {"heal stops at the maximum",
         Team::Player,
         false,
         [](Damageable& t) { t.SetHP(4); },
         heal(INT_MAX, Team::Player),
         {"OnHeal(2147483647)", "OnHPChange(10)"},
         10,
         true},
        {"negative heal changes nothing",
         Team::Player,
         false,
         [](Damageable& t) { t.SetHP(4); },
         heal(-3, Team::Player),
         {"OnHeal(0)"},
         4,
         true},
        {"heal on the immortal refills",
         Team::Player,
         false,
         [](Damageable& t) {
             // An ordinary heal of 1 would give 5. On an immortal target any gap is closed, so
             // health goes straight to 10 while OnHeal still reports 1.
             t.SetHP(4);
             t.SetIsImmortal(true);
         },
         heal(1, Team::Player),
         {"OnHeal(1)", "OnHPChange(10)"},
         10,
         true},
    };
    for (const HitCase& test : cases) {
        Damageable& target = Make(test.Side);
        test.Prepare(target);
        // Set after Prepare so that a hit made there is not refused. The "or" keeps an immortality
        // that Prepare switched on itself, as the refill row does with its Immortal column at
        // false.
        target.SetIsImmortal(test.Immortal || target.IsImmortal());
        // Drops the Bind entry from Make and whatever Prepare caused, leaving only what Act
        // produces.
        log.clear();
        Listen(target);
        test.Act(target);
        EXPECT_EQ(log, test.Expected) << test.Name;
        EXPECT_EQ(target.HP(), test.HpAfter) << test.Name;
        EXPECT_EQ(target.IsAlive(), test.AliveAfter) << test.Name;
        // Without this the handler would stay attached to the shared event, and hits in later rows
        // would add "Global(other)" to their logs.
        StopListeningGlobally();
        // Removes the target before the next row, so the rows do not pile up in the scene.
        Engine::Object::Destroy(target.GetSceneObject());
    }
}

TEST_F(DamageableTest, ADeathHandlerThatHitsAgainDoesNotAnnounceTheDeathTwice) {
    Damageable& target = Make(Team::Enemy);
    int deaths = 0;
    target.OnDeath.Subscribe([&] {
        ++deaths;
        // While the death events run the target still reads as alive, so the alive flag alone
        // cannot stop this hit or the ForceKill below from starting a second announcement.
        target.DealDamage(5, Team::Player, {});
        target.ForceKill();
    });
    target.OnDeathDamagable.Subscribe([&](Damageable&) { ++deaths; });
    log.clear();
    target.ForceKill();
    // Both events add to the same counter, so 2 means one call of each; a repeated announcement
    // would push it higher.
    EXPECT_EQ(deaths, 2) << "one OnDeath and one OnDeathDamagable";
    // The statistic is held to the same rule: the nested hits must not count the kill twice.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Add(Enemy Kills,1)"), 1);
    EXPECT_FALSE(target.IsAlive());
}

TEST_F(DamageableTest, ARevivalInsideTheDeathEventsStartsANewLifeThatDiesOnceMore) {
    Damageable& target = Make(Team::Player);
    int deaths = 0;
    target.OnDeath.Subscribe([&] {
        // Only the first death is undone, so the second ForceKill can show that the new life ends
        // for good.
        if (++deaths == 1) {
            target.ResetHP();
        }
    });
    target.ForceKill();
    // The alive flag normally falls after the death events. It must not fall once a handler has
    // revived the target, or the object would be dead with 10 health.
    EXPECT_TRUE(target.IsAlive()) << "the revival stands";
    EXPECT_EQ(target.HP(), 10);
    target.ForceKill();
    EXPECT_EQ(deaths, 2);
    EXPECT_FALSE(target.IsAlive());
}

TEST_F(DamageableTest, AHealthChangeMadeByADamageHandlerIsNotOverwritten) {
    Damageable& target = Make(Team::Player);
    bool refilled = false;
    // Health still reads 10 while this runs, so ResetHP writes the same value that was there
    // before. The outer change therefore cannot detect the refill by comparing values. The guard
    // limits the refill to the first call.
    target.TakeDamage.Subscribe([&](int) {
        if (!refilled) {
            refilled = true;
            target.ResetHP();
        }
    });
    target.SetHP(4);
    // ResetHP stores directly; the outer request to store 4 must not undo it.
    EXPECT_EQ(target.HP(), 10);
}

TEST_F(DamageableTest, ForceKillKillsTheImmortalAndRestoresTheFlagEvenWhenAHandlerThrows) {
    Damageable& target = Make(Team::Player);
    target.SetImmortal(true);
    // TryKill respects immortality and reports the failure, whereas ForceKill further down gets
    // through it.
    EXPECT_FALSE(target.TryKill()) << "immortal: TryKill reports it could not";
    EXPECT_TRUE(target.IsAlive());

    target.OnDeath.Subscribe([] { throw std::runtime_error("handler"); });
    // The exception must reach the caller, not be swallowed by the event or by ForceKill.
    EXPECT_THROW(target.ForceKill(), std::runtime_error);
    // Health is already stored as 0 when OnDeath runs, so a throwing handler cannot leave the
    // target with health.
    EXPECT_EQ(target.HP(), 0);
    EXPECT_TRUE(target.IsImmortal()) << "the flag comes back also on the way out of a throw";
}

TEST_F(DamageableTest, AHugeHitEndsAtZeroWithoutOverflow) {
    Damageable& target = Make(Team::Enemy);
    // Also shows that a neutral attacker can hurt an enemy that is not immortal. Of the INT_MAX
    // damage only the 10 points present can be lost.
    target.DealDamage(INT_MAX, Team::Neitral, {});
    EXPECT_EQ(target.HP(), 0);
    EXPECT_FALSE(target.IsAlive());
}

TEST_F(DamageableTest, MaximumChangesReportTheDifferenceWithoutTouchingHealth) {
    Damageable& target = Make(Team::Player);
    std::vector<int> changes;
    target.MaxHPChanged.Subscribe([&](int change) { changes.push_back(change); });
    target.SetMAXHp(15);
    target.SetMAXHp(4);
    target.SetMAXHp(INT_MIN);
    target.SetMAXHp(INT_MAX);
    // From 4 to INT_MIN the true difference is -2147483652, and from INT_MIN to INT_MAX it is
    // 4294967295. Neither fits, so each stops at the nearest int limit.
    EXPECT_EQ(changes, (std::vector<int>{5, -11, INT_MIN, INT_MAX})) << "differences are clamped to int";
    // Health stays at 10 even though the maximum dropped to 4 and below on the way.
    EXPECT_EQ(target.HP(), 10);
}

TEST_F(DamageableTest, TheRegistryListsEnabledObjectsBySideAndAnnouncesThem) {
    Log heard;
    // Both events are shared by the class and the handlers refer to a local log, so they are
    // unsubscribed at the end of the test.
    const int created = Damageable::OnCreate.Subscribe(
        [&](Damageable& d) { heard.push_back("create " + d.GetSceneObject().Name()); });
    const int destroyed = Damageable::OnDestroyGlobal.Subscribe(
        [&](Damageable& d) { heard.push_back("destroy " + d.GetSceneObject().Name()); });
    log.clear();
    Damageable& hero = Make(Team::Player, 10, "Hero");
    Damageable& orc = Make(Team::Enemy, 10, "Orc");
    Make(Team::Neitral, 10, "Crate");
    EXPECT_EQ(NamesOf(Damageable::GetAll(Team::Player)), (Names{"Hero"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "Bind(Enemy Kills)"), 3)
        << "each enable binds the statistic";

    // A change of side moves an enabled object between the lists at once, to the end of the new
    // one. It is not announced: the heard log has no entry for it.
    orc.SetCurrentTeam(Team::Player);
    EXPECT_EQ(NamesOf(Damageable::GetAll(Team::Player)), (Names{"Hero", "Orc"}));
    EXPECT_TRUE(Damageable::GetAll(Team::Enemy).empty());

    hero.GetSceneObject().SetActive(false);
    EXPECT_EQ(NamesOf(Damageable::GetAll(Team::Player)), (Names{"Orc"}));
    // A disabled object that changes side joins the new side once, when enabled.
    hero.SetCurrentTeam(Team::Enemy);
    EXPECT_TRUE(Damageable::GetAll(Team::Enemy).empty());
    hero.GetSceneObject().SetActive(true);
    // Switching off and on once more checks that each disabling removes the entry; a leftover
    // would list Hero twice.
    hero.GetSceneObject().SetActive(false);
    hero.GetSceneObject().SetActive(true);
    EXPECT_EQ(NamesOf(Damageable::GetAll(Team::Enemy)), (Names{"Hero"}));
    // Create and destroy follow enabling and disabling, not the object's real lifetime: Hero is
    // never destroyed here, yet it is announced as destroyed twice and created three times.
    EXPECT_EQ(heard, (Log{"create Hero", "create Orc", "create Crate", "destroy Hero", "create Hero",
                          "destroy Hero", "create Hero"}));
    Damageable::OnCreate.Unsubscribe(created);
    Damageable::OnDestroyGlobal.Unsubscribe(destroyed);
}

TEST_F(DamageableTest, EnemiesOfASideComeFromTheOtherSidesList) {
    // Must run before the first Make, since it checks the look-up while the registry is still
    // empty. A failure here would also reveal entries left behind by an earlier test.
    ASSERT_TRUE(Damageable::GetAllEnemysOfTeam(Team::Neitral).empty()) << "no side has a list yet";
    Make(Team::Player, 10, "Hero");
    Make(Team::Enemy, 10, "Orc");
    Make(Team::Enemy, 10, "Troll");
    Make(Team::Neitral, 10, "Crate");
    // The neutral side has both others as enemies, players listed first, but not its own Crate.
    // Neither Player nor Enemy gets the Crate, although a neutral attacker may hurt them.
    const struct {
        Team Side;
        Names Expected;
    } cases[] = {
        {Team::Player, {"Orc", "Troll"}},
        {Team::Enemy, {"Hero"}},
        {Team::Neitral, {"Hero", "Orc", "Troll"}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(NamesOf(Damageable::GetAllEnemysOfTeam(test.Side)), test.Expected)
            << static_cast<int>(test.Side);
    }
    // The value 7 matches no side used here. The enemy look-up throws for it, while the plain
    // look-up treats it as a side without objects and returns an empty list.
    EXPECT_THROW(Damageable::GetAllEnemysOfTeam(static_cast<Team>(7)), std::out_of_range);
    EXPECT_TRUE(Damageable::GetAll(static_cast<Team>(7)).empty());
}

TEST_F(DamageableTest, EnemiesCanBeHitWhileTheirListIsWalked) {
    // Each target has 1 health, so a single hit kills it and triggers its removal.
    for (const char* name : {"Orc", "Troll", "Goblin"}) {
        Damageable& enemy = Make(Team::Enemy, 1, name);
        // Dying takes the object out of the registry, as the older enemies do.
        enemy.OnDeath.Subscribe([&enemy] { enemy.GetSceneObject().SetActive(false); });
    }
    // Every death changes the registry during the walk. If the loop ran over the live list,
    // removing Orc would move Troll into its place and the next step would skip it. The final
    // check for an empty list would catch that.
    for (const auto& entry : Damageable::GetAllEnemysOfTeam(Team::Player)) {
        if (Damageable* enemy = entry.Get()) {
            enemy->DealDamage(1, Team::Player, {});
        }
    }
    EXPECT_TRUE(Damageable::GetAll(Team::Enemy).empty()) << "every one was hit";
}

TEST_F(DamageableTest, WithoutATrackerKillsAreNotCounted) {
    // Replaces the tracker set by the fixture before the target wakes, so both binding the
    // statistic and counting the kill have to cope with none.
    Damageable::UseVariableTracker(nullptr);
    Damageable& orc = Make(Team::Enemy);
    log.clear();
    orc.ForceKill();
    // rfind with position 0 matches only at the start of the entry, so this looks for any Add call
    // whatever its key and count.
    EXPECT_TRUE(
        std::none_of(log.begin(), log.end(), [](const std::string& e) { return e.rfind("Add", 0) == 0; }));
    EXPECT_FALSE(orc.IsAlive());
}

} // namespace
