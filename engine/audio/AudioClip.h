#pragma once
// `AudioClip`: a sound held in memory as mono samples (floats in -1..1) at a sample
// rate. The game has no recordings, so its clips are made in code (AudioSynth) and
// registered with Resources; a clip never changes once made. Owns its samples and,
// privately, the device's converted copies of them; uses nothing else.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
public:
    // `frequency` is the sample rate in Hz; a rate of 0 or less is a broken contract
    // and leaves the clip empty (length 0).
    AudioClip(std::string name, std::vector<float> samples, int frequency);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _name; }
    // Seconds at pitch 1.
    float Length() const { return _length; }
    int Frequency() const { return _frequency; }
    int Channels() const { return 1; }
    int SampleCount() const { return static_cast<int>(_samples.size()); }
    std::span<const float> Samples() const { return _samples; }

private:
    friend class AudioDevice;

    std::string _name;
    std::vector<float> _samples;
    int _frequency = 0;
    float _length = 0.0f;
    // The device's playable copies (one per pitch in use); opaque here so that no
    // SDL type reaches the game.
    mutable std::shared_ptr<void> _deviceData;
};

} // namespace Engine
