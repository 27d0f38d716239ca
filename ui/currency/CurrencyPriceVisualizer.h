#pragma once
// `CurrencyPriceVisualizer`: a currency price as its amount ("x{0}") in the colour of
// whether it can be paid, beside the currency's shop icon.

#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "meta/currency/CurrencyPrice.h"
#include "ui/currency/PriceVisualizerBase.h"

#include <string>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Main::UI::Economic::PriceVisuals {

class CurrencyPriceVisualizer
    : public PriceVisualizer<Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyPrice> {
public:
    // Set in the editor.
    Engine::Ref<Engine::Text> _text;
    std::string _textFormat = "x{0}";
    Engine::Ref<Engine::Image> _icon;
    Engine::Color _canBuyColor = Engine::Color::White();
    Engine::Color _cannotBuyColor{1.0f, 0.0f, 0.0f, 1.0f};

    std::string TypeName() const override { return "CurrencyPriceVisualizer"; }

protected:
    void ShowTyped(const Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyPrice& price,
                   bool canBuy) override;
};

// `FreePriceVisualizer`: shows no price and the free price, by being there.
class FreePriceVisualizer : public PriceVisualizerBase {
public:
    bool CanShowPrice(const IPrice* price) const override;
    void Show(const IPrice*, bool) override {}

    std::string TypeName() const override { return "FreePriceVisualizer"; }
};

} // namespace Main::UI::Economic::PriceVisuals
