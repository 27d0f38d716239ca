/*
 * Checks procedurally made audio by comparing raw sample buffers. Each named effect is built twice
 * to prove that the same name gives the same samples, then compared with the effects made before
 * it to prove that the names differ. The music loops get the same repeat check plus a look at
 * their two ends, where playback wraps round. The last test goes through the resource registry: it
 * registers the clips, loads them by path, compares the effects with directly made ones and then
 * empties the registry.
 */
#include "engine/audio/AudioSynth.h"

#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace RampartTests {
namespace {

using Engine::AudioClip;
using Engine::AudioSynth;

// The effect names shared by the first and last tests. Entries must stay distinct, since a
// repeated name would yield equal samples and fail the distinctness check.
constexpr std::array<std::string_view, 8> Names = {"Click",     "MergeSound", "SellSound", "WinSound",
                                                   "LoseSound", "EnemyHit",   "EnemyDie",  "Shot"};

// Copies the samples into a vector of its own, so that two clips compare by value and `made` can
// keep earlier results after their clips go out of scope.
std::vector<float> SamplesOf(const AudioClip& clip) {
    return {clip.Samples().begin(), clip.Samples().end()};
}

TEST(AudioSynthTest, EffectsAreDeterministicPerNameAndDistinctAcrossNames) {
    std::vector<std::vector<float>> made;
    for (std::string_view name : Names) {
        SCOPED_TRACE(name);
        auto clip = AudioSynth::MakeEffect(name);
        EXPECT_EQ(clip->Name(), name);
        EXPECT_GE(clip->Length(), 0.1f);
        EXPECT_LE(clip->Length(), 0.6f);
        EXPECT_EQ(SamplesOf(*clip), SamplesOf(*AudioSynth::MakeEffect(name)));
        const auto samples = clip->Samples();
        // The peak is sought by magnitude, so a trough of -0.8 counts as louder than a crest of
        // 0.6.
        const float loudest = std::abs(*std::max_element(
            samples.begin(), samples.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
        EXPECT_GT(loudest, 0.5f);
        EXPECT_LE(loudest, 1.0f);
        // Compares with the earlier effects only, which still covers each pair once: 0 + 1 + ... +
        // 7 = 28 comparisons for eight names.
        for (const std::vector<float>& other : made) {
            EXPECT_NE(SamplesOf(*clip), other);
        }
        made.push_back(SamplesOf(*clip));
    }
}

TEST(AudioSynthTest, MusicLoopsLastAboutTheAskedTimeAndMeetAtTheSeam) {
    for (std::string_view name : {AudioSynth::ConstructorMusic, AudioSynth::FightMusic}) {
        SCOPED_TRACE(name);
        auto clip = AudioSynth::MakeMusicLoop(name, 4.0f);
        EXPECT_NEAR(clip->Length(), 4.0f, 0.4f); // whole beats
        const auto samples = clip->Samples();
        // Notes die away inside their slots: no jump where the end meets the start.
        EXPECT_NEAR(samples.front(), 0.0f, 0.05f);
        EXPECT_NEAR(samples.back(), 0.0f, 0.05f);
        EXPECT_EQ(SamplesOf(*clip), SamplesOf(*AudioSynth::MakeMusicLoop(name, 4.0f)));
    }
    // Guards against a generator that ignores the name: both loops would then pass the checks
    // above while being the same tune.
    EXPECT_NE(SamplesOf(*AudioSynth::MakeMusicLoop(AudioSynth::ConstructorMusic, 4.0f)),
              SamplesOf(*AudioSynth::MakeMusicLoop(AudioSynth::FightMusic, 4.0f)));
}

TEST(AudioSynthTest, RegisteredClipsLoadByPath) {
    AudioSynth::RegisterGameClips(Names);
    for (std::string_view name : Names) {
        auto clip = Engine::Resources::Load<AudioClip>(AudioSynth::EffectPath(name));
        // Stops the test here on a failed load, because the next line dereferences the clip.
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(SamplesOf(*clip), SamplesOf(*AudioSynth::MakeEffect(name)));
    }
    // Only effect names were handed to RegisterGameClips, so these two loads show that it
    // registers the music loops as well.
    EXPECT_TRUE(Engine::Resources::Load<AudioClip>("Audio/Music/ConstructorMusic"));
    EXPECT_TRUE(Engine::Resources::Load<AudioClip>("Audio/Music/FightMusic"));
    // Registrations are held statically and would otherwise still be there for tests that run
    // later in the same process.
    Engine::Resources::ClearRegistered();
}

} // namespace
} // namespace RampartTests
