#include "engine/audio/AudioClip.h"

#include "engine/log/Contract.h"

#include <utility>

namespace Engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency) : _name(std::move(name)) {
    if (frequency <= 0) {
        ContractFailed("AudioClip '{}': sample rate {} is not positive", _name, frequency);
        return;
    }
    _samples = std::move(samples);
    _frequency = frequency;
    _length = static_cast<float>(static_cast<double>(_samples.size()) / frequency);
}

AudioClip::~AudioClip() = default;

} // namespace Engine
