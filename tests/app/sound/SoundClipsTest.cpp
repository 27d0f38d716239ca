#include "app/sound/SoundClips.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSynth.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Engine::AudioClip;
using Engine::AudioSynth;
using Engine::Resources;
using Rampart::App::Sound::SoundClips;

std::shared_ptr<AudioClip> Registered(const std::string& path) {
    return Resources::Load<AudioClip>(path);
}

TEST(SoundClipsTest, RegisteringMakesNoSamplesAndPlayingMakesOnlyThatClips) {
    Resources::ClearRegistered();
    SoundClips::RegisterAll();
    std::vector<std::string> paths;
    for (std::string_view name : SoundClips::EffectNames()) {
        paths.push_back(AudioSynth::EffectPath(name));
    }
    paths.push_back(AudioSynth::MusicPath(AudioSynth::ConstructorMusic));
    paths.push_back(AudioSynth::MusicPath(AudioSynth::FightMusic));
    for (const std::string& path : paths) {
        const std::shared_ptr<AudioClip> clip = Registered(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_FALSE(clip->IsLoaded()) << path;
    }

    (void)Registered("Audio/Click")->Samples();
    for (const std::string& path : paths) {
        EXPECT_EQ(Registered(path)->IsLoaded(), path == "Audio/Click") << path;
    }
    // Registering again keeps the clip that has made its samples.
    const std::shared_ptr<AudioClip> click = Registered("Audio/Click");
    SoundClips::RegisterAll();
    EXPECT_EQ(Registered("Audio/Click"), click);
    EXPECT_TRUE(click->IsLoaded());
}

// Measures of every clip as the game has always sounded: made on first use, a clip
// must come out as it did when all were made at boot. The energy (sum of squared
// samples) and the moment (sum of each sample times its place in the clip, 0..1)
// catch a changed voice, envelope or order of random draws; the tolerances allow only
// for floating-point rounding.
struct Fingerprint {
    std::string_view Path;
    int SampleCount;
    double Energy;
    double Moment;
};

constexpr Fingerprint Fingerprints[] = {
    {"Audio/PlaceModule", 6276, 241.277445, -0.16383659},
    {"Audio/MergeSound", 7312, 194.875823, 0.104580892},
    {"Audio/SellSound", 12758, 283.334914, -0.041814878},
    {"Audio/UpgradeTowerSound", 9178, 515.822684, -0.780504059},
    {"Audio/WinSound", 9144, 250.970869, 0.741731758},
    {"Audio/LoseSound", 5113, 90.6273304, -0.861702938},
    {"Audio/Click", 6609, 234.25261, -1.79583185},
    {"Audio/Click_2", 9337, 460.024288, -2.01994663},
    {"Audio/Click_3", 8902, 140.850753, 0.200067468},
    {"Audio/MoneyReceivingSound", 6595, 85.9171845, 0.617144326},
    {"Audio/HelicopterExplosion", 11337, 173.237471, -1.36765602},
    {"Audio/ModuleEnemyExplosion", 8003, 122.491567, 5.70287311},
    {"Audio/UpgradeClick", 9374, 206.743895, -3.44987839},
    {"Audio/Music/ConstructorMusic", 87390, 1911.78512, -0.64255493},
    {"Audio/Music/FightMusic", 81368, 1769.51006, 0.0160773277},
};

TEST(SoundClipsTest, EveryClipSoundsAsItAlwaysHas) {
    SoundClips::RegisterAll();
    ASSERT_EQ(std::size(Fingerprints), SoundClips::EffectNames().size() + 2);
    for (const Fingerprint& expected : Fingerprints) {
        SCOPED_TRACE(expected.Path);
        const std::shared_ptr<AudioClip> clip = Registered(std::string(expected.Path));
        ASSERT_NE(clip, nullptr);
        ASSERT_EQ(clip->SampleCount(), expected.SampleCount);
        EXPECT_EQ(clip->Frequency(), AudioSynth::SampleRate);
        const std::span<const float> samples = clip->Samples();
        double energy = 0.0;
        double moment = 0.0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            energy += static_cast<double>(samples[i]) * samples[i];
            moment += static_cast<double>(samples[i]) * static_cast<double>(i) /
                      static_cast<double>(samples.size());
        }
        EXPECT_NEAR(energy, expected.Energy, expected.Energy * 1e-6);
        EXPECT_NEAR(moment, expected.Moment, 1e-4);
    }
}

} // namespace
