/*
 * Plays clips through one SDL_mixer output whose state is shared by the whole process. A start
 * opens the device if no attempt has been made, converts the clip to the output's rate at the
 * wanted pitch, keeps that copy on the clip for later starts and puts it on a free channel. The
 * caller gets the channel number and passes the same owner pointer with it afterwards, so a call
 * from an earlier owner does nothing once the channel has gone to another.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace Engine {

namespace {

constexpr int ChannelCount = 64;
constexpr int PreferredFrequency = 44100;

struct DeviceState {
    // Set by the first attempt even if it fails, so a machine without sound does not retry on
    // every start; Close clears it.
    bool Tried = false;
    bool Open = false;
    // Bumped on every open, so that converted clips of an earlier device are rebuilt.
    int Generation = 0;
    int Frequency = 0;
    int OutputChannels = 0;
    // Indexed by channel. An entry outlasts a sound that ends by itself and is replaced when the
    // channel is next started.
    std::vector<const void*> Owners;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

// A clip converted to the device's format at one pitch; the chunk points into Pcm.
struct ConvertedChunk {
    std::vector<int16_t> Pcm;
    Mix_Chunk* Chunk = nullptr;
    // Runs before Pcm is destroyed, so the chunk never outlives the samples it points to.
    ~ConvertedChunk() {
        if (Chunk) {
            Mix_FreeChunk(Chunk);
        }
    }
};

struct ClipDeviceData {
    int Generation = 0;
    // Keyed by pitch in hundredths: a handful of entries per clip.
    std::map<int, std::unique_ptr<ConvertedChunk>> ByPitch;
};

bool TryOpenMixer(DeviceState& state) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(PreferredFrequency, AUDIO_S16SYS, 2, 1024) != 0) {
        // Undoes the init above. SDL picks its driver during init, so a retry with another driver
        // needs the subsystem shut down first.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    // The device may not run at the requested rate or channel count; conversion must use what was
    // really opened.
    Mix_QuerySpec(&frequency, &format, &channels);
    state.Frequency = frequency;
    state.OutputChannels = channels;
    state.Open = true;
    ++state.Generation;
    state.Owners.assign(ChannelCount, nullptr);
    Mix_AllocateChannels(ChannelCount);
    return true;
}

// Resamples the clip so that it plays `pitch` times as fast on the device (linear
// interpolation is plenty for synthesised tones).
std::unique_ptr<ConvertedChunk> Convert(const AudioClip& clip, float pitch, const DeviceState& state) {
    const std::span<const float> samples = clip.Samples();
    // Source samples advanced per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz device
    // steps by 0.5, so 100 samples become 200 frames.
    const double step = static_cast<double>(clip.Frequency()) * pitch / state.Frequency;
    const auto frames = static_cast<size_t>(std::ceil(static_cast<double>(samples.size()) / step));
    auto converted = std::make_unique<ConvertedChunk>();
    converted->Pcm.resize(frames * static_cast<size_t>(state.OutputChannels));
    for (size_t frame = 0; frame < frames; ++frame) {
        const double at = static_cast<double>(frame) * step;
        const auto index = static_cast<size_t>(at);
        const float a = index < samples.size() ? samples[index] : 0.0f;
        // Past the end counts as silence, so the last sample slopes to 0 instead of reading out of
        // range.
        const float b = index + 1 < samples.size() ? samples[index + 1] : 0.0f;
        const float value = std::clamp(a + (b - a) * static_cast<float>(at - index), -1.0f, 1.0f);
        const auto pcm = static_cast<int16_t>(std::lround(value * 32767.0f));
        for (int channel = 0; channel < state.OutputChannels; ++channel) {
            converted->Pcm[frame * state.OutputChannels + channel] = pcm;
        }
    }
    // The chunk refers to this buffer without copying it, so Pcm must not be resized from here on.
    converted->Chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(converted->Pcm.data()),
                                         static_cast<Uint32>(converted->Pcm.size() * sizeof(int16_t)));
    return converted;
}

Mix_Chunk* ChunkFor(const AudioClip& clip, std::shared_ptr<void>& deviceData, float pitch,
                    const DeviceState& state) {
    auto data = std::static_pointer_cast<ClipDeviceData>(deviceData);
    // Copies made for an earlier device may have the wrong rate or channel count, so the whole set
    // is replaced.
    if (!data || data->Generation != state.Generation) {
        data = std::make_shared<ClipDeviceData>();
        data->Generation = state.Generation;
        deviceData = data;
    }
    // The conversion uses the rounded pitch too, so a copy does not depend on who asked first:
    // 1.004 and 0.996 both share key 100 and play at 1.0.
    const int key = static_cast<int>(std::lround(pitch * 100.0f));
    std::unique_ptr<ConvertedChunk>& entry = data->ByPitch[key];
    if (!entry) {
        entry = Convert(clip, static_cast<float>(key) / 100.0f, state);
    }
    return entry->Chunk;
}

bool Owns(const DeviceState& state, int channel, const void* owner) {
    return state.Open && channel >= 0 && channel < static_cast<int>(state.Owners.size()) &&
           state.Owners[channel] == owner;
}

int MixVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

bool AudioDevice::Open(bool headless) {
    DeviceState& state = State();
    if (state.Tried) {
        return state.Open;
    }
    state.Tried = true;
    if (headless) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (TryOpenMixer(state)) {
        return true;
    }
    if (!headless) {
        Log::Warning("No sound device opened ({}); sound goes to the dummy driver", SDL_GetError());
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (TryOpenMixer(state)) {
            return true;
        }
    }
    Log::Warning("Sound is silent: the dummy audio driver did not open either ({})", SDL_GetError());
    return false;
}

bool AudioDevice::OpenDefault() {
    const bool hasDisplay = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    return Open(!hasDisplay);
}

void AudioDevice::Close() {
    DeviceState& state = State();
    if (state.Open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Generation keeps its value: starting it over would let copies from an earlier device pass as
    // current.
    state.Open = false;
    state.Tried = false;
    state.Frequency = 0;
    state.OutputChannels = 0;
    state.Owners.clear();
}

bool AudioDevice::IsOpen() {
    return State().Open;
}

std::string AudioDevice::DriverName() {
    if (!State().Open) {
        return {};
    }
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "";
}

int AudioDevice::Frequency() {
    return State().Frequency;
}

int AudioDevice::StartChannel(const AudioClip& clip, float pitch, bool loop, float gain, const void* owner) {
    DeviceState& state = State();
    if (!state.Tried) {
        OpenDefault();
    }
    // The sample count comes last because asking for it makes the samples; with no device open, a
    // clip with a source stays unmade.
    if (!state.Open || pitch <= 0.0f || clip.SampleCount() == 0) {
        return -1;
    }
    Mix_Chunk* chunk = ChunkFor(clip, clip._deviceData, pitch, state);
    if (!chunk) {
        return -1;
    }
    // The first -1 takes any free channel, and the call fails when all are busy. The last argument
    // counts repeats: -1 loops until halted, 0 plays once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(state.Owners.size())) {
        return -1;
    }
    // A channel keeps the volume of its previous sound, so it is set on every start.
    Mix_Volume(channel, MixVolume(gain));
    state.Owners[channel] = owner;
    return channel;
}

void AudioDevice::SetChannelGain(int channel, const void* owner, float gain) {
    if (Owns(State(), channel, owner)) {
        Mix_Volume(channel, MixVolume(gain));
    }
}

void AudioDevice::PauseChannel(int channel, const void* owner, bool paused) {
    if (Owns(State(), channel, owner)) {
        if (paused) {
            Mix_Pause(channel);
        } else {
            Mix_Resume(channel);
        }
    }
}

void AudioDevice::HaltChannel(int channel, const void* owner) {
    DeviceState& state = State();
    if (Owns(state, channel, owner)) {
        Mix_HaltChannel(channel);
        // Forgetting the owner makes its later calls on this channel do nothing.
        state.Owners[channel] = nullptr;
    }
}

} // namespace Engine
