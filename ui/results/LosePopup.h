#pragma once
// `LosePopup`: the base of the popups that end a lost fight. Opening it asks for an
// interstitial advertisement (the gate refuses one during its cooldown) and keeps the
// fight's bundle. It restarts the level once: whichever of its exit wait (when
// `_needExitTime`, started once, at the initialisation) and a restart request comes
// first decides, and every later one does nothing.

#include "engine/routines/Routine.h"
#include "meta/currency/CompositeCurrencyData.h"
#include "ui/popups/IInitializedPopup.h"
#include "ui/popups/Popup.h"

#include <string>

namespace Rampart::UI::Results {

using Corvane::Rampart::Core::Meta::Economic::Currencies::CompositeCurrencyData;

class LosePopup : public Popups::Popup, public Popups::IInitializedPopup<CompositeCurrencyData> {
public:
    // Set in the editor: restart on its own `_exitTime` real seconds after opening.
    bool _needExitTime = false;
    float _exitTime = 2.0f;

    CompositeCurrencyData Reward;

    void Initialize(const CompositeCurrencyData& reward) override;
    // Raises MainEnumEvent::Restart and closes, once.
    void RestartLevel();

    // Whether the popup has restarted the level.
    bool CloseInvoked() const { return _closeInvoked; }

protected:
    void OnAwake() override {}
    void OnStart() override {}

private:
    Engine::Routine ExitAfterWait();

    bool _closeInvoked = false;
    Engine::RoutineHandle _exitWait;
};

} // namespace Rampart::UI::Results
