/*
 * Builds clips as sample buffers from a generator seeded by the clip's name. The Make functions
 * wrap a synthesis function in a clip; when it runs, it draws its parameters, mixes enveloped
 * notes into one buffer through AddVoice and scales the result to a common peak. Every draw moves
 * the one generator on, so adding, removing or reordering draws changes the sounds that follow.
 */
#include "engine/audio/AudioSynth.h"

#include "engine/resources/Resources.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace Engine {

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;
constexpr float Peak = 0.8f;

// Local and seeded from the name, so that clips never depend on the game's random source.
class NameRandom {
public:
    // Each character is mixed in and then multiplied, so the order of letters matters as well as
    // which they are. The unsigned cast gives bytes above 127 the same value whether char is
    // signed or not.
    explicit NameRandom(std::string_view name) {
        uint64_t hash = 14695981039346656037ull;
        for (char c : name) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
        _state = hash;
    }
    uint64_t Next() {
        uint64_t z = (_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Uniform in [low, high).
    double Range(double low, double high) {
        // The shift leaves 53 bits, which a double holds exactly, and the divisor is 2 to the
        // 53rd, so the fraction stays below 1.
        return low + (high - low) * static_cast<double>(Next() >> 11) / 9007199254740992.0;
    }
    // `count` must be above 0, because the remainder divides by it.
    int Below(int count) { return static_cast<int>(Next() % static_cast<uint64_t>(count)); }

private:
    uint64_t _state;
};

enum class Wave { Sine, Square, Saw, Noise };

// `phase` counts whole cycles, not radians. Only Noise draws from the generator, one number per
// sample.
double Oscillator(Wave wave, double phase, NameRandom& noise) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(TwoPi * phase);
    case Wave::Square:
        return phase - std::floor(phase) < 0.5 ? 0.6 : -0.6;
    case Wave::Saw:
        return 0.7 * (2.0 * (phase - std::floor(phase)) - 1.0);
    case Wave::Noise:
        return noise.Range(-1.0, 1.0);
    }
    return 0.0;
}

