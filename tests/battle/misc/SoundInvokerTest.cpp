/*
 * Checks when a SoundInvoker plays its sound: by the chance on Play, and on being switched on when
 * its flag is set. The random source is a script, so a test queues the draws it expects through
 * QueueDraw, triggers the invoker, then reads which clips the sound system is playing. Values left
 * in the script mean that an expected draw was not made.
 */
#include "battle/misc/SoundInvoker.h"

#include "engine/time/ScriptedRandom.h"
#include "tests/app/sound/SoundTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::AudioService::SoundInvoker;
using Rampart::App::Sound::SoundType;

// A sound system with the sound switched on, and an invoker of a one-clip container
// at full volume and pitch, so that a play draws the chance, then the clip, the pitch
// and the volume, all from the script.
class SoundInvokerTest : public SoundFixture {
protected:
    SoundInvokerTest() {
        SetStoredSwitch(1);
        Engine::Random::SetSource(&script);
        // The invoker is added while the object is active; switching it off here lets each test
        // cause the switch-on itself.
        effect.SetActive(false);
        invoker._soundContainer = MakeContainer(SoundType::PlaceModule, {MakeClip("Chime")});
    }

    // Scripts one play: the chance drawn, and what a play draws after it.
    void QueueDraw(float chance, bool plays) {
        // A play on a chance draw of 0.5 queues the floats 0.5, 1, 1 and the int 0, the one valid
        // index in a one-clip container; a silent case queues the chance alone.
        script.QueueFloats({chance});
        if (plays) {
            script.QueueInts({0});
            script.QueueFloats({1.0f, 1.0f});
        }
    }

    // Members are initialised top to bottom, and system is built from library and invoker from
    // effect, so this order must stay.
    TestLibrary library;
    Rampart::App::Sound::SoundSystem& system = MakeSystem(library);
    Engine::ScriptedRandom script;
    Engine::SceneObject& effect = Engine::SceneObject::Create("Effect");
    SoundInvoker& invoker = effect.AddComponent<SoundInvoker>();
};

struct ChanceCase {
    const char* Name;
    float Chance;
    float Drawn;
    bool Plays;
};

class SoundInvokerChanceTest : public SoundInvokerTest, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(SoundInvokerChanceTest, PlaysWhenTheDrawIsAtMostTheChance) {
    const ChanceCase& c = GetParam();
    effect.SetActive(true);
    invoker._chance = c.Chance;
    QueueDraw(c.Drawn, c.Plays);

    invoker.Play();

    EXPECT_EQ(PlayingClips(system), c.Plays ? std::vector<std::string>{"Chime"} : std::vector<std::string>{});
    EXPECT_EQ(script.RemainingFloats(), 0) << "exactly one draw for the chance";
    EXPECT_EQ(script.RemainingInts(), 0);
}

// Both sides of the comparison are tried: at chance 0.5 a draw of 0.5 plays and 0.5001 does not.
INSTANTIATE_TEST_SUITE_P(Draws, SoundInvokerChanceTest,
                         ::testing::Values(ChanceCase{"AlwaysOnTheHighestDraw", 1.0f, 1.0f, true},
                                           ChanceCase{"AlwaysOnTheLowestDraw", 1.0f, 0.0f, true},
                                           ChanceCase{"NeverButOnExactlyZero", 0.0f, 0.0f, true},
                                           ChanceCase{"NeverOnTheSmallestDrawAboveZero", 0.0f, 1e-6f, false},
                                           ChanceCase{"HalfOnTheChanceItself", 0.5f, 0.5f, true},
                                           ChanceCase{"HalfJustAbove", 0.5f, 0.5001f, false}),
                         [](const ::testing::TestParamInfo<ChanceCase>& testInfo) {
                             return std::string(testInfo.param.Name);
                         });

TEST_F(SoundInvokerTest, PlaysEachTimeItIsSwitchedOnOnlyWhenSetTo) {
    invoker._onEnable = true;
    QueueDraw(0.0f, true);
    effect.SetActive(true);
    EXPECT_EQ(PlayingClips(system), std::vector<std::string>{"Chime"});

    effect.SetActive(false);
    // Cleared while the object is off, so that the next switch-on already finds it false.
    invoker._onEnable = false;
    effect.SetActive(true);
    EXPECT_EQ(script.RemainingFloats(), 0) << "no draw: nothing was to play";
}

} // namespace
} // namespace RampartTests
