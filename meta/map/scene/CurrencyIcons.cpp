/*
 * Turns a currency type into one on/off switch for each icon, so the icon shown before need not be
 * remembered.
 */
#include "meta/map/scene/CurrencyIcons.h"

#include "meta/map/scene/ViewSwitch.h"

namespace Corvane::Rampart::Core::ProgressionMap {

void CurrencyIcons::Show(Meta::Economic::Currencies::CurrencyType type) const {
    using Meta::Economic::Currencies::CurrencyType;
    // Without this return, a type outside the three would fail every comparison below and hide all
    // the icons.
    if (type != CurrencyType::Money && type != CurrencyType::Gems && type != CurrencyType::Stars) {
        return;
    }
    SetShown(Money, type == CurrencyType::Money);
    SetShown(Gems, type == CurrencyType::Gems);
    SetShown(Stars, type == CurrencyType::Stars);
}

} // namespace Corvane::Rampart::Core::ProgressionMap