void Normalise(std::vector<float>& samples) {
    float loudest = 0.0f;
    for (float s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    // A silent buffer has no peak to divide by and stays as it is.
    if (loudest > 0.0f) {
        for (float& s : samples) {
            s *= Peak / loudest;
        }
    }
}

// One note that starts at `start`, sweeps from `fromHz` to `toHz` and dies away by the
// end of `length` samples: attack, then an exponential fall that reaches silence.
void AddVoice(std::vector<float>& out, size_t start, size_t length, Wave wave, double fromHz, double toHz,
              double amplitude, double attackSeconds, NameRandom& noise) {
    // At least one sample, since the rise below divides by it; 0.01 s gives 220.
    const size_t attack = std::max<size_t>(1, static_cast<size_t>(attackSeconds * AudioSynth::SampleRate));
    double phase = 0.0;
    for (size_t i = 0; i < length && start + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(length);
        // Equal times cover equal pitch ratios: a sweep from 200 to 800 Hz passes 400 Hz halfway.
        // Both ends must be above 0.
        const double hz = fromHz * std::pow(toHz / fromHz, t);
        // Summed step by step, so the wave stays continuous while its frequency changes.
        phase += hz / AudioSynth::SampleRate;
        const double rise = std::min(1.0, static_cast<double>(i) / static_cast<double>(attack));
        // The exponential alone would end near 0.0067 and click; the linear factor takes it down
        // to zero.
        const double fall = std::exp(-5.0 * t) * (1.0 - t);
        out[start + i] += static_cast<float>(amplitude * rise * fall * Oscillator(wave, phase, noise));
    }
}

// Twelve semitones double the frequency, so -12 gives 220 Hz.
double NoteHz(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

std::vector<float> EffectSamples(std::string_view name) {
    NameRandom random(name);
    const double seconds = random.Range(0.1, 0.6);
    const auto total = static_cast<size_t>(seconds * AudioSynth::SampleRate);
    std::vector<float> samples(total, 0.0f);
    const int voices = 1 + random.Below(3);
    for (int v = 0; v < voices; ++v) {
        // Casts 0..3 to the enum's order, so a new wave also needs a larger count here.
        const auto wave = static_cast<Wave>(random.Below(4));
        // Starts within the first 40 percent, which leaves every voice more than half of the clip
        // to fade in.
        const auto start = static_cast<size_t>(random.Range(0.0, 0.4) * static_cast<double>(total));
        const double fromHz = random.Range(150.0, 1500.0);
        const double toHz = fromHz * random.Range(0.4, 2.5);
        // One statement each: the order in which a call's arguments are evaluated is
        // the compiler's choice, and a clip must not depend on it. Attack first keeps
        // the sounds the g++ builds have always made.
        const double attackSeconds = random.Range(0.002, 0.02);
        const double amplitude = random.Range(0.4, 1.0);
        AddVoice(samples, start, total - start, wave, fromHz, toHz, amplitude, attackSeconds, random);
    }
    Normalise(samples);
    return samples;
}

std::vector<float> MusicSamples(std::string_view name, float seconds) {
    NameRandom random(name);
    const double beatsPerMinute = random.Range(90.0, 140.0);
    const auto beatSamples = static_cast<size_t>(60.0 / beatsPerMinute * AudioSynth::SampleRate);
    // Length is rounded to whole beats: 4 s at 100 beats a minute is 6.67, so 7 beats and about
    // 4.2 s of sound.
    const size_t beats =
        std::max<size_t>(1, static_cast<size_t>(std::lround(seconds * beatsPerMinute / 60.0)));
    std::vector<float> samples(beats * beatSamples, 0.0f);

    // Every note fades out inside its own slot, so the end meets the start seamlessly.
    static constexpr std::array<int, 5> Pentatonic = {0, 2, 4, 7, 9};
    static constexpr std::array<int, 4> Progression = {0, 5, 7, 3};
    const int root = -21 + random.Below(7);
    for (size_t beat = 0; beat < beats; ++beat) {
        // Each chord lasts two beats, and the progression repeats after eight.
        const int chord = root + Progression[(beat / 2) % Progression.size()];
        AddVoice(samples, beat * beatSamples, beatSamples, Wave::Sine, NoteHz(chord), NoteHz(chord), 0.7,
                 0.01, random);
        for (size_t half = 0; half < 2; ++half) {
            // One half beat in four, on average, is a rest.
            if (random.Below(4) == 0) {
                continue;
            }
            // An octave above the chord: root -21, step 5 and scale tone 4 give -21 + 5 + 12 + 4 =
            // 0, which is 440 Hz.
            const int note = chord + 12 + Pentatonic[static_cast<size_t>(random.Below(5))];
            const size_t start = beat * beatSamples + half * (beatSamples / 2);
            AddVoice(samples, start, beatSamples / 2, Wave::Square, NoteHz(note), NoteHz(note), 0.25, 0.005,
                     random);
        }
    }
    Normalise(samples);
    return samples;
}

} // namespace

std::shared_ptr<AudioClip> AudioSynth::MakeEffect(std::string_view name) {
    // The function holds its own copy of the name, because the view's text may be gone by the time
    // the samples are made.
    return std::make_shared<AudioClip>(
        std::string(name), [name = std::string(name)] { return EffectSamples(name); }, SampleRate);
}

std::shared_ptr<AudioClip> AudioSynth::MakeMusicLoop(std::string_view name, float seconds) {
    return std::make_shared<AudioClip>(
        std::string(name), [name = std::string(name), seconds] { return MusicSamples(name, seconds); },
        SampleRate);
}

std::string AudioSynth::EffectPath(std::string_view name) {
    return "Audio/" + std::string(name);
}

std::string AudioSynth::MusicPath(std::string_view name) {
    return "Audio/Music/" + std::string(name);
}

void AudioSynth::RegisterGameClips(std::span<const std::string_view> effectNames) {
    for (std::string_view name : effectNames) {
        Resources::Register<AudioClip>(EffectPath(name), MakeEffect(name));
    }
    Resources::Register<AudioClip>(MusicPath(ConstructorMusic), MakeMusicLoop(ConstructorMusic, 4.0f));
    Resources::Register<AudioClip>(MusicPath(FightMusic), MakeMusicLoop(FightMusic, 3.5f));
}

} // namespace Engine
