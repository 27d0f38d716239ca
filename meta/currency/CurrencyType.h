#pragma once
// `CurrencyType`: the game's currencies, stored as their integer value.

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

enum class CurrencyType : int {
    Money = 0,
    Gems = 1,
    Stars = 2,
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
