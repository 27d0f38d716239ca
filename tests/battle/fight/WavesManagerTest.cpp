// The waves manager over spawners that only write down what they were asked to make:
// the order and the times at which groups start (list or random order, a random wait
// after the start of the group before, overlapping groups, a wave without groups), the
// pause between waves, the count of the living and AllKilled once, and the faults of
// the level data that must not leave a fight waiting for ever.

#include "battle/fight/WavesManager.h"

#include "battle/spawners/Spawner.h"
#include "combat/actors/ActorHolder.h"
#include "combat/actors/ActorsConfig.h"
#include "engine/log/Log.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Data::WaveConfig;
using Corvane::Rampart::Core::Fighting::Spawner;
using Corvane::Rampart::Core::Fighting::UnitType;
using Corvane::Rampart::Core::Fighting::WavesManager;
using SpawnType = WaveConfig::SpawnType;

// Frames of a quarter second: every wait of the tests is a whole number of them.
constexpr float Step = 0.25f;

// Runs one WavesManager over three recording spawners and checks when, and in what order, units
// are asked for. Start() calls Init and StartSpawn and notes the time; as frames run the manager
// calls Spawn(), which appends to the one vector that the three spawners share, and TimesOf() and
// GroupOrder() read it back. Kill() sends deaths the other way, through Died(), and so moves
// LiveEnemies and AllKilled. Units do not die by themselves here, so the counts go down where a
// test asks for it.
struct Spawned {
    double Time;
    UnitType Kind;
    // The tests tell groups apart by their spawn types.
    SpawnType Type;
};

// Makes a bare actor per unit and writes it down; kills on request.
class RecordingSpawner final : public Spawner {
public:
    std::vector<Spawned>* Record = nullptr;

    ActorHolder* Spawn(const ActorConfig&, SpawnType spawnType) override {
        Engine::SceneObject& unit = Engine::SceneObject::Create("Unit", &GetSceneObject());
        auto& actor = unit.AddComponent<ActorHolder>();
        Record->push_back({Engine::Time::ScaledTime(), UnitType(), spawnType});
        _alive.emplace_back(actor);
        return &actor;
    }

    // The oldest living units die, each reporting once.
    void Kill(int count) {
        for (int i = 0; i < count && !_alive.empty(); ++i) {
            // Died() comes before the erase, since the erase drops the reference that the call
            // reads. Removing the unit keeps a later Kill() from reporting it again; a count above
            // the living just empties the list.
            Died(*_alive.front().Get());
            _alive.erase(_alive.begin());
        }
    }

    std::string TypeName() const override { return "RecordingSpawner"; }

private:
    std::vector<Engine::Ref<ActorHolder>> _alive;
};

class WavesManagerTest : public EngineFixture {
protected:
    WavesManagerTest() {
        Engine::SceneObject& root = Engine::SceneObject::Create("Waves");
        waves = &root.AddComponent<WavesManager>();
        // The order fixes the indices that Helicopters() and Marauders() use. Bosses and money
        // towers get no spawner, which the tests of missing kinds rely on.
        for (UnitType kind : {UnitType::Helicopter, UnitType::Marauder, UnitType::Skydiver}) {
            auto& spawner = Engine::SceneObject::Create("Spawner", &root).AddComponent<RecordingSpawner>();
            spawner._unitType = kind;
            spawner.Record = &spawned;
            spawners.push_back(&spawner);
            waves->_spawners.emplace_back(spawner);
        }
        waves->AllKilled.Subscribe([this] { ++allKilled; });
        waves->OnLiveEnemiesChanged.Subscribe([this] { ++liveChanges; });
        // A fixed seed, so the random waits come out the same on each run of a test.
        Engine::Random::InitState(7);
    }

    static WaveConfig::ActorGroup Group(const char* actor, int count, SpawnType type,
                                        Engine::Vector2 nextActor = {}) {
        // The actor's name decides the unit kind and with it the spawner. The count is passed on
        // as given, so a test can ask for 0 or -2 units.
        return {Rampart::Combat::Actors::ActorsConfig::Instance().FindEntry(actor), count, type, nextActor};
    }

    static WaveConfig Wave(std::vector<WaveConfig::ActorGroup> groups, float first = 0.0f,
                           Engine::Vector2 nextGroup = {}, bool random = false) {
        WaveConfig wave;
        wave.UnitGroups = std::move(groups);
        wave.DelayForSpawnFirstWave = first;
        wave.DelayForSpawnNextGroup = nextGroup;
        wave.IsRandomSequence = random;
        return wave;
    }

