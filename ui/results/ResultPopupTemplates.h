#pragma once
// The code-made templates of this folder's popups, each named after its catalogue entry
// and filling its parent, the screen's popup layer; their roots stay inactive until the
// popup starts:
//   "RuntimeWinPopup"       RuntimeWinPopup: "Victory", the reward rows, the claim buttons
//                           and, for the first levels, the banner of the advertised amount
//   "LosePopup"             RuntimeLosePopup: "Defeat", the reward rows, the claim buttons
//   "MoreTimePopup"         MoreTimePopup: "Time is up!", the fight's money and gems, the
//                           choice of more time or leaving, the countdown
//   "BonusLevelPricePopup"  BonusLevelPricePopup: "Money tower", what to do, the start
//                           button, the countdown
//   "PopupRewardBossDefeated"  PopupRewardBossDefeated: "Boss defeated!", the fallen
//                           tower, the claim buttons with their amounts
//   "MoneyTowerWinPopup"    MoneyTowerWinPopup: "Money tower", the fight's money and gems
//                           free and with an ad, the claim buttons or the continue button

namespace Rampart::UI::Results {

// Registers the templates with the running engine (the popup framework's own first); a
// second call does nothing.
void RegisterResultPopupTemplates();

} // namespace Rampart::UI::Results
