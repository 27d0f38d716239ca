#pragma once
// Result popups: what the player sees when a fight ends, and the popups the fight modes
// open on the way. The win popup (`WinPopup`, and `RuntimeWinPopup` in the catalogue as
// "RuntimeWinPopup") and the lose popup (`LosePopup`, and `RuntimeLosePopup` as
// "LosePopup") show the fight's reward bundle through a `RewardClaimSummary` made of
// `RewardItemView` rows, let the player claim it for free or multiplied after a rewarded
// advertisement, fly the money into the head-up counter, and move on: a win to the
// boss-reward popup, the unlocking popup or the next level, a loss to a restart. The
// two further win popups that pay currency (`PopupRewardBossDefeated` after a boss,
// `MoneyTowerWinPopup` after a money-tower fight, on `CurrencyClaimPopup`), the
// money-tower mode's popups (`MoreTimePopup`, `BonusLevelPricePopup`) live here too, as
// do the code-made templates of all of them (ResultPopupTemplates.h).
//
// This folder uses the popup framework (ui/popups), the widgets (ui/widgets), the currency
// hub and the reward bundle (meta/currency), the advertisement gate (app/ads), the event
// bus, the level and its tower's buffs (battle/level, battle/buffs), the game context's
// levels manager and the fight's configuration (battle/tower), the fight's loot-box drops
// (battle/lootbox) and the loot-box slots (meta/lootbox). Main thread only.
//
// `WinPopup`: the base of the popups that end a won fight. It moves on once: whichever
// of its exit wait (when `_needExitTime`), the claim's chain (`ShowNextPopUp`) and a
// direct `NextLevel` or `RestartLevel` comes first decides, and every later one does
// nothing, so the next level or the restart is asked for exactly once. A chained popup
// that cannot open (no game screen, or its catalogue entry is missing) gives way to the
// next level rather than leaving the player on a closed popup.

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "meta/currency/CompositeCurrencyData.h"
#include "ui/popups/IInitializedPopup.h"
#include "ui/popups/Popup.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Rampart::UI::Results {

using Corvane::Rampart::Core::Meta::Economic::Currencies::CompositeCurrencyData;

class WinPopup : public Popups::Popup, public Popups::IInitializedPopup<> {
public:
    // Set in the editor: leave on its own `_exitTime` real seconds after opening.
    bool _needExitTime = false;
    float _exitTime = 2.0f;

    // Starts the exit wait when `_needExitTime`.
    void Initialize() override;

    // Raises the legacy level number and MainEnumEvent::NextLevel, then closes.
    void NextLevel();
    // Raises MainEnumEvent::Restart, then closes.
    void RestartLevel();
    // The claim's chain: the boss-reward popup when the reward has a boss part, else the
    // unlocking popup when the shop has unlocked a module, else the next level.
    void ShowNextPopUp();

    // Whether the popup has moved on.
    bool CloseInvoked() const { return _closeInvoked; }

protected:
    void OnAwake() override {}
    void OnStart() override {}

    // The fight's bundle; set by the popups that are initialised with one.
    std::optional<CompositeCurrencyData> _reward;

private:
    // False when the popup has moved on already; otherwise marks it moved on and stops
    // the exit wait.
    bool TryMoveOn();
    void RaiseNextLevel();
    // Runs `raise`, which asks the game screen for the popup `name`; false (logged) when
    // no game screen is there to open it or its entry is missing.
    static bool TryRaise(std::string_view name, const std::function<void()>& raise);
    Engine::Routine ExitAfterWait();

    bool _closeInvoked = false;
    Engine::RoutineHandle _exitWait;
};

} // namespace Rampart::UI::Results
