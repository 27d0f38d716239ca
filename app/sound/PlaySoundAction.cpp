/*
 * Passes the action's clip name to the sound facade when fired.
 */
#include "app/sound/PlaySoundAction.h"

#include "app/sound/SoundPlayer.h"

namespace Main::SoundSystem::Utils {

void PlaySoundAction::Fire() {
    Rampart::App::Sound::SoundPlayer::PlaySoundFx(ClipName);
}

} // namespace Main::SoundSystem::Utils
