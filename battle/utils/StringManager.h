#pragma once
// Helpers of the battle with no state of their own: the names of text styles
// (`StringManager`, this file), an insertion-ordered map (InsertionOrderedMap.h) and the
// operations on a map of lists that the constructor's tile search and highlighting use
// (DictionaryExtensions.h). They use the standard library only.
//
// `StringManager`: the floating-text styles in which a money block shows what it earned.

#include <string_view>

namespace Corvane::Rampart::Utils {

class StringManager {
public:
    StringManager() = delete;

    static constexpr std::string_view FIGHT_REWARD_MOBEYBLOCK = "FightMoneyBlock";
    static constexpr std::string_view FIGHT_REWARD_GEMSBLOCK = "FightGemsBlock";
};

} // namespace Corvane::Rampart::Utils
