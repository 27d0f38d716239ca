/*
 * Gives the currency views their amount text and shop icon. Bad editor data, be it a broken format
 * or an unknown icon name, ends in a warning and a plain result.
 */
#include "ui/currency/CurrencyViewText.h"

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "meta/currency/Currency.h"

#include <fmt/format.h>

namespace Rampart::UI::Economic {

std::string FormatAmount(std::string_view format, int amount) {
    try {
        // The format is known only at run time, so errors surface as exceptions: "x{0}" with 5
        // gives "x5", while "x{0" or "x{1}" throws and gives "5".
        return fmt::format(fmt::runtime(format), amount);
    } catch (const fmt::format_error& error) {
        Engine::Log::Warning("The amount format '{0}' does not parse ({1}); the amount is shown plain", format,
                             error.what());
        return std::to_string(amount);
    }
}

void ShowShopIcon(Engine::Image& icon, const Corvane::Rampart::Core::Meta::Economic::Currencies::Currency& currency) {
    if (currency.ShopIcon.empty()) {
        icon.SetSprite(nullptr);
        return;
    }
    std::shared_ptr<Engine::Sprite> sprite = Engine::Resources::Load<Engine::Sprite>(currency.ShopIcon);
    if (!sprite) {
        Engine::Log::Warning("Currency '{0}': its shop icon '{1}' is not a registered sprite", currency.Name(),
                             currency.ShopIcon);
    }
    // After a failed load this sets null, so an icon shown for an earlier currency does not
    // linger.
    icon.SetSprite(std::move(sprite));
}

} // namespace Rampart::UI::Economic
