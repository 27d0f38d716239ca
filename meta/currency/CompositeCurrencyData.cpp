#include "meta/currency/CompositeCurrencyData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

namespace {

// Truncated toward zero and held to the int range: a float past it (a large ratio, a
// sum of large parts) has no int value, and converting it is undefined. NaN counts 0.
int TruncateToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // 2^31 is exact in a float; the largest int is not.
    constexpr float limit = 2147483648.0f;
    if (value >= limit) {
        return std::numeric_limits<int>::max();
    }
    if (value < -limit) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

} // namespace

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
        // Held to the int range: a sum past it would wrap round.
        const std::int64_t sum = std::int64_t{part->second.Amount} + amount;
        part->second.Amount = static_cast<int>(
            std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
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
                ? TruncateToInt(RatioCount * static_cast<float>(reward.Amount))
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
    return TruncateToInt(Sum(1.0f));
}

int CompositeCurrencyData::GetTotalRewardCount(int ratio) const {
    return TruncateToInt(Sum(static_cast<float>(ratio)));
}

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
