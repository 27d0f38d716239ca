#pragma once
// Currency: what a fight pays. `CompositeCurrencyData` is the reward bundle that the
// level builds at the end of a fight and the event bus carries (as the payload of
// MainEnumEvent::Win and ::Fail) to the game-states manager and the result popups,
// which read its parts; at most one part per owner (`RewardOwner`), kept in the order
// the owners were first added. The type of a part (`RewardType`) is fixed by its owner
// and decides how the bundle's ratio scales it. A bundle is never saved.
//
// The bundle uses the standard library only; Currency.h says what the folder owns.

#include <utility>
#include <vector>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

enum class RewardOwner : int {
    Money = 0,
    Boss = 1,
    DestroyedModules = 2,
    LootBoxes = 3,
    Gems = 4,
};

enum class RewardType : int {
    // Scaled by the bundle's ratio.
    Common = 0,
    // Counted as stored.
    DontModifier = 1,
    // Kept apart from the money total.
    Specific = 2,
};

struct RewardData {
    RewardOwner Owner = RewardOwner::Money;
    RewardType Type = RewardType::Common;
    int Amount = 0;
};

// The part type of a new part of `owner`.
RewardType RewardTypeOf(RewardOwner owner);

class CompositeCurrencyData {
public:
    using Part = std::pair<RewardOwner, RewardData>;

    // Multiplier of the Common parts; the win popup scales it by the reward buff.
    float RatioCount = 1.0f;

    // An amount of 0 changes nothing; an existing part grows (its type stays, its
    // amount stops at the int limits); otherwise a part of the owner's type is added.
    void Add(RewardOwner owner, int amount);

    // No part of that owner: false and 0. A Common part: RatioCount × Amount, truncated
    // toward zero; the other types: Amount.
    bool TryGetRewardCount(RewardOwner owner, int& value) const;
    // Common parts scaled by RatioCount plus the DontModifier parts; Specific parts
    // count 0. The float sum is truncated toward zero and held to the int range (so are
    // the other counts here).
    int Count() const;
    // As Count, with the Common parts scaled by RatioCount × `ratio`.
    int GetTotalRewardCount(int ratio) const;

    // The parts in the order their owners were first added.
    const std::vector<Part>& All() const { return _rewards; }
    std::vector<Part>::const_iterator begin() const { return _rewards.begin(); }
    std::vector<Part>::const_iterator end() const { return _rewards.end(); }

private:
    float Sum(float ratio) const;

    std::vector<Part> _rewards;
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
