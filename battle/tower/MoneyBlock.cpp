/*
 * Pays a money module's rewards at its death and shows the amounts as floating texts. Init narrows
 * the level's preset to a money preset and keeps a pointer to it without owning it, and Die reads
 * the rewards through that pointer. The preset therefore has to outlive the block.
 */
#include "battle/tower/MoneyBlock.h"

#include "battle/tower/MoneyBlockPreset.h"
#include "engine/log/Contract.h"
#include "engine/objects/Transform.h"
#include "meta/currency/CurrenciesManager.h"
#include "ui/hud/TextDamageManager.h"

#include <string>
#include <string_view>

namespace Rampart::Battle::Tower {

namespace {

using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;

std::string_view MessageTypeOf(CurrencyType currency) {
    switch (currency) {
    case CurrencyType::Money:
        return "FightMoneyBlock";
    case CurrencyType::Gems:
        return "FightGemsBlock";
    default:
        return {};
    }
}

} // namespace

void MoneyBlock::Init(BlockPreset& preset, Combat::Damage::ITeamHolder& teamHolder) {
    TowerPartBattle::Init(preset, teamHolder);
    // The cast gives null for a preset of another class, and Die takes that null as nothing to
    // pay.
    _preset = dynamic_cast<MoneyBlockPreset*>(&preset);
    if (_preset == nullptr) {
        Engine::ContractFailed("'{}': MoneyBlock::Init refused: the level's preset is not a money preset; "
                               "give money modules MoneyBlockPreset levels",
                               Name());
    }
}

void MoneyBlock::Die() {
    TowerPartBattle::Die();
    if (_preset == nullptr) {
        return;
    }
    // The payout comes before the display is looked up, so a missing display costs the texts but
    // not the money.
    Corvane::Rampart::Core::Meta::Economic::Currencies::CurrenciesManager::AddInGameCurrency(
        _preset->Rewards);
    UI::Hud::TextDamageManager* texts = UI::Hud::TextDamageManager::Instance().Get();
    if (texts == nullptr) {
        return;
    }
    const Engine::Vector3 position = GetTransform().Position();
    for (const auto& reward : _preset->Rewards) {
        texts->Show(std::to_string(reward.Amount), position, MessageTypeOf(reward.CurrencyType));
    }
}

} // namespace Rampart::Battle::Tower
