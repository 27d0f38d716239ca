/*
 * Builds the sound system, its effect pool and the music player under a given parent. Clips,
 * configuration and template come first; the objects are then created inactive, wired together and
 * switched on last. The caller gets references to the system and the music player.
 */
#include "app/sound/SoundObjects.h"

#include "app/sound/SoundClips.h"
#include "app/sound/SoundConfig.h"
#include "app/sound/SoundFx.h"
#include "app/sound/SoundFxPool.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/SceneObject.h"
#include "engine/scenes/TemplateRegistry.h"

#include <memory>
#include <string>

namespace Rampart::App::Sound {

void RegisterSoundFxTemplate() {
    Engine::TemplateRegistry& templates = Engine::TemplateRegistry::Get();
    if (templates.Has(SoundFxTemplateName)) {
        return;
    }
    // The template is stored as a function that builds a fresh object with its source already
    // linked, so SoundFx does not have to search for it.
    templates.Register(std::string(SoundFxTemplateName), []() -> Engine::SceneObject& {
        Engine::SceneObject& root = Engine::SceneObject::Create(std::string(SoundFxTemplateName));
        auto& source = root.AddComponent<Engine::AudioSource>();
        root.AddComponent<SoundFx>().AudioSource = Engine::Ref<Engine::AudioSource>(source);
        return root;
    });
}

SoundObjects CreateSoundObjects(Engine::SceneObject& parent) {
    // The configuration names its clips by resource path, so the clips must be registered before
    // it is read.
    SoundClips::RegisterAll();
    // First, so that a broken configuration leaves nothing half built.
    const SoundConfig& config = SoundConfig::Instance();
    RegisterSoundFxTemplate();

    // Built inactive and switched on at the end, so that every component wakes with
    // its fields already set, inside a builder or not.
    Engine::SceneObject& systemObject = Engine::SceneObject::Create("SoundSystem", &parent);
    systemObject.SetActive(false);
    Engine::SceneObject& poolObject = Engine::SceneObject::Create("SoundFxPool", &systemObject);
    auto& pool = poolObject.AddComponent<SoundFxPool>();
    // The pool needs its template name before it wakes, because Awake initialises it at once.
    pool._blueprint = Engine::Template{std::string(SoundFxTemplateName)};
    auto& system = systemObject.AddComponent<SoundSystem>();
    system._pool = Engine::Ref<SoundFxPool>(pool);
    // Only the address is stored, so the configuration must outlive the system.
    system._library = &config;
    system._playerAudioMixerGroup = std::make_shared<Engine::AudioMixerGroup>("Player");
    system._enemyAudioMixerGroup = std::make_shared<Engine::AudioMixerGroup>("Enemy");

    Engine::SceneObject& musicObject = Engine::SceneObject::Create("BackgroundMusic", &parent);
    musicObject.SetActive(false);
    // BackgroundMusic looks for a source on its own object when it wakes, so the source must be
    // there before activation.
    musicObject.AddComponent<Engine::AudioSource>();
    auto& music = musicObject.AddComponent<BackgroundMusic>();

    SoundObjects made{Engine::Ref<SoundSystem>(system), Engine::Ref<BackgroundMusic>(music)};
    systemObject.SetActive(true);
    musicObject.SetActive(true);
    return made;
}

} // namespace Rampart::App::Sound
