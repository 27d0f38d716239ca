#pragma once
// `MoneyBlockPreset`: one level of a money module: what it pays into the fight's
// currencies when it is destroyed.

#include "battle/tower/BlockPreset.h"
#include "meta/currency/CurrencyRewardData.h"

#include <tuple>
#include <vector>

namespace Rampart::Battle::Tower {

class MoneyBlockPreset final : public BlockPresetKind<MoneyBlockPreset> {
public:
    std::vector<Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRewardData> Rewards;

    static constexpr auto Fields() {
        return std::tuple_cat(BlockPreset::Fields(),
                              std::make_tuple(Engine::Field("Rewards", &MoneyBlockPreset::Rewards)));
    }
};

} // namespace Rampart::Battle::Tower
