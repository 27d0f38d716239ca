/*
 * Bridges the money-tower mode to the popup system: a missing screen or catalogue entry becomes a
 * false result with its reason in `why`, while a successful opening leaves `why` untouched.
 */
#include "ui/results/MoreTimeOffer.h"

#include "ui/popups/GameScreen.h"
#include "ui/popups/PopupsConfig.h"
#include "ui/results/MoreTimePopup.h"

namespace Rampart::UI::Results {

bool MoreTimeOffer::TryOffer(Corvane::Rampart::Core::Fighting::FightModes::MoneyTowerModeHandler& mode,
                             std::string& why) {
    Popups::GameScreen* screen = Popups::GameScreen::Instance();
    if (screen == nullptr) {
        why = "no game screen to offer more time on";
        return false;
    }
    try {
        screen->OpenPopup<MoreTimePopup>([&mode](MoreTimePopup& popup) { popup.Init(mode); }, {}, true);
    } catch (const Popups::MissingPopupError& error) {
        // Other kinds of exception are not caught and reach the caller.
        why = error.what();
        return false;
    }
    return true;
}

} // namespace Rampart::UI::Results
