#pragma once
// `ChestReward`: a group of rewards taken together, in order. An empty entry (null in the
// asset) gives nothing.

#include "meta/currency/IReward.h"

#include <memory>
#include <tuple>
#include <vector>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class ChestReward : public IReward {
public:
    ChestReward() = default;
    explicit ChestReward(std::vector<std::shared_ptr<IReward>> rewards) : Rewards(std::move(rewards)) {}

    // Set in the asset.
    std::vector<std::shared_ptr<IReward>> Rewards;

    void TakeReward() override;

    static constexpr auto Fields() { return std::make_tuple(Engine::Field("Rewards", &ChestReward::Rewards)); }
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
