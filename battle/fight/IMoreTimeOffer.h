#pragma once
// `IMoreTimeOffer`: the offer of more time that the money-tower mode makes when its
// countdown first runs out (MoneyTowerModeHandler). The interface implements it (the
// more-time popup on the game screen, ui/results) and the composition root names that
// implementation (game/InterfaceImplementations.cpp), so the mode includes no interface code.

#include <string>

namespace Corvane::Rampart::Core::Fighting::FightModes {

class MoneyTowerModeHandler;

class IMoreTimeOffer {
public:
    // The game's offer; it lives for the run.
    static IMoreTimeOffer& Game();

    virtual ~IMoreTimeOffer() = default;

    // Offers more time on `mode`, whose RestoreTime or LeftFromMode the player's choice
    // then calls. False, with `why` set, when nothing can be offered.
    virtual bool TryOffer(MoneyTowerModeHandler& mode, std::string& why) = 0;

protected:
    IMoreTimeOffer() = default;
    IMoreTimeOffer(const IMoreTimeOffer&) = default;
    IMoreTimeOffer& operator=(const IMoreTimeOffer&) = default;
};

} // namespace Corvane::Rampart::Core::Fighting::FightModes
