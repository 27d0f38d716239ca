#pragma once
// `SoundToggle`: the switch of sound and music (App::Sound::SoundPlayer::SoundEnabled),
// which also follows changes made elsewhere. See SettingToggle.h.

#include "ui/hud/SettingToggle.h"

#include <string>

namespace Rampart::UI::Hud {

class SoundToggle final : public SettingToggle {
public:
    std::string TypeName() const override { return "SoundToggle"; }

private:
    bool IsEnabled() const override;
    void SetEnabled(bool enabled) override;
    void Listen() override;
};

} // namespace Rampart::UI::Hud
