#pragma once
// `AudioClip`: a sound held in memory as mono samples (floats in -1..1) at a sample
// rate. The game has no recordings, so its clips are made in code (AudioSynth) and
// registered with Resources. A clip may be given its samples, or a source that makes
// them the first time anything asks for them (samples, count or length): registering
// every clip then costs nothing at boot, and a clip the player never hears is never
// made. Either way the samples never change once there. Owns its samples, its source
// until it has run and, privately, the device's converted copies of the samples; uses
// nothing else. Main thread only, like Resources.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
public:
    // Makes the clip's samples; called once at most, on the main thread.
    using SampleSource = std::function<std::vector<float>()>;

    // `frequency` is the sample rate in Hz; a rate of 0 or less is a broken contract
    // and leaves the clip empty (length 0).
    AudioClip(std::string name, std::vector<float> samples, int frequency);
    // The same for samples made on first use; a null source gives an empty clip.
    AudioClip(std::string name, SampleSource source, int frequency);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _name; }
    int Frequency() const { return _frequency; }
    int Channels() const { return 1; }

    // Length, SampleCount and Samples make the samples first if the clip has none yet.

    // Seconds at pitch 1.
    float Length() const {
        Load();
        return _length;
    }
    int SampleCount() const {
        Load();
        return static_cast<int>(_samples.size());
    }
    std::span<const float> Samples() const {
        Load();
        return _samples;
    }

    // True once the samples are in memory: always for a clip given its samples, after
    // the first ask for one given a source.
    bool IsLoaded() const { return !_source; }

private:
    friend class AudioDevice;

    void Load() const {
        if (_source) {
            MakeSamples();
        }
    }
    void MakeSamples() const;

    std::string _name;
    int _frequency = 0;
    // Set until the samples are made; the samples and length are final once it is cleared.
    mutable SampleSource _source;
    mutable std::vector<float> _samples;
    mutable float _length = 0.0f;
    // The device's playable copies (one per pitch in use); opaque here so that no
    // SDL type reaches the game.
    mutable std::shared_ptr<void> _deviceData;
};

} // namespace Engine