    void Start(std::vector<WaveConfig> list, float betweenWaves = 0.0f) {
        waves->Init(betweenWaves, std::move(list), nullptr, nullptr);
        // Taken right before StartSpawn(), so it is the zero that TimesOf() measures from. The
        // record is not cleared here, and a second Start() keeps the earlier entries.
        started = Engine::Time::ScaledTime();
        waves->StartSpawn();
    }

    // Seconds after the start at which units of `type` appeared.
    std::vector<double> TimesOf(SpawnType type) const {
        std::vector<double> times;
        for (const Spawned& unit : spawned) {
            if (unit.Type == type) {
                // Steps of 0.25 s add up without rounding in binary, so the tests can compare
                // these times with ==.
                times.push_back(unit.Time - started);
            }
        }
        return times;
    }

    // The spawn types in the order their groups' first units came.
    std::vector<SpawnType> GroupOrder() const {
        std::vector<SpawnType> order;
        for (const Spawned& unit : spawned) {
            // A type is added at its first unit and skipped afterwards, so two groups of the same
            // type would show as one; the test that uses this gives each group its own type.
            if (std::find(order.begin(), order.end(), unit.Type) == order.end()) {
                order.push_back(unit.Type);
            }
        }
        return order;
    }

    RecordingSpawner& Helicopters() { return *spawners[0]; }
    RecordingSpawner& Marauders() { return *spawners[1]; }

    WavesManager* waves = nullptr;
    std::vector<RecordingSpawner*> spawners;
    std::vector<Spawned> spawned;
    double started = 0.0;
    int allKilled = 0;
    int liveChanges = 0;
};

using Times = std::vector<double>;

TEST_F(WavesManagerTest, AGroupStartsTheWaitAfterThePreviousGroupStartedAndTheWaveWaitsForAll) {
    // The helicopters take 3 s to come; the raiders start 1 s after the helicopters did.
    Start({Wave({Group("Helicopter", 3, SpawnType::HelicopterLeft, {1.0f, 1.0f}),
                 Group("Marauder", 1, SpawnType::GroundLeft)},
                1.0f, {1.0f, 1.0f}),
           Wave({Group("Marauder", 1, SpawnType::GroundRight)}, 0.5f)},
          2.0f);
    Frames(40, Step);

    // The first wait of 1 s brings the helicopters at 1, 2 and 3 s. The raider group waits 1 s
    // from the start of that group, not from its last unit, and comes at 2 s.
    EXPECT_EQ(TimesOf(SpawnType::HelicopterLeft), (Times{1.0, 2.0, 3.0}));
    EXPECT_EQ(TimesOf(SpawnType::GroundLeft), (Times{2.0})) << "while the helicopters still come";
    // The first wave ends with the wait after the last helicopter (4 s; the wave sees
    // it on the next frame), then the pause (2 s), then the second wave's first wait.
    EXPECT_EQ(TimesOf(SpawnType::GroundRight), (Times{4.25 + 2.0 + 0.5}));
    EXPECT_EQ(waves->TotalEnemies(), 5);
    // Counted from 0, so 1 is the second wave.
    EXPECT_EQ(waves->CurrentWave(), 1);
}

TEST_F(WavesManagerTest, TheWaitBetweenTwoGroupsIsDrawnWithinItsRangeForEachGroup) {
    std::vector<WaveConfig::ActorGroup> groups;
    const std::vector<SpawnType> labels{SpawnType::AirLeft,    SpawnType::AirRight,  SpawnType::AirMiddle,
                                        SpawnType::AirMiddle2, SpawnType::AirMiddle3, SpawnType::AirLeft2};
    for (SpawnType label : labels) {
        groups.push_back(Group("Helicopter", 1, label));
    }
    Start({Wave(groups, 0.0f, {0.5f, 2.0f})});
    Frames(60, Step);

    ASSERT_EQ(GroupOrder(), labels) << "the list's order";
    std::vector<double> gaps;
    for (std::size_t i = 1; i < labels.size(); ++i) {
        gaps.push_back(TimesOf(labels[i])[0] - TimesOf(labels[i - 1])[0]);
    }
    for (double gap : gaps) {
        // A wait ends on the first frame at which it has passed.
        EXPECT_GE(gap, 0.5);
        EXPECT_LE(gap, 2.0 + Step);
    }
    EXPECT_NE(*std::min_element(gaps.begin(), gaps.end()), *std::max_element(gaps.begin(), gaps.end()))
        << "each wait is a draw of its own";
}

