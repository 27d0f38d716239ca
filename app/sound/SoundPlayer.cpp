#include "app/sound/SoundPlayer.h"

namespace Rampart::App::Sound {

void SoundPlayer::PlaySoundFx(std::string_view soundName) {
    // No name maps to a sound type yet (see the header).
    (void)soundName;
}

} // namespace Rampart::App::Sound
