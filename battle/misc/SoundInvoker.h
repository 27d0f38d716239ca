#pragma once
// `SoundInvoker`: plays its sound container through the sound facade, by chance: each
// play draws one value in [0, 1] from the engine's random source and plays when it is
// at most `_chance`. So a chance of 1 always plays, and a chance of 0 plays only on a
// draw of exactly 0. Pooled visual effects play it as they start; with `_onEnable` it
// plays each time its object is switched on.

#include "app/sound/SoundContainer.h"
#include "engine/objects/Behaviour.h"

#include <string>

namespace Corvane::Rampart::AudioService {

class SoundInvoker : public Engine::Behaviour {
public:
    // Set in the editor.
    ::Rampart::App::Sound::SoundContainer _soundContainer;
    // 0 to 1.
    float _chance = 1.0f;
    bool _onEnable = false;

    // One draw, whatever the outcome; nothing plays without a sound system (SoundPlayer.h).
    void Play();

    void OnEnable() override;

    std::string TypeName() const override { return "SoundInvoker"; }
};

} // namespace Corvane::Rampart::AudioService
