/*
 * Turns a container's clips and ranges into the fixed values for one play. From picks a random
 * clip and passes it to WithClip, which draws pitch and volume for a clip already chosen.
 */
#include "app/sound/SoundSettings.h"

#include "engine/time/Random.h"

#include <utility>

namespace Rampart::App::Sound {

SoundSettings SoundSettings::From(const SoundContainer& container,
                                  std::shared_ptr<Engine::AudioMixerGroup> group) {
    std::shared_ptr<Engine::AudioClip> clip;
    if (!container.Clips.empty()) {
        // The upper bound is exclusive: three clips give an index from 0 to 2. An empty list skips
        // the draw and leaves the clip null, which SoundFx ignores.
        const int index = Engine::Random::Range(0, static_cast<int>(container.Clips.size()));
        clip = container.Clips[static_cast<std::size_t>(index)];
    }
    return WithClip(container, std::move(clip), std::move(group));
}

SoundSettings SoundSettings::WithClip(const SoundContainer& container,
                                      std::shared_ptr<Engine::AudioClip> clip,
                                      std::shared_ptr<Engine::AudioMixerGroup> group) {
    SoundSettings settings;
    settings.Clip = std::move(clip);
    settings.Group = std::move(group);
    // Equal bounds, such as the default 1 and 1, give a fixed value.
    settings.Pitch = Engine::Random::Range(container.Pitch.x, container.Pitch.y);
    settings.Volume = Engine::Random::Range(container.Volume.x, container.Volume.y);
    return settings;
}

} // namespace Rampart::App::Sound
