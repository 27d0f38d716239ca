#pragma once
// What the price and reward views share: an amount written through an editor-set format
// ("x{0}"), and a currency's shop icon on an image.

#include <string>
#include <string_view>

namespace Engine {
class Image;
}
namespace Corvane::Rampart::Core::Meta::Economic::Currencies {
class Currency;
}

namespace Rampart::UI::Economic {

// `format` with "{0}" replaced by `amount` in decimal. A format that does not parse is
// logged and the amount is shown plain, rather than the view throwing.
std::string FormatAmount(std::string_view format, int amount);

// The currency's ShopIcon (a code-registered sprite) on `icon`; none when the currency
// names no icon or names one that is not registered (logged).
void ShowShopIcon(Engine::Image& icon, const Corvane::Rampart::Core::Meta::Economic::Currencies::Currency& currency);

} // namespace Rampart::UI::Economic