TEST_F(WavesManagerTest, WithNoWaitsTheGroupsStartOneFrameAfterAnother) {
    Start({Wave({Group("Helicopter", 1, SpawnType::AirLeft), Group("Marauder", 2, SpawnType::GroundLeft),
                 Group("Skydiver", 1, SpawnType::AirRight)})});
    Frames(6, Step);

    EXPECT_EQ(TimesOf(SpawnType::AirLeft), (Times{Step}));
    // A wait of zero still costs a frame. The raiders' second unit and the skydiver both come on
    // frame 3, as the next group does not wait for this one to finish.
    EXPECT_EQ(TimesOf(SpawnType::GroundLeft), (Times{2 * Step, 3 * Step}));
    EXPECT_EQ(TimesOf(SpawnType::AirRight), (Times{3 * Step}));
}

TEST_F(WavesManagerTest, InRandomOrderEveryGroupComesOnceAlsoTwoEqualOnes) {
    // Two groups equal in every field: picking or removing by value could confuse them, so the
    // test asks for four raiders, not two.
    const WaveConfig::ActorGroup twin = Group("Marauder", 2, SpawnType::GroundLeft);
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        spawned.clear();
        Engine::Random::InitState(seed);
        // Init is called directly, so started stays 0 and the tests below look at how many times
        // there are, not at their values. Each pass reuses the manager, hence the cleared record
        // and the new Init.
        waves->Init(0.0f, {Wave({twin, Group("Helicopter", 1, SpawnType::AirLeft), twin}, 0.0f, {}, true)},
                    nullptr, nullptr);
        waves->StartSpawn();
        Frames(12, Step);

        EXPECT_EQ(TimesOf(SpawnType::GroundLeft).size(), 4u) << "both raider groups, two each";
        EXPECT_EQ(TimesOf(SpawnType::AirLeft).size(), 1u);
        EXPECT_FALSE(waves->IsSpawning());
    }
}

TEST_F(WavesManagerTest, AWaveWithoutGroupsEndsAfterItsFirstWait) {
    Start({Wave({}, 1.0f), Wave({Group("Helicopter", 1, SpawnType::AirLeft)}, 0.5f)}, 1.0f);
    Frames(16, Step);

    // 1 s first wait, 1 s pause and 0.5 s first wait of the second wave make 2.5 s. A wave without
    // groups adds no frame of its own.
    EXPECT_EQ(TimesOf(SpawnType::AirLeft), (Times{2.5}));
}

TEST_F(WavesManagerTest, DeathsCountDownNeverBelowZeroAndAllKilledComesOnce) {
    Start({Wave({Group("Helicopter", 2, SpawnType::AirLeft), Group("Marauder", 1, SpawnType::GroundLeft)})});
    Frames(6, Step);
    ASSERT_EQ(spawned.size(), 3u);
    EXPECT_EQ(waves->LiveEnemies(), 3);

    Helicopters().Kill(2);
    EXPECT_EQ(waves->LiveEnemies(), 1);
    // Still 2 after an Init and three spawns, so neither of those raises the event: the count is
    // set for the whole fight at the start, not as units arrive.
    EXPECT_EQ(liveChanges, 2) << "one change per report";
    EXPECT_EQ(allKilled, 0);

    Marauders().Kill(1);
    EXPECT_EQ(waves->LiveEnemies(), 0);
    EXPECT_EQ(allKilled, 1);

    // Reports above the living, of nothing and below zero: the count stays at 0 and AllKilled does
    // not come again. TotalEnemies keeps 3, since deaths do not lower it.
    waves->KillEnemies(4);
    waves->KillEnemies(0);
    waves->KillEnemies(-3);
    EXPECT_EQ(waves->LiveEnemies(), 0) << "an over-report leaves none, never fewer";
    EXPECT_EQ(waves->TotalEnemies(), 3);
    Frames(4, Step);
    EXPECT_EQ(allKilled, 1) << "once per fight";
}

