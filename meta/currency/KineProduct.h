#pragma once
// `KineProduct`: a product on a scene object, bought by buttons that its builder wires to
// CanBuy and Buy; its three event lists tell the scene how an attempt went.

#include "engine/objects/Behaviour.h"
#include "engine/ui/UiEvent.h"
#include "meta/currency/Product.h"

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class KineProduct : public Engine::Behaviour {
public:
    struct ProductEvents {
        // After a purchase.
        Engine::UiEvent<> Buy;
        // When asked and the price cannot be paid.
        Engine::UiEvent<> CannotBuy;
        // When asked and the price can be paid.
        Engine::UiEvent<> CanBuy;
    };

    // Set in the builder.
    Currencies::Product Product;
    ProductEvents Events;

    // Raises CanBuy or CannotBuy as the product answers, and returns the answer.
    bool CanBuy();
    // Buys the product when its price can be paid and then raises Buy; otherwise does
    // nothing at all (CannotBuy is CanBuy's to raise).
    void Buy();
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
