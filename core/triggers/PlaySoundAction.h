#pragma once
// `Utils::Triggers::Actions::PlaySoundAction`: asks the sound facade for the sound of
// `ClipName`. (The sound module's own action of the same name, which does nothing, joins
// the sound folder with the sound system.)

#include "app/sound/SoundPlayer.h"
#include "core/triggers/ActionBase.h"

#include <string>

namespace Utils::Triggers::Actions {

class PlaySoundAction : public Rampart::Core::Triggers::ActionBase {
public:
    // Set in the builder.
    std::string ClipName;

    void Fire() override { Rampart::App::Sound::SoundPlayer::PlaySoundFx(ClipName); }

    std::string TypeName() const override { return "PlaySoundAction"; }
};

} // namespace Utils::Triggers::Actions
