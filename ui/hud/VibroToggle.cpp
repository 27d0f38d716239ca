/*
 * Reads and writes the haptics flag for the shared toggle, without subscribing to changes made
 * elsewhere.
 */
#include "ui/hud/VibroToggle.h"

#include "app/haptics/VibrationManager.h"

namespace Rampart::UI::Hud {

bool VibroToggle::IsEnabled() const {
    return App::Haptics::VibrationManager::VibrateEnabled();
}

void VibroToggle::SetEnabled(bool enabled) {
    App::Haptics::VibrationManager::SetActive(enabled);
}

} // namespace Rampart::UI::Hud
