/*
 * Stores the bus volume after refusing NaN, which the clamp would let through into every later
 * gain product.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/log/Contract.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void AudioMixerGroup::SetVolume(float volume) {
    if (std::isnan(volume)) {
        ContractFailed("AudioMixerGroup '{}': volume is NaN", _name);
        return;
    }
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

} // namespace Engine
