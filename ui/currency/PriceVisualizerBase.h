#pragma once
// Price visualisers: each shows one kind of price. A price view (`PricePresentor`,
// `PriceUI`) shows the first fitting ones and hides the others.

#include "engine/objects/Behaviour.h"

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {
class IPrice;
}

namespace Main::UI::Economic::PriceVisuals {

class PriceVisualizerBase : public Engine::Behaviour {
public:
    using IPrice = Corvane::Rampart::Core::Meta::Economic::Currencies::IPrice;

    // Whether this visualiser shows `price` (which may be null: no price).
    virtual bool CanShowPrice(const IPrice* price) const = 0;
    virtual void Show(const IPrice* price, bool canBuy) = 0;
};

// Shows prices of the class T; others, and no price, are declined.
template <class T>
class PriceVisualizer : public PriceVisualizerBase {
public:
    bool CanShowPrice(const IPrice* price) const final {
        const T* typed = dynamic_cast<const T*>(price);
        return typed != nullptr && CanShowTypedPrice(*typed);
    }
    void Show(const IPrice* price, bool canBuy) final {
        if (const T* typed = dynamic_cast<const T*>(price)) {
            ShowTyped(*typed, canBuy);
        }
    }

protected:
    virtual bool CanShowTypedPrice(const T&) const { return true; }
    virtual void ShowTyped(const T& price, bool canBuy) = 0;
};

} // namespace Main::UI::Economic::PriceVisuals