TEST_F(WavesManagerTest, UnitsOfAKindNoSpawnerMakesAndEmptyGroupsAreReportedAndCountAsDone) {
    Engine::LogCapture log;
    WaveConfig nameless = Wave({Group("Marauder", 1, SpawnType::GroundLeft)});
    nameless.UnitGroups[0].ActorConfig = nullptr;
    Start({Wave({Group("Boss", 1, SpawnType::BossLeft), Group("Helicopter", 0, SpawnType::AirLeft),
                 Group("Marauder", -2, SpawnType::GroundRight)}),
           nameless, Wave({Group("Helicopter", 1, SpawnType::AirRight)})});

    // Logged by Start() itself, before any frame, so the capture is made ahead of it.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "Level 'Test': Waves[0].UnitGroups[0].ActorConfig: 'Boss' is of the unit kind Boss, "
                             "which no spawner of the level makes; its 1 units are left out"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Waves[0].UnitGroups[1].Count: 0 units"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Waves[0].UnitGroups[2].Count: -2 units"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Waves[1].UnitGroups[0].ActorConfig: the group names no actor"));
    // The boss, the two groups without a positive count and the nameless one add nothing, -2
    // included. Units that cannot come must stay out of the count, or AllKilled could not be
    // reached.
    EXPECT_EQ(waves->TotalEnemies(), 1) << "only the helicopter can come";

    Frames(10, Step);
    ASSERT_EQ(TimesOf(SpawnType::AirRight).size(), 1u) << "the broken waves still end, so the last one comes";
    Helicopters().Kill(1);
    EXPECT_EQ(allKilled, 1) << "the fight can end";
}

class NothingToKillTest : public WavesManagerTest, public ::testing::WithParamInterface<int> {};

// Waves that hold no unit end a kill-everyone fight once their spawning is over, not
// within StartSpawn (the mode that starts them is still starting).
TEST_P(NothingToKillTest, AllKilledComesOnceAfterTheLastWaveHasHadItsTurn) {
    const bool withWaves = GetParam() == 1;
    std::vector<WaveConfig> list;
    if (withWaves) {
        // The last wave's group is taken 2.5 s in.
        list = {Wave({}, 1.0f), Wave({Group("Helicopter", 0, SpawnType::AirLeft)}, 1.0f)};
    }
    Start(list, 0.5f);
    EXPECT_EQ(allKilled, 0);
    if (withWaves) {
        // 2 s in, half a second before the last group's turn at 1 + 0.5 + 1 = 2.5 s; the four
        // frames after it reach 3 s.
        Frames(8, Step);
        EXPECT_EQ(allKilled, 0) << "not before the last wave";
        Frames(4, Step);
    } else {
        Frames(1, Step);
    }
    EXPECT_EQ(allKilled, 1) << (withWaves ? "once the last wave has spawned, before its pause"
                                          : "a level without waves: on the next frame");
    Frames(30, Step);
    EXPECT_EQ(allKilled, 1);
    EXPECT_FALSE(waves->IsSpawning());
}

INSTANTIATE_TEST_SUITE_P(Waves, NothingToKillTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // GoogleTest takes letters, digits and underscores in these names, so
                             // the parameter is turned into a plain word.
                             return std::string(info.param == 0 ? "NoWaves" : "WavesWithoutUnits");
                         });

TEST_F(WavesManagerTest, StartSpawnIsOncePerFightAndASecondInitStartsOver) {
    Start({Wave({Group("Helicopter", 1, SpawnType::AirLeft)}, 1.0f)});
    Engine::LogCapture log;
    waves->StartSpawn();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "StartSpawn is once per fight"));
    // 0.5 s in, before the helicopter's first wait of 1 s is over, so the second Init finds the
    // first wave still waiting.
    Frames(2, Step);

    Start({Wave({Group("Marauder", 2, SpawnType::GroundLeft)}, 0.0f)});
    // Read before any frame: 2, not 3, so the helicopter of the dropped fight is no longer
    // counted.
    EXPECT_EQ(waves->LiveEnemies(), 2);
    Frames(8, Step);
    EXPECT_TRUE(TimesOf(SpawnType::AirLeft).empty()) << "the first waves stopped";
    EXPECT_EQ(TimesOf(SpawnType::GroundLeft).size(), 2u);
    Marauders().Kill(1);
    // A second Init that subscribed to the spawners again would count this one death twice and
    // give 0.
    EXPECT_EQ(waves->LiveEnemies(), 1) << "each spawner is heard once";
}

TEST_F(WavesManagerTest, GetSpawnerGivesTheFirstOfItsKindAndNamesAMissingKind) {
    auto& second = Engine::SceneObject::Create("Second").AddComponent<RecordingSpawner>();
    second._unitType = UnitType::Helicopter;
    // Added behind the fixture's own helicopter spawner, so list order decides. No Init is needed
    // to look a spawner up.
    waves->_spawners.emplace_back(second);
    EXPECT_EQ(waves->GetSpawner(UnitType::Helicopter), &Helicopters());

    Engine::LogCapture log;
    EXPECT_EQ(waves->GetSpawner(UnitType::MoneyTower), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no spawner makes the unit kind MoneyTower"));
}

} // namespace
} // namespace RampartTests
