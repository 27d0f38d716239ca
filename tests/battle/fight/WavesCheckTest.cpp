// The check of a level's waves against its spawners: a table of faults, each reported
// at its place in the fight settings, and the waits a bad delay range takes instead.

#include "battle/fight/WavesCheck.h"

#include "combat/actors/ActorsConfig.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Data::WaveConfig;
using Corvane::Rampart::Core::Fighting::CheckWaves;
using Corvane::Rampart::Core::Fighting::SoundDelay;
using Corvane::Rampart::Core::Fighting::UnitType;

// Checks CheckWaves and SoundDelay with plain values, without a scene or a fight manager. Each
// fault case starts from two sound waves, breaks one field of the second and expects one report
// that begins with the path of that field. SoundDelay is fed ranges directly, good and bad, and
// must give back either the same range or zeros.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

// A sound wave of one helicopter group, which a case then breaks.
WaveConfig SoundWave() {
    WaveConfig wave;
    wave.DelayForSpawnFirstWave = 1.0f;
    wave.DelayForSpawnNextGroup = {1.0f, 2.0f};
    // Two helicopters with a valid range, so each field a case may break starts out good.
    wave.UnitGroups.push_back({Rampart::Combat::Actors::ActorsConfig::Instance().FindEntry("Helicopter"), 2,
                               WaveConfig::SpawnType::HelicopterLeft, {0.5f, 1.0f}});
    return wave;
}

// Break is a plain function pointer, so the lambdas in the table cannot capture anything. Place is
// the beginning of the expected message, not all of it.
struct FaultCase {
    const char* Name;
    void (*Break)(WaveConfig&);
    const char* Place;
};

class WavesCheckFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(WavesCheckFaultTest, OneFaultIsReportedAtItsPlace) {
    // The kinds that have a spawner. Boss is left out, which is what makes the first case a fault.
    const std::vector<UnitType> kinds{UnitType::Marauder, UnitType::Helicopter};
    std::vector<WaveConfig> waves{SoundWave(), SoundWave()};
    // Without this a fault in the sound wave itself could pass for the one under test.
    ASSERT_TRUE(CheckWaves(waves, kinds).empty());

    // The second wave is broken and not the first, so the report has to carry the real index:
    // Waves[1], never a fixed 0.
    GetParam().Break(waves[1]);
    const std::vector<std::string> faults = CheckWaves(waves, kinds);

    ASSERT_EQ(faults.size(), 1u);
    // rfind from position 0 can match only at the very start, so this is a test for a prefix.
    EXPECT_EQ(faults[0].rfind(GetParam().Place, 0), 0u) << faults[0];
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WavesCheckFaultTest,
    ::testing::Values(
        FaultCase{"NoSpawnerOfTheKind",
                  [](WaveConfig& w) {
                      w.UnitGroups[0].ActorConfig = Rampart::Combat::Actors::ActorsConfig::Instance().FindEntry("Boss");
                  },
                  "Waves[1].UnitGroups[0].ActorConfig: 'Boss' is of the unit kind Boss"},
        FaultCase{"NoActor", [](WaveConfig& w) { w.UnitGroups[0].ActorConfig = nullptr; },
                  "Waves[1].UnitGroups[0].ActorConfig: the group names no actor"},
        FaultCase{"NoUnits", [](WaveConfig& w) { w.UnitGroups[0].Count = 0; }, "Waves[1].UnitGroups[0].Count"},
        FaultCase{"NegativeFirstWait", [](WaveConfig& w) { w.DelayForSpawnFirstWave = -1.0f; },
                  "Waves[1].DelayForSpawnFirstWave"},
        FaultCase{"EndlessFirstWait", [](WaveConfig& w) { w.DelayForSpawnFirstWave = Infinity; },
                  "Waves[1].DelayForSpawnFirstWave"},
        FaultCase{"ReversedGroupRange", [](WaveConfig& w) { w.DelayForSpawnNextGroup = {3.0f, 1.0f}; },
                  "Waves[1].DelayForSpawnNextGroup"},
        FaultCase{"NaNActorRange", [](WaveConfig& w) { w.UnitGroups[0].DelayForSpawnNextActor = {NaN, 1.0f}; },
                  "Waves[1].UnitGroups[0].DelayForSpawnNextActor"},
        FaultCase{"NegativeActorRange",
                  [](WaveConfig& w) { w.UnitGroups[0].DelayForSpawnNextActor = {-0.5f, 1.0f}; },
                  "Waves[1].UnitGroups[0].DelayForSpawnNextActor"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.Name); });

TEST(WavesCheckTest, ABadRangeWaitsNothingAndASoundOneStays) {
    struct Case {
        Engine::Vector2 Range;
        Engine::Vector2 Sound;
    };
    // The first two ranges are sound, and 0 .. 0 counts among them. In the others one flaw makes
    // both ends 0: 2 .. 1 is reversed, -1 .. 1 begins below zero, and the last two hold a NaN and
    // an infinity.
    for (const Case c : {Case{{1.0f, 2.0f}, {1.0f, 2.0f}}, Case{{0.0f, 0.0f}, {0.0f, 0.0f}},
                         Case{{2.0f, 1.0f}, {0.0f, 0.0f}}, Case{{-1.0f, 1.0f}, {0.0f, 0.0f}},
                         Case{{NaN, 1.0f}, {0.0f, 0.0f}}, Case{{0.0f, Infinity}, {0.0f, 0.0f}}}) {
        SCOPED_TRACE(testing::Message() << c.Range.x << " .. " << c.Range.y);
        const Engine::Vector2 sound = SoundDelay(c.Range);
        // Exact comparison is enough, as the values are passed through or replaced, not computed.
        // A NaN that slipped through would fail, since it equals nothing.
        EXPECT_EQ(sound.x, c.Sound.x);
        EXPECT_EQ(sound.y, c.Sound.y);
    }
}

} // namespace
} // namespace RampartTests
