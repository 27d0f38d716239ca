/*
 * Passes a scene button's question and purchase on to the product, and turns each outcome into an
 * event the scene can answer.
 */
#include "meta/currency/KineProduct.h"

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

bool KineProduct::CanBuy() {
    if (Product.CanBuy()) {
        Events.CanBuy.Invoke();
        return true;
    }
    Events.CannotBuy.Invoke();
    return false;
}

void KineProduct::Buy() {
    if (Product.TryBuy()) {
        Events.Buy.Invoke();
    }
}

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
