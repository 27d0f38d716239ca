#pragma once
// `GameProgressionPrice`: a number of won levels (the saved win count, PlayerStats).
// Affordable once the player has won at least `_requiresVictories` levels; wins are not
// consumed by buying.

#include "meta/currency/IPrice.h"

#include <tuple>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class GameProgressionPrice : public IPrice {
public:
    GameProgressionPrice() = default;
    explicit GameProgressionPrice(int requiresVictories) : _requiresVictories(requiresVictories) {}

    // Set in the asset.
    int _requiresVictories = 4;

    bool IsCanBuy() const override;
    void Buy() override {}

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("_requiresVictories", &GameProgressionPrice::_requiresVictories));
    }
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
