#include "meta/currency/CompositeCurrencyData.h"

#include <algorithm>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

RewardType RewardTypeOf(RewardOwner owner) {
    switch (owner) {
    case RewardOwner::Boss:
    case RewardOwner::Gems:
        return RewardType::Specific;
    case RewardOwner::DestroyedModules:
    case RewardOwner::LootBoxes:
        return RewardType::DontModifier;
    case RewardOwner::Money:
        break;
    }
    return RewardType::Common;
}

void CompositeCurrencyData::Add(RewardOwner owner, int amount) {
    if (amount == 0) {
        return;
    }
    auto part =
        std::find_if(_rewards.begin(), _rewards.end(), [owner](const Part& p) { return p.first == owner; });
    if (part != _rewards.end()) {
        part->second.Amount += amount;
        return;
    }
    _rewards.emplace_back(owner, RewardData{owner, RewardTypeOf(owner), amount});
}

bool CompositeCurrencyData::TryGetRewardCount(RewardOwner owner, int& value) const {
    auto part =
        std::find_if(_rewards.begin(), _rewards.end(), [owner](const Part& p) { return p.first == owner; });
    if (part == _rewards.end()) {
        value = 0;
        return false;
    }
    const RewardData& reward = part->second;
    value = reward.Type == RewardType::Common
                ? static_cast<int>(RatioCount * static_cast<float>(reward.Amount))
                : reward.Amount;
    return true;
}

float CompositeCurrencyData::Sum(float ratio) const {
    float total = 0.0f;
    for (const auto& [owner, reward] : _rewards) {
        switch (reward.Type) {
        case RewardType::Common:
            total += RatioCount * ratio * static_cast<float>(reward.Amount);
            break;
        case RewardType::DontModifier:
            total += static_cast<float>(reward.Amount);
            break;
        case RewardType::Specific:
            break;
        }
    }
    return total;
}

int CompositeCurrencyData::Count() const {
    return static_cast<int>(Sum(1.0f));
}

int CompositeCurrencyData::GetTotalRewardCount(int ratio) const {
    return static_cast<int>(Sum(static_cast<float>(ratio)));
}

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
