/*
 * Narrows a reward to a currency reward and writes its count and icon.
 */
#include "ui/currency/RewardPresentor.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/currency/CurrencyReward.h"
#include "ui/currency/CurrencyViewText.h"

namespace Rampart::UI::Economic {

void RewardPresentor::UpdateView(const Corvane::Rampart::Core::Meta::Economic::Currencies::IReward* reward) {
    const auto* currencyReward =
        dynamic_cast<const Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyReward*>(reward);
    // The cast gives null both for no reward and for another class, so one test covers both.
    if (currencyReward == nullptr) {
        return;
    }
    if (Engine::Text* text = _countText.Get()) {
        text->SetText(FormatAmount(_countTextFormat, currencyReward->Count.Count()));
    }
    Engine::Image* icon = _currencyIcon.Get();
    // Independent of the text: a reward without a currency still updates the amount.
    if (icon != nullptr && currencyReward->Currency) {
        ShowShopIcon(*icon, *currencyReward->Currency);
    }
}

} // namespace Rampart::UI::Economic
