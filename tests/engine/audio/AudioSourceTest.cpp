/*
 * Checks how an AudioSource keeps its own playing time and when it starts, holds and stops. Tests
 * make a source with a clip of known length, call Play and run frames of 0.1 s; the number of
 * frames until IsPlaying turns false measures how long the sound took. The playing time moves in
 * the frame loop, by real time and pitch, and not with the game's time scale. The device is opened
 * once for the suite, while scene objects belong to the single test.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/log/Contract.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace RampartTests {
namespace {

using Engine::AudioClip;
using Engine::AudioMixerGroup;
using Engine::AudioSource;
using Engine::SceneObject;

// Lengths in the tests are chosen against this step: a clip of 0.5 s at pitch 1 takes five frames.
constexpr float Frame = 0.1f;

// A clip of exactly `seconds` (1000 samples a second, so lengths are exact).
std::shared_ptr<AudioClip> ClipOf(float seconds) {
    return std::make_shared<AudioClip>("tone", std::vector<float>(static_cast<size_t>(seconds * 1000), 0.25f),
                                       1000);
}

class AudioSourceTest : public EngineFixture {
protected:
    static void SetUpTestSuite() { Engine::AudioDevice::Open(true); }

    // The source lives on a scene object of its own, so the reference is good only until that
    // object or the component is destroyed.
    AudioSource& MakeSource(float seconds, const char* name = "Speaker") {
        AudioSource& source = SceneObject::Create(name).AddComponent<AudioSource>();
        source.Clip = ClipOf(seconds);
        return source;
    }

    // Frames of `Frame` seconds until the source stops, up to `limit` (then limit + 1).
    int FramesUntilStopped(const AudioSource& source, int limit = 100) {
        // A frame runs before the first check, so the smallest answer is 1, even for a source that
        // was not playing. The limit keeps a looping or held source from blocking the test.
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1, Frame);
            if (!source.IsPlaying()) {
                return frame;
            }
        }
        return limit + 1;
    }
};

// The expected count is Seconds / Pitch / 0.1, so 1 s at pitch 2 takes 5 frames. TimeScale does
// not enter into it.
struct LengthCase {
    float Seconds;
    float Pitch;
    float TimeScale;
    int ExpectedFrames;
};

TEST_F(AudioSourceTest, PlayEndsAfterTheClipLengthInRealTimeScaledByPitch) {
    const LengthCase cases[] = {
        {0.5f, 1.0f, 1.0f, 5},  // plain
        {0.5f, 1.0f, 0.0f, 5},  // paused game: sound keeps real time
        {0.5f, 1.0f, 0.25f, 5}, // slowed game
        {1.0f, 2.0f, 1.0f, 5},  // pitch 2 halves it
        {0.5f, 0.5f, 1.0f, 10}, // pitch 0.5 doubles it
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Seconds << "s pitch " << c.Pitch << " scale " << c.TimeScale);
        Engine::Time::SetTimeScale(c.TimeScale);
        AudioSource& source = MakeSource(c.Seconds);
        source.SetPitch(c.Pitch);
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_EQ(FramesUntilStopped(source), c.ExpectedFrames);
        // A source that has played out goes back to time 0 and does not stay at the clip's end.
        EXPECT_FLOAT_EQ(source.Time(), 0.0f);
        Engine::Object::Destroy(source.GetSceneObject());
    }
    // The time scale is global and the last row need not leave it at 1, so it is put back here.
    Engine::Time::SetTimeScale(1.0f);
}

// Started from an Update, a clip has heard none of that frame's time yet.
TEST_F(AudioSourceTest, PlayStartedDuringAFrameCountsFromTheNextFrame) {
    AudioSource& source = MakeSource(0.5f);
    Probe& starter = MakeProbe("Starter");
    starter.OnUpdateDo = [&source](Probe& self) {
        source.Play();
        // The starter acts once. Left in place, it would restart the clip in every frame and the
        // source would not reach its end.
        self.OnUpdateDo = nullptr;
    };
    Frames(1, Frame);
    ASSERT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.0f);
    // The full five frames are still to come, so the starting frame took nothing off the clip.
    EXPECT_EQ(FramesUntilStopped(source), 5);
}

TEST_F(AudioSourceTest, TimeFollowsPitchAndLoopWrapsAround) {
    AudioSource& source = MakeSource(0.25f);
    source.Loop = true;
    source.SetPitch(1.5f);
    source.Play();
    Frames(1, Frame);
    EXPECT_NEAR(source.Time(), 0.15f, 1e-5f);
    Frames(40, Frame); // 6.15 s of clip time: many turns round a 0.25 s clip
    EXPECT_TRUE(source.IsPlaying());
    // 41 frames of 0.15 s make 6.15 s, which is 24 turns of 0.25 s and 0.15 s over. The wider
    // tolerance leaves room for the rounding of that many steps.
    EXPECT_NEAR(source.Time(), 0.15f, 1e-3f);
}

TEST_F(AudioSourceTest, StopPauseAndRestart) {
    AudioSource& source = MakeSource(1.0f);
    source.Play();
    Frames(3, Frame);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    // Two seconds of pause, twice the clip's length, must leave the time at the 0.3 s reached
    // before it.
    Frames(20, Frame);
    EXPECT_NEAR(source.Time(), 0.3f, 1e-5f);
    source.UnPause();
    // 0.7 s of the clip remain after the pause, hence seven frames.
    EXPECT_EQ(FramesUntilStopped(source), 7);

    source.Play();
    Frames(2, Frame);
    source.Play(); // from the start again
    EXPECT_FLOAT_EQ(source.Time(), 0.0f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // Runs on past the clip's length to show that a stopped source does not start by itself.
    Frames(20, Frame);
    EXPECT_FALSE(source.IsPlaying());
}

// One mix of settings. The group fields count only when HasGroup is set; Expected is source volume
// times group volume, or 0 if either is muted.
struct GainCase {
    float Volume;
    bool Mute;
    bool HasGroup;
    float GroupVolume;
    bool GroupMute;
    float Expected;
};

TEST_F(AudioSourceTest, VolumeMuteAndGroupCombine) {
    const GainCase cases[] = {
        {0.8f, false, false, 1.0f, false, 0.8f}, {0.8f, true, false, 1.0f, false, 0.0f},
        {0.8f, false, true, 0.5f, false, 0.4f},  {0.8f, false, true, 0.5f, true, 0.0f},
        {1.5f, false, true, 2.0f, false, 1.0f}, // both clamped to 0..1
        {-1.0f, false, true, 1.0f, false, 0.0f},
    };
    AudioSource& source = MakeSource(1.0f);
    for (const GainCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Volume << " mute " << c.Mute << " group " << c.GroupVolume);
        source.SetVolume(c.Volume);
        source.Mute = c.Mute;
        // All rows share one source, so the group of the row before has to be taken off first.
        source.OutputAudioMixerGroup.reset();
        if (c.HasGroup) {
            auto group = std::make_shared<AudioMixerGroup>("Player");
            group->SetVolume(c.GroupVolume);
            group->SetMute(c.GroupMute);
            source.OutputAudioMixerGroup = group;
        }
        EXPECT_FLOAT_EQ(source.EffectiveVolume(), c.Expected);
    }
}

TEST_F(AudioSourceTest, MutedSourceStillKeepsTime) {
    auto enemies = std::make_shared<AudioMixerGroup>("Enemy");
    AudioSource& source = MakeSource(0.5f);
    source.OutputAudioMixerGroup = enemies;
    source.Play();
    // Muting silences the sound but does not hold it: the clip still ends after its five frames.
    enemies->SetMute(true); // a change while playing reaches the device next frame
    EXPECT_EQ(FramesUntilStopped(source), 5);
}

TEST_F(AudioSourceTest, DisabledOrInactiveSourceDoesNotPlay) {
    AudioSource& disabled = MakeSource(1.0f, "Disabled");
    disabled.SetEnabled(false);
    AudioSource& inactive = MakeSource(1.0f, "Inactive");
    inactive.GetSceneObject().SetActive(false);
    Engine::LogCapture log;
    for (AudioSource* source : {&disabled, &inactive}) {
        source->Play();
        EXPECT_FALSE(source->IsPlaying());
    }
    // Each refused Play gives one warning, and none of them is an error.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2);
    // The refused Play is not kept for later either; the source stays silent in the frames that
    // follow.
    Frames(3, Frame);
    EXPECT_FALSE(disabled.IsPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDeactivatingStopsPlay) {
    AudioSource& disabled = MakeSource(1.0f, "Disabled");
    AudioSource& deactivated = MakeSource(1.0f, "Deactivated");
    disabled.Play();
    deactivated.Play();
    Frames(1, Frame);
    disabled.SetEnabled(false);
    deactivated.GetSceneObject().SetActive(false);
    EXPECT_FALSE(disabled.IsPlaying());
    EXPECT_FALSE(deactivated.IsPlaying());
    disabled.SetEnabled(true);
    Frames(1, Frame);
    EXPECT_FALSE(disabled.IsPlaying()); // not resumed on enable
}

// The playback list must not keep a destroyed source (the sanitizer build catches a
// dangling entry); the others go on to their ends.
TEST_F(AudioSourceTest, DestroyingPlayingSourcesStopsThemAndLeavesTheRest) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 6; ++i) {
        // The clips last from 0.5 s to 1.0 s in steps of 0.1 s, so their ends fall in different
        // frames.
        sources.push_back(&MakeSource(0.5f + 0.1f * static_cast<float>(i)));
        sources.back()->Play();
    }
    Frames(1, Frame);
    Engine::Object::Destroy(sources[0]->GetSceneObject());
    // Destroys the component alone, where the line before destroys a whole object; both must take
    // the source out of play. The raw pointers 0 and 3 are not to be used from here on.
    Engine::Object::Destroy(*sources[3]);
    Engine::Ref<AudioSource> survivor(sources[5]);
    Frames(1, Frame);
    Frames(6, Frame); // 0.8 s in: a 1.0 s clip is left
    ASSERT_TRUE(survivor);
    EXPECT_TRUE(survivor->IsPlaying());
    // The 0.6 s clip ended on its own in the meantime, so the sources beside the destroyed ones
    // kept their time.
    EXPECT_FALSE(sources[1]->IsPlaying());
    Frames(3, Frame);
    EXPECT_FALSE(survivor->IsPlaying());
}

TEST_F(AudioSourceTest, NoClipPlaysNothingAndBadSettingsAreRefused) {
    AudioSource& source = MakeSource(1.0f);
    source.Clip.reset();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());

    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    source.SetPitch(-1.0f);
    source.SetPitch(std::numeric_limits<float>::quiet_NaN());
    source.SetVolume(std::numeric_limits<float>::quiet_NaN());
    // A refused value leaves the old one in place, here the default of 1. A volume outside 0..1 is
    // clamped instead, as the gain table above shows, but NaN cannot be clamped to anything
    // sensible.
    EXPECT_FLOAT_EQ(source.Pitch(), 1.0f);
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3);
}

TEST_F(AudioSourceTest, PitchZeroHoldsTheSound) {
    AudioSource& source = MakeSource(0.5f);
    source.SetPitch(0.0f);
    source.Play();
    // Two seconds go by on a clip of half a second. At pitch 0 none of it counts, yet the source
    // still says that it is playing, unlike one that is paused.
    Frames(20, Frame);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.0f);
}

} // namespace
} // namespace RampartTests
