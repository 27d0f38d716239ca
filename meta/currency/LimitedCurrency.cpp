/*
 * Cuts a written count down to the ceiling, then leaves the storing to the base setter.
 */
#include "meta/currency/LimitedCurrency.h"

#include <algorithm>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

void LimitedCurrency::SetCount(int value) {
    Currency::SetCount(std::min(value, MaxCount));
}

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
