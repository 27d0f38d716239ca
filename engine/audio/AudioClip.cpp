/*
 * Builds a clip from ready samples or from a source run on first demand, and works out the length
 * as soon as the samples are there.
 */
#include "engine/audio/AudioClip.h"

#include "engine/log/Contract.h"

#include <utility>

namespace Engine {

namespace {

bool IsValidRate(const std::string& name, int frequency) {
    if (frequency <= 0) {
        ContractFailed("AudioClip '{}': sample rate {} is not positive", name, frequency);
        return false;
    }
    return true;
}

} // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency) : _name(std::move(name)) {
    // Returning here leaves the rate at 0 with neither samples nor source, so the clip counts as
    // loaded and empty.
    if (!IsValidRate(_name, frequency)) {
        return;
    }
    _frequency = frequency;
    _samples = std::move(samples);
    // Divided as doubles and narrowed once: 66150 samples at 44100 Hz give 1.5 seconds.
    _length = static_cast<float>(static_cast<double>(_samples.size()) / frequency);
}

AudioClip::AudioClip(std::string name, SampleSource source, int frequency) : _name(std::move(name)) {
    if (!IsValidRate(_name, frequency)) {
        return;
    }
    _frequency = frequency;
    _source = std::move(source);
}

AudioClip::~AudioClip() = default;

void AudioClip::MakeSamples() const {
    // Cleared only once the samples are in: a source that throws runs again next time.
    std::vector<float> samples = _source();
    // Also frees whatever the source had captured.
    _source = nullptr;
    _samples = std::move(samples);
    _length = static_cast<float>(static_cast<double>(_samples.size()) / _frequency);
}

} // namespace Engine
