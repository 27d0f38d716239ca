#pragma once
// `MoreTimeOffer`: the game's offer of more time to the money-tower mode
// (IMoreTimeOffer): the more-time popup (MoreTimePopup) opened on the newest game
// screen, initialised with the mode. Without a game screen, or without the popup in
// the screen's catalogue, nothing is offered.

#include "battle/fight/IMoreTimeOffer.h"

namespace Rampart::UI::Results {

class MoreTimeOffer final : public Corvane::Rampart::Core::Fighting::FightModes::IMoreTimeOffer {
public:
    bool TryOffer(Corvane::Rampart::Core::Fighting::FightModes::MoneyTowerModeHandler& mode,
                  std::string& why) override;
};

} // namespace Rampart::UI::Results
