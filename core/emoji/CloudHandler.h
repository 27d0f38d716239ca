#pragma once
// `CloudHandler`: the particle cloud of one emotion above a character; plays the main
// effect and the emotion's own, and removes its object five seconds later.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Rampart::Core::Emoji {

enum class EmoType { Cry = 0, Happy = 1, Falling = 2, Scared = 3 };

struct EmoContainer {
    Engine::Ref<Engine::ParticleSystem> EmoPart;
    Emoji::EmoType EmoType = Emoji::EmoType::Cry;
};

class CloudHandler final : public Engine::Behaviour {
public:
    static constexpr float LifetimeSeconds = 5.0f;

    // Set by the scene builder.
    Engine::Ref<Engine::ParticleSystem> MainParticle;
    std::vector<EmoContainer> Emotions;

    // Plays the main effect and the first entry of the emotion (its object activated);
    // an emotion with no entry plays the main effect alone and says so on the log.
    // Either way the cloud goes after LifetimeSeconds of game time.
    void Initialize(EmoType emotion);
    // Destroys the cloud's object.
    void DisAction();

    std::string TypeName() const override { return "CloudHandler"; }
};

} // namespace Rampart::Core::Emoji
