// The buff crates of a level's fight: the levels they drop on (every step included),
// their schedule, and what a shot and a landed crate give.

#include "battle/buffs/BuffSpawner.h"

#include "battle/buffs/BuffConfig.h"
#include "battle/buffs/BuffView.h"
#include "battle/buffs/TowerBuffManager.h"
#include "combat/damage/DamageableLight.h"
#include "combat/props/GroundChecker.h"
#include "engine/log/Log.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/TemplateRegistry.h"
#include "tests/battle/level/LevelTestSupport.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::Config::BuffsSettings;
using Rampart::Battle::Buffs::BuffSpawner;
using Rampart::Battle::Buffs::BuffView;
using Rampart::Battle::Buffs::TowerBuffManager;

// Covers the spawner at two depths. The drop rule is checked on a bare spawner with made-up
// settings, by asking it about each completed count and comparing the counts it accepts. The
// schedule and the fate of crates are checked in an opened level, with a simple crate template
// registered by the test and a single known buff, so that the outcome does not hang on the shipped
// settings. There, time advances only through the frames a test runs.
struct DropCase {
    int BeginDropLevel;
    int DropLevelStep;
    std::vector<int> DropsOn;
};

// GoogleTest finds this by the type of the parameter and uses it to describe a failing case.
void PrintTo(const DropCase& c, std::ostream* os) {
    *os << "from " << c.BeginDropLevel << " every " << c.DropLevelStep;
}

// The engine fixture is the test base, so the parameter comes through the separate interface.
class BuffDropLevelsTest : public EngineFixture, public ::testing::WithParamInterface<DropCase> {};

// Init passes the settings on first; CanSpawn then answers for a given number of completed levels.
TEST_P(BuffDropLevelsTest, CratesDropFromTheFirstDropLevelOnItsMultiples) {
    auto& spawner = Engine::SceneObject::Create("Crates").AddComponent<BuffSpawner>();
    auto& buffs = Engine::SceneObject::Create("Buffs").AddComponent<TowerBuffManager>();
    BuffsSettings settings;
    settings.BeginDropLevel = GetParam().BeginDropLevel;
    settings.DropLevelStep = GetParam().DropLevelStep;
    spawner.Init(buffs, settings);

    std::vector<int> dropsOn;
    // Goes up to and including 12, so a multiple at the very end of the range counts.
    for (int completed = 0; completed <= 12; ++completed) {
        if (spawner.CanSpawn(completed)) {
            dropsOn.push_back(completed);
        }
    }
    EXPECT_EQ(dropsOn, GetParam().DropsOn);
    EXPECT_FALSE(spawner.CanSpawn()) << "without a game context there is no completed count";
}

// Multiples are counted from zero, not from the first drop level: from 5 with step 2 gives 6, 8,
// 10, 12 and not 5, 7, 9, 11. A step of -3 acts like 3. A step of 0 gives no levels at all, even
// when dropping begins at 0.
INSTANTIATE_TEST_SUITE_P(Steps, BuffDropLevelsTest,
                         ::testing::Values(DropCase{3, 3, {3, 6, 9, 12}}, DropCase{0, 4, {0, 4, 8, 12}},
                                           DropCase{5, 2, {6, 8, 10, 12}}, DropCase{3, -3, {3, 6, 9, 12}},
                                           DropCase{3, 0, {}}, DropCase{0, 0, {}}));

class BuffDropStepTest : public EngineFixture {};

// A zero step has no multiples to match, so it has to be caught apart. Init warns by the name of
// the setting, and CanSpawn then refuses every count tried.
TEST_F(BuffDropStepTest, AStepOf0DropsNoCrateOnAnyLevelAndSaysSo) {
    auto& spawner = Engine::SceneObject::Create("Crates").AddComponent<BuffSpawner>();
    auto& buffs = Engine::SceneObject::Create("Buffs").AddComponent<TowerBuffManager>();
    BuffsSettings settings;
    settings.DropLevelStep = 0;
    // Has to exist before Init, which is where the warning is logged.
    Engine::LogCapture log;

    spawner.Init(buffs, settings);

    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "DropLevelStep"));
    EXPECT_FALSE(spawner.CanSpawn(0));
    EXPECT_FALSE(spawner.CanSpawn(3));
}

constexpr const char* CrateTemplate = "Test.BuffCrate";

// A level of the game opened after three completed levels, whose spawner drops crates
// made from a template of the test's own.
class BuffCratesTest : public LevelFixture {
protected:
    // Registers the template, opens the level, and then replaces the spawner's template and
    // settings with those of the test.
    BuffCratesTest() {
        runtime.Templates().Register(CrateTemplate, []() -> Engine::SceneObject& {
            Engine::SceneObject& crate = Engine::SceneObject::Create("Crate");
            auto& view = crate.AddComponent<BuffView>();
            auto& hittable = crate.AddComponent<Rampart::Combat::Damage::DamageableLight>();
            // The maximum comes before the reset, so the reset has the 10 to work from.
            hittable.SetMaxHp(10);
            hittable.ResetHP();
            // The view's references are wired by hand, because this crate is built in code.
            view._damageable = hittable;
            view._groundChecker = crate.AddComponent<Rampart::Combat::Props::GroundChecker>();
            return crate;
        });
        SetFightData(FightMode::KillEveryone);
        StartGame(3);
        level = &Open();
        buffs = level->TowerBuffManager();
        spawner = level->GetSceneObject().GetComponentInChildren<BuffSpawner>();
        spawner->_buffBlueprint = Engine::Template{CrateTemplate};
        BuffsSettings settings;
        // These are waits, one after the other, not moments on a clock: crates are due at 10 and
        // at 10 + 20 = 30 seconds.
        settings.TimesForSpawnBooster = {10, 20};
        // A single entry makes the buff of every crate known in advance.
        settings.DroppingBuffs = {"Buffs/SpeedUp1"};
        spawner->Init(*buffs, settings);
    }

