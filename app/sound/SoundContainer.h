#pragma once
// `SoundContainer`: one set of interchangeable clips of a sound type, with the ranges
// that each play draws its volume and pitch from. A clip slot may be empty (null in
// the file); empty slots are never played.

#include "app/sound/AudioClipJson.h"
#include "app/sound/SoundType.h"
#include "engine/audio/AudioClip.h"
#include "engine/json/Field.h"
#include "engine/json/MathFields.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <tuple>
#include <vector>

namespace Rampart::App::Sound {

struct SoundContainer {
    SoundType Key = SoundType::PlaceModule;
    // Minimum (x) and maximum (y), both included; 0..1.
    Engine::Vector2 Volume{1.0f, 1.0f};
    // Minimum (x) and maximum (y), both included; 1 is the clip's own pitch.
    Engine::Vector2 Pitch{1.0f, 1.0f};
    std::vector<std::shared_ptr<Engine::AudioClip>> Clips;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("Key", &SoundContainer::Key), Engine::Field("Volume", &SoundContainer::Volume),
            Engine::Field("Pitch", &SoundContainer::Pitch), Engine::Field("Clips", &SoundContainer::Clips));
    }
};

} // namespace Rampart::App::Sound
