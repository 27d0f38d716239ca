#pragma once
// `GameScreen`: the game's popup screen, which all game code reaches through
// `Instance`, and which turns the popup keys of the event bus (`PopupsEnum`) into
// popups: each key opens its catalogue entry by name on the newest game screen, never
// fast, with the backdrop tap closing only the start popup:
//
//   OpenStartGame           "StartGamePopup"           on close: GameStatesEM::StartGame
//   OpenLosePopup           "LosePopup"                Initialize(reward)
//   OpenWinPopup            "RuntimeWinPopup"          Initialize(reward)
//   OpenChestPopup          "ChestPopup"               (initialises itself)
//   OpenWinMoneyTowerPopup  "MoneyTowerWinPopup"       Initialize()
//   OpenDuplicateModule     "DuplicateModulePopup"     Initialize(module)
//   OpenRewardBossPopup     "PopupRewardBossDefeated"  Initialize(reward)
//   OpenViewPopup           "ViewPopup"                Init(); on close: the payload's CloseAction
//   OpenMoneyTowerInfo      "BonusLevelPricePopup"     on close: the payload's CloseAction
//
// The entries initialised with a payload are opened as `IInitializedPopup` of it, so
// an entry that cannot take its payload is refused at the request (MissingPopupError,
// raised to the publisher) rather than shown without it.
//
// `Instance` is the newest game screen while it lives and reads as empty once it is
// destroyed. The bus subscriptions live from creation to destruction; while an older
// game screen lives on beside a newer one, only the newest opens popups.

#include "core/events/EventDisposal.h"
#include "engine/objects/Ref.h"
#include "ui/popups/BaseScreen.h"

namespace Rampart::UI::Popups {

class GameScreen final : public BaseScreen {
public:
    // The newest live game screen; null when there is none.
    static GameScreen* Instance() { return _instance.Get(); }

    // Plays the click and opens "SettingsPopup", the backdrop tap closing it.
    void Settings();

    void Awake() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "GameScreen"; }

private:
    void Subscribe();
    bool IsNewest() const;

    static inline Engine::Ref<GameScreen> _instance;
    Tq::EventManager::Events::Dispose::EventDisposal disp;
};

} // namespace Rampart::UI::Popups
