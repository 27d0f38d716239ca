#pragma once
// The code-made template of the rate prompt, "IARPopup", filling its parent (the
// screen's popup layer), its root inactive until the popup starts: a question, a row of
// five star buttons (grey, lit gold), the "Later" button, the "Done" button that takes
// its place once a star is clicked, and the thanks shown after "Done". Laid out in the
// canvas units of the 1080 × 1920 design, like the other popups.
//
// This folder holds the look of the prompt whose behaviour is app/rate's; it uses the
// popup framework (ui/popups) and the result popups' pieces (ui/results).

namespace Rampart::UI::Rate {

// The template's name, as the popup catalogue lists it.
inline constexpr const char* RatePopupName = "IARPopup";

// Registers the template with the running engine (the popup framework's own first); a
// second call does nothing.
void RegisterRatePopupTemplate();

} // namespace Rampart::UI::Rate
