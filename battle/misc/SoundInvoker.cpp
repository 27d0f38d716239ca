/*
 * Gates one sound behind a random draw, for direct calls and enabling alike.
 */
#include "battle/misc/SoundInvoker.h"

#include "app/sound/SoundPlayer.h"
#include "engine/time/Random.h"

namespace Corvane::Rampart::AudioService {

void SoundInvoker::Play() {
    // With `_chance` 0.25, a draw of 0.3 stays silent; 0.2 plays.
    if (Engine::Random::Value() > _chance) {
        return;
    }
    ::Rampart::App::Sound::SoundPlayer::PlaySoundFx(&_soundContainer);
}

void SoundInvoker::OnEnable() {
    if (_onEnable) {
        Play();
    }
}

} // namespace Corvane::Rampart::AudioService
