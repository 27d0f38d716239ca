#pragma once
// `Main::SoundSystem::Utils::PlaySoundAction`: the sound module's own sound action. It
// asks for its clip by name, and no name is bound to a sound type (SoundPlayer.h), so
// it plays nothing.

#include "core/triggers/ActionBase.h"

#include <string>

namespace Main::SoundSystem::Utils {

class PlaySoundAction : public Rampart::Core::Triggers::ActionBase {
public:
    // Set in the builder.
    std::string ClipName;

    void Fire() override;

    std::string TypeName() const override { return "PlaySoundAction"; }
};

} // namespace Main::SoundSystem::Utils