    std::vector<BuffView*> Crates() const {
        std::vector<BuffView*> crates;
        level->GetSceneObject().GetComponentsInChildren(crates, true);
        return crates;
    }

    Level* level = nullptr;
    TowerBuffManager* buffs = nullptr;
    BuffSpawner* spawner = nullptr;
};

// With frames of a quarter second, 39 give 9.75 seconds and the 40th reaches 10. Another 79 give
// 29.75, and the next reaches 30. A quarter is exact in binary, so the sums carry no rounding
// error that could shift a crate by a frame.
TEST_F(BuffCratesTest, CratesFallOnTheirScheduleAndNoMoreAfterIt) {
    ASSERT_TRUE(spawner->CanSpawn());
    spawner->StartSpawn();

    Frames(39, 0.25f);
    EXPECT_TRUE(Crates().empty()) << "9.75 seconds";
    Frames(1, 0.25f);
    EXPECT_EQ(Crates().size(), 1u);
    Frames(79, 0.25f);
    EXPECT_EQ(Crates().size(), 1u) << "the second waits 20 seconds after the first";
    Frames(1, 0.25f);
    EXPECT_EQ(Crates().size(), 2u);
    // Fifty more seconds show that the schedule ends after its last entry instead of starting
    // over.
    Frames(200, 0.25f);
    EXPECT_EQ(spawner->SpawnedBuffCount(), 2);
    EXPECT_FALSE(spawner->IsSpawning());
}

// The first crate falls at 10 seconds. After the stop, 25 seconds pass, longer than the second
// wait of 20, and nothing falls. Starting again waits the full 20 seconds and drops the second
// crate, without repeating the first entry.
TEST_F(BuffCratesTest, AStoppedScheduleGoesOnWithTheNextTime) {
    spawner->StartSpawn();
    Frames(40, 0.25f);
    spawner->StopSpawn();
    Frames(100, 0.25f);
    EXPECT_EQ(spawner->SpawnedBuffCount(), 1);

    spawner->StartSpawn();
    Frames(79, 0.25f);
    EXPECT_EQ(spawner->SpawnedBuffCount(), 1);
    Frames(1, 0.25f);
    EXPECT_EQ(spawner->SpawnedBuffCount(), 2);
}

TEST_F(BuffCratesTest, AShotCrateGivesItsBuffAndALandedOneNothing) {
    spawner->SpawnBuff();
    spawner->SpawnBuff();
    // Both crates are fetched once, while both exist, so that each can be sent to its own end.
    std::vector<BuffView*> crates = Crates();
    ASSERT_EQ(crates.size(), 2u);

    // Puts the crate below ground level instead of waiting for the fall.
    crates[0]->GetTransform().SetPosition({0.0f, -1.0f, 0.0f});
    Frames(2);
    EXPECT_TRUE(buffs->ActiveBuffs().empty()) << "a landed crate is lost";

    crates[1]->_damageable->Kill();
    EXPECT_TRUE(buffs->ActiveBuffs().empty()) << "the buff comes with its icon, which flies first";
    // Six seconds, enough for the icon to finish its flight and hand over the buff.
    Frames(60, 0.1f);
    ASSERT_EQ(buffs->ActiveBuffs().size(), 1u);
    EXPECT_EQ(buffs->ActiveBuffs().front().Config()->Name, "SpeedUp1");
    Frames(1);
    EXPECT_TRUE(Crates().empty());
}

// A crate can outlive the spawner that made it and the manager that would receive its buff. Being
// shot then must not reach for either of them, and the crate must still remove itself.
TEST_F(BuffCratesTest, ACrateShotAfterItsSpawnerAndBuffsAreGoneGivesNothing) {
    Engine::SceneObject& elsewhere = Engine::SceneObject::Create("Elsewhere");
    // Crates are put under an object outside the level, so destroying the spawner's object does
    // not take the crate with it.
    spawner->_container = Engine::Ref<Engine::Transform>(elsewhere.GetTransform());
    spawner->SpawnBuff();
    std::vector<BuffView*> crates;
    elsewhere.GetComponentsInChildren(crates, true);
    ASSERT_EQ(crates.size(), 1u);
    // A Ref can be asked whether its object still lives, which a plain pointer cannot once the
    // object is destroyed.
    Engine::Ref<BuffView> crate(*crates.front());
    Engine::Ref<TowerBuffManager> gone(*buffs);
    Engine::Object::Destroy(spawner->GetSceneObject());
    Engine::Object::Destroy(buffs->GetSceneObject());
    Frames(1);
    // Makes sure the manager is really gone; otherwise the shot below would prove nothing.
    ASSERT_FALSE(gone.IsAlive());

    crate->_damageable->Kill();
    Frames(1);
    EXPECT_FALSE(crate.IsAlive());
}

} // namespace
} // namespace RampartTests
