#pragma once
// Sound and music: `SoundPlayer`, the static facade through which the game plays its
// short sound effects. For now it holds only the by-name form that the hittable objects
// call; the typed forms, the sound switch and the registered sound system join it with
// the sound system itself.
//
// This folder owns the sound facade. It may use the engine's audio and preferences.
// Main thread only.

#include <string_view>

namespace Rampart::App::Sound {

class SoundPlayer {
public:
    SoundPlayer() = delete;

    // A sound request by name ("EnemyDie", "EnemyHit", "Win", "Lose", "Shot",
    // "Upgrade_Successful" and designer-set names). No name is bound to a sound type,
    // so this plays nothing and reports nothing: callers state where a sound belongs,
    // and binding names to types later makes them audible without touching the callers.
    static void PlaySoundFx(std::string_view soundName);
};

} // namespace Rampart::App::Sound
