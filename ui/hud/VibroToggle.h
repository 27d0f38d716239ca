#pragma once
// `VibroToggle`: the haptics switch (App::Haptics::VibrationManager::VibrateEnabled).
// See SettingToggle.h.

#include "ui/hud/SettingToggle.h"

#include <string>

namespace Rampart::UI::Hud {

class VibroToggle final : public SettingToggle {
public:
    std::string TypeName() const override { return "VibroToggle"; }

private:
    bool IsEnabled() const override;
    void SetEnabled(bool enabled) override;
};

} // namespace Rampart::UI::Hud
