/*
 * Writes a building's income per minute into its text and lights the matching currency icon; until
 * a reward is stored, a redraw leaves the label as it stands.
 */
#include "meta/map/scene/BuildingInfo.h"

#include "app/config/BuildingRewards.h"
#include "engine/ui/Text.h"
#include "meta/map/scene/CurrencyIcons.h"

#include <fmt/format.h>

namespace Corvane::Rampart::Core::ProgressionMap {

void BuildingInfo::Init(const CurrencyReward* reward) {
    _currencyReward = reward;
    UpdateView();
}

void BuildingInfo::UpdateView() {
    if (_currencyReward == nullptr) {
        return;
    }
    if (Engine::Text* text = _costField.Get()) {
        text->SetText(fmt::format("{0}/min", _currencyReward->AmountPerMinute));
    }
    // The braces follow the field order of `CurrencyIcons` (money, gems, stars), which differs
    // from the order here.
    CurrencyIcons{_moneyIcon, _gemsIcon, _starsIcon}.Show(_currencyReward->Type);
}

} // namespace Corvane::Rampart::Core::ProgressionMap
