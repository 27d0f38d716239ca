#pragma once
// `PricePresentor` and its twin `PriceUI`: a price shown by the first visualisers that
// fit it; every other visualiser is hidden.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "ui/currency/PriceVisualizerBase.h"

#include <vector>

namespace Main::UI::Economic {

class PricePresentor : public Engine::Behaviour {
public:
    using IPrice = Corvane::Rampart::Core::Meta::Economic::Currencies::IPrice;

    // Set in the editor.
    std::vector<Engine::Ref<PriceVisuals::PriceVisualizerBase>> _prices;

    // With whether it can be bought now; no price can be had (there is nothing to pay).
    void UpdateView(const IPrice* price);
    // Every visualiser that can show `price` is shown and shows it; the others are hidden.
    void UpdateView(const IPrice* price, bool canBuy);

    std::string TypeName() const override { return "PricePresentor"; }
};

class PriceUI : public PricePresentor {
public:
    void SetPrice(const IPrice* price, bool canBuy) { UpdateView(price, canBuy); }

    std::string TypeName() const override { return "PriceUI"; }
};

} // namespace Main::UI::Economic
