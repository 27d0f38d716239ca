#pragma once
// `AudioSource`: the component that plays a clip — once or looping, at a volume and a
// pitch, through an optional mixer group. Sound effects, the music (a looping source)
// and everything the game hears go through it.
//
// Play time is the engine's: every frame a playing source moves on by the frame's real
// (unscaled) time times its pitch, so sound goes on while the game's time scale is 0,
// and a pitch of 2 ends a clip in half its length. A source that is not looping stops
// once its time reaches the clip's length; `IsPlaying` then reads false. The device
// underneath (AudioDevice) follows this model; without a sound device the model runs
// alone and nothing is heard.
//
// A disabled source, or one on an inactive object, does not play (Play is refused
// with a warning); disabling or destroying a playing source stops it. Uses the object
// model, the runtime's frame hooks and the audio device; main thread only.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/objects/Behaviour.h"

#include <cstdint>
#include <memory>

namespace Engine {

class AudioSource final : public Behaviour {
public:
    std::shared_ptr<AudioClip> Clip;
    std::shared_ptr<AudioMixerGroup> OutputAudioMixerGroup;
    bool Loop = false;
    bool Mute = false;

    float Volume() const { return _volume; }
    // Clamped to 0..1; NaN is refused (logged).
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    // 0..3 (0 holds the sound where it is); NaN, infinite or negative pitches are
    // refused (logged): this engine does not play backwards.
    void SetPitch(float pitch);

    // From the start of `Clip`; restarts a source that is already playing. Without a
    // clip nothing happens; on a disabled source a warning is logged.
    void Play();
    void Stop();
    // Holds the sound where it is; UnPause (or Play, from the start) goes on.
    void Pause();
    void UnPause();
    // True from Play until the clip ends or the source is stopped; false while paused.
    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _playing && _paused; }
    // Seconds into the clip (clip time, so at pitch 2 it runs twice as fast as the
    // frame clock); 0 when not playing.
    float Time() const { return _playing ? static_cast<float>(_position) : 0.0f; }
    // What reaches the mixer: volume, mute and the group's volume and mute combined.
    float EffectiveVolume() const;

    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioPlayback;

    // Moves play time on by `realDelta` seconds, the time of frame `frame`; false once
    // the source has stopped.
    bool Advance(double realDelta, int64_t frame);
    void StopChannel();

    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _playing = false;
    bool _paused = false;
    double _position = 0.0;
    // The frame Play ran in: a source started during a frame has heard none of it yet.
    int64_t _startFrame = -1;
    // The clip being played, kept alive while the device may read it.
    std::shared_ptr<AudioClip> _playingClip;
    int _channel = -1;
    float _appliedGain = -1.0f;
};

} // namespace Engine
