#pragma once
// The code-made template of the map's popup, named after its catalogue entry and filling
// its parent, the screen's popup layer; its root stays inactive until the popup starts:
//   "OfflineEarnPopup"  OfflineEarnPopup: "While you were away", the collected money and
//                       gems, "Take" and the advertisement's "x2" with its amounts
// And `OfflineEarnOffer`, the interface's side of the level's offline-earnings offer:
// it opens that popup on the game screen.

#include "battle/level/OfflineEarnPopupListener.h"

namespace Rampart::UI::Map {

// Registers the template with the running engine (the popup framework's own first); a
// second call does nothing.
void RegisterMapPopupTemplates();

class OfflineEarnOffer final : public Corvane::Rampart::Core::IOfflineEarnOffer {
public:
    // Opens "OfflineEarnPopup" on the game screen; false (logged) without one.
    bool Open() override;
};

} // namespace Rampart::UI::Map
