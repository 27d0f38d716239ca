/*
 * Keeps a play position in clip seconds and makes a device channel follow it. Play pins the clip,
 * starts a channel and joins the runtime's playback list, which calls Advance once a frame until
 * it returns false. Stop, which disabling and destroying also go through, halts the channel and
 * leaves that list. The channel may be -1 while the position still runs, so playing state never
 * depends on it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr float MaximumPitch = 3.0f;
// Float time steps may fall a hair short of the clip's end.
constexpr double EndTolerance = 1e-6;
} // namespace

void AudioSource::SetVolume(float volume) {
    if (std::isnan(volume)) {
        ContractFailed("AudioSource on '{}': volume is NaN", GetSceneObject().Name());
        return;
    }
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    // The finite test is what catches NaN, since NaN is not below zero either.
    if (!std::isfinite(pitch) || pitch < 0.0f) {
        ContractFailed("AudioSource on '{}': pitch {} is not in 0..3", GetSceneObject().Name(), pitch);
        return;
    }
    _pitch = std::min(pitch, MaximumPitch);
}

float AudioSource::EffectiveVolume() const {
    const float group = OutputAudioMixerGroup ? OutputAudioMixerGroup->Gain() : 1.0f;
    return Mute ? 0.0f : _volume * group;
}

void AudioSource::Play() {
    if (!Clip) {
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source ('{}')", GetSceneObject().Name());
        return;
    }
    AudioPlayback* playback = AudioPlayback::ForCurrentRuntime(true);
    if (!playback) {
        return;
    }
    // Must come before `_channel` is overwritten below: on a restart the old number would be lost
    // and its sound could not be halted.
    StopChannel();
    _playingClip = Clip;
    _playing = true;
    _paused = false;
    _position = 0.0;
    _startFrame = Runtime::Current().Clock().FrameCount;
    _appliedGain = EffectiveVolume();
    _channel = AudioDevice::StartChannel(*_playingClip, _pitch, Loop, _appliedGain, this);
    playback->Add(*this);
}

void AudioSource::Stop() {
    if (!_playing) {
        return;
    }
    StopChannel();
    _playing = false;
    _paused = false;
    _position = 0.0;
    _playingClip.reset();
    if (AudioPlayback* playback = AudioPlayback::ForCurrentRuntime(false)) {
        playback->Remove(*this);
    }
}

void AudioSource::Pause() {
    if (_playing && !_paused) {
        _paused = true;
        AudioDevice::PauseChannel(_channel, this, true);
    }
}

void AudioSource::UnPause() {
    if (_playing && _paused) {
        _paused = false;
        AudioDevice::PauseChannel(_channel, this, false);
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

bool AudioSource::Advance(double realDelta, int64_t frame) {
    if (!_playing) {
        return false;
    }
    // Read before the pause test, so a volume, mute or group change reaches the channel of a
    // paused source too.
    const float gain = EffectiveVolume();
    if (gain != _appliedGain) {
        _appliedGain = gain;
        AudioDevice::SetChannelGain(_channel, this, gain);
    }
    if (_paused || frame == _startFrame) {
        return true;
    }
    // A frame of 0.02 s at pitch 1.5 adds 0.03 s of clip time.
    _position += realDelta * _pitch;
    const double length = _playingClip->Length();
    if (_position + EndTolerance < length) {
        return true;
    }
    if (Loop && length > 0.0) {
        // Keeps the overshoot: 2.05 s into a 2 s clip goes on at 0.05 s. An empty clip never gets
        // here, as it has no length to divide by.
        _position = std::fmod(_position, length);
        return true;
    }
    // The playback list drops the source itself (it is walking that list now).
    StopChannel();
    _playing = false;
    _position = 0.0;
    _playingClip.reset();
    return false;
}

void AudioSource::StopChannel() {
    if (_channel >= 0) {
        AudioDevice::HaltChannel(_channel, this);
        // Forgetting the number makes a second call do nothing.
        _channel = -1;
    }
}

} // namespace Engine
