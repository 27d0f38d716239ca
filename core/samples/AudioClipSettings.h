#pragma once
// `AudioClipSettings`: a clip with its volume and pitch range, as scenes carry it.
// Nothing reads it yet; the clip is its resource path until the audio module needs
// more.

#include "engine/json/Field.h"
#include "engine/json/MathFields.h"
#include "engine/math/Vector2.h"

#include <string>
#include <tuple>

namespace Rampart::Core::Samples {

struct AudioClipSettings {
    std::string Clip;
    float Volume = 1.0f;
    // Lowest and highest pitch.
    Engine::Vector2 Pitch{1.0f, 1.0f};

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Clip", &AudioClipSettings::Clip),
                               Engine::Field("Volume", &AudioClipSettings::Volume),
                               Engine::Field("Pitch", &AudioClipSettings::Pitch));
    }
};

} // namespace Rampart::Core::Samples
