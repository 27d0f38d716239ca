/*
 * Ties the shared toggle behaviour to the sound player's enabled flag and refreshes the view when
 * the player reports a change.
 */
#include "ui/hud/SoundToggle.h"

#include "app/sound/SoundPlayer.h"

namespace Rampart::UI::Hud {

bool SoundToggle::IsEnabled() const {
    return App::Sound::SoundPlayer::SoundEnabled();
}

void SoundToggle::SetEnabled(bool enabled) {
    App::Sound::SoundPlayer::SetSoundEnabled(enabled);
}

void SoundToggle::Listen() {
    // Resolved at each report, so a toggle already destroyed is passed over.
    const Engine::Ref<SettingToggle> self(*this);
    _settingSubscription = App::Sound::SoundPlayer::AddSoundEnabledChanged([self] {
        if (SettingToggle* toggle = self.Get()) {
            toggle->UpdateView();
        }
    });
}

} // namespace Rampart::UI::Hud
