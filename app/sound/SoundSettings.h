#pragma once
// `SoundSettings`: what one play uses, drawn from a container: a clip, the mixer group,
// a volume and a pitch.

#include "app/sound/SoundContainer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"

#include <memory>

namespace Rampart::App::Sound {

struct SoundSettings {
    // Null when the container had no clip to give.
    std::shared_ptr<Engine::AudioClip> Clip;
    // Null: the source keeps its own group.
    std::shared_ptr<Engine::AudioMixerGroup> Group;
    float Volume = 1.0f;
    float Pitch = 1.0f;

    // Draws, through Engine::Random and in this order: a clip of `container` (no draw
    // and no clip when its list is empty; the drawn slot may itself be empty), the
    // pitch, then the volume, each uniform over its range with both ends included.
    static SoundSettings From(const SoundContainer& container,
                              std::shared_ptr<Engine::AudioMixerGroup> group);
    // The same with a clip chosen by the caller: only pitch and volume are drawn.
    static SoundSettings WithClip(const SoundContainer& container, std::shared_ptr<Engine::AudioClip> clip,
                                  std::shared_ptr<Engine::AudioMixerGroup> group);
};

} // namespace Rampart::App::Sound
