/*
 * Starts a cloud's particle effects for one emotion and schedules the removal of the whole object,
 * which DisAction can also request without the delay.
 */
#include "core/emoji/CloudHandler.h"

#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/ParticleSystem.h"

namespace Rampart::Core::Emoji {

void CloudHandler::Initialize(EmoType emotion) {
    if (Engine::ParticleSystem* main = MainParticle.Get()) {
        main->Play();
    }
    bool found = false;
    for (const EmoContainer& entry : Emotions) {
        if (entry.EmoType != emotion) {
            continue;
        }
        found = true;
        if (Engine::ParticleSystem* particles = entry.EmoPart.Get()) {
            // Activated before playing, since the effect's object may be inactive until its
            // emotion is chosen.
            particles->GetSceneObject().SetActive(true);
            particles->Play();
        }
        break;
    }
    if (!found) {
        Engine::Log::Warning("CloudHandler on '{}': no effect for emotion {}; playing the cloud alone",
                             GetSceneObject().Name(), static_cast<int>(emotion));
    }
    // Stands outside the search, so a cloud without a matching entry is removed as well.
    Engine::Object::Destroy(GetSceneObject(), LifetimeSeconds);
}

void CloudHandler::DisAction() {
    Engine::Object::Destroy(GetSceneObject());
}

} // namespace Rampart::Core::Emoji
