/*
 * Shows a price in currency as coloured text and an icon, and decides which prices count as free.
 * Text and icon are independent, so either may be left unset.
 */
#include "ui/currency/CurrencyPriceVisualizer.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/currency/Free.h"
#include "ui/currency/CurrencyViewText.h"

namespace Main::UI::Economic::PriceVisuals {

void CurrencyPriceVisualizer::ShowTyped(const Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyPrice& price,
                                        bool canBuy) {
    if (Engine::Text* text = _text.Get()) {
        text->SetText(::Rampart::UI::Economic::FormatAmount(_textFormat, price.Count));
        text->SetColor(canBuy ? _canBuyColor : _cannotBuyColor);
    }
    Engine::Image* icon = _icon.Get();
    // A price without a currency leaves the icon as it was.
    if (icon != nullptr && price.Currency) {
        ::Rampart::UI::Economic::ShowShopIcon(*icon, *price.Currency);
    }
}

bool FreePriceVisualizer::CanShowPrice(const IPrice* price) const {
    // The cast yields null for any other kind of price, which is then refused.
    return price == nullptr || dynamic_cast<const Corvane::Rampart::Core::Meta::Economic::Currencies::Free*>(price);
}

} // namespace Main::UI::Economic::PriceVisuals
