#pragma once
// The code-made template "UpgradePopup", filling its parent (the screen's popup layer),
// its root inactive until the popup starts: the title "Upgrades", one row per upgrade
// slot of the game configuration (the row is the slot's button: its badge, title and
// bonus on the left, the price of the next level with a gem on the right, green while
// it can be bought and grey otherwise), the advertisement's offer of gems under the rows
// and a close button in the corner. Laid out in the canvas units of the 1080 × 1920
// design, like the other popups.

namespace Rampart::UI::Upgrades {

// The template's name, as the popup catalogue lists it.
inline constexpr const char* UpgradePopupName = "UpgradePopup";

// Registers the template with the running engine (the popup framework's own first); a
// second call does nothing.
void RegisterUpgradePopupTemplate();

} // namespace Rampart::UI::Upgrades
