#include "meta/currency/GameProgressionPrice.h"

#include "app/gamestate/PlayerStats.h"

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

bool GameProgressionPrice::IsCanBuy() const {
    // In doubles, as the win count is kept: no int arithmetic to overflow at the limits.
    return ::Rampart::App::GameState::PlayerStats::WinsCount() > static_cast<double>(_requiresVictories) - 1.0;
}

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
