/*
 * Checks that a clip built from a sample source runs that source only when the samples are needed,
 * and keeps the result. The sources count their runs in a local variable of the test, so an extra
 * or a missing run shows as a number. The first tests ask the clip directly; the last one reaches
 * it through an AudioSource and also needs the audio device and the frame loop.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Contract.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace RampartTests {
namespace {

using Engine::AudioClip;

// Four samples, which at the 1000 Hz used here last 0.004 s.
const std::vector<float> Made = {0.5f, -0.5f, 0.25f, 0.0f};

// A clip at 1000 Hz whose source counts its runs in `runs`.
std::shared_ptr<AudioClip> CountingClip(int& runs) {
    // The source keeps a reference to the counter, so the counter must be alive whenever the
    // source runs.
    return std::make_shared<AudioClip>(
        "counted",
        [&runs] {
            ++runs;
            return Made;
        },
        1000);
}

void AskSamples(const AudioClip& clip) {
    (void)clip.Samples();
}
void AskSampleCount(const AudioClip& clip) {
    (void)clip.SampleCount();
}
void AskLength(const AudioClip& clip) {
    (void)clip.Length();
}

// Pairs a question with its name, so that each of the three can be the first one put to a fresh
// clip.
struct AskCase {
    const char* What;
    void (*Ask)(const AudioClip&);
};

TEST(AudioClipTest, AClipWithASourceMakesItsSamplesOnTheFirstAskAndOnlyThen) {
    const AskCase cases[] = {
        {"Samples", AskSamples},
        {"SampleCount", AskSampleCount},
        {"Length", AskLength},
    };
    for (const AskCase& c : cases) {
        SCOPED_TRACE(c.What);
        int runs = 0;
        const std::shared_ptr<AudioClip> clip = CountingClip(runs);
        // What a clip is called and its format are known without its samples.
        EXPECT_EQ(clip->Name(), "counted");
        EXPECT_EQ(clip->Frequency(), 1000);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_FALSE(clip->IsLoaded());
        EXPECT_EQ(runs, 0);

        c.Ask(*clip);
        EXPECT_TRUE(clip->IsLoaded());
        EXPECT_EQ(runs, 1);
        // Repeats all three questions, the first one included, to show that they share one set of
        // samples.
        for (const AskCase& again : cases) {
            again.Ask(*clip);
        }
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(std::vector<float>(clip->Samples().begin(), clip->Samples().end()), Made);
        EXPECT_EQ(clip->SampleCount(), 4);
        EXPECT_FLOAT_EQ(clip->Length(), 0.004f);
    }
}

TEST(AudioClipTest, ASourceThatThrowsRunsAgainOnTheNextAsk) {
    int runs = 0;
    AudioClip clip(
        "flaky",
        [&runs]() -> std::vector<float> {
            // Only the first run fails. The exception reaches the asker and the clip stays
            // unloaded, so the next question starts a second run, which succeeds.
            if (++runs == 1) {
                throw std::runtime_error("out of memory");
            }
            return Made;
        },
        1000);
    EXPECT_THROW((void)clip.Samples(), std::runtime_error);
    EXPECT_FALSE(clip.IsLoaded());
    EXPECT_EQ(clip.SampleCount(), 4);
    EXPECT_TRUE(clip.IsLoaded());
    EXPECT_EQ(runs, 2);
}

TEST(AudioClipTest, ABadRateOrANullSourceGivesAnEmptyClipAndNeverRunsTheSource) {
    // Both clips below are built with bad arguments, and the test has to go on after that to look
    // at them.
    Engine::ContractAbortSuspension suspension;
    int runs = 0;
    const AudioClip badRate(
        "bad",
        [&runs] {
            ++runs;
            return Made;
        },
        0);
    // With a rate of 0 the clip must come out empty and its length must be 0, although the source
    // could have made four samples.
    EXPECT_EQ(badRate.SampleCount(), 0);
    EXPECT_FLOAT_EQ(badRate.Length(), 0.0f);
    EXPECT_EQ(runs, 0);

    const AudioClip noSource("none", AudioClip::SampleSource{}, 1000);
    // With no source to run there is nothing left to wait for, so the clip counts as loaded from
    // the start.
    EXPECT_TRUE(noSource.IsLoaded());
    EXPECT_EQ(noSource.SampleCount(), 0);
}

class AudioClipPlayTest : public EngineFixture {
protected:
    // Opened once for the whole suite, before a source plays.
    static void SetUpTestSuite() { Engine::AudioDevice::Open(true); }
};

TEST_F(AudioClipPlayTest, PlayingAClipMakesItsSamplesOnceAndTimesItByThem) {
    int runs = 0;
    Engine::AudioSource& source = Engine::SceneObject::Create("Speaker").AddComponent<Engine::AudioSource>();
    source.Clip = CountingClip(runs);
    EXPECT_EQ(runs, 0);

    source.Play();
    // Play needs the samples, so they are made during the call and not in a later frame.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(source.IsPlaying());
    Frames(1, 0.001f);
    // Starts the clip again after 1 ms; the samples from the first Play are used again.
    source.Play();
    Frames(10, 0.001f);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(source.IsPlaying()); // 4 ms of samples, played out
}

} // namespace
} // namespace RampartTests
