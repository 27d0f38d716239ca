#pragma once
// `AudioMixerGroup`: a named bus that sources play through; its volume and mute
// apply on top of each source's own. The game has two, the player's side and the
// enemies' side. Shared by the sources that use it; a change reaches sources already
// playing on the next frame. Uses nothing else.

#include <string>
#include <utility>

namespace Engine {

class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    float Volume() const { return _volume; }
    // Clamped to 0..1; NaN is refused (logged) and leaves the volume as it was.
    void SetVolume(float volume);
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    // What the group lets through: 0 when muted, else its volume.
    float Gain() const { return _mute ? 0.0f : _volume; }

private:
    std::string _name;
    float _volume = 1.0f;
    bool _mute = false;
};

} // namespace Engine
