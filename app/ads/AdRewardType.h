#pragma once
// `AdRewardType`: where a rewarded advertisement is offered. The publisher receives the
// numeric value as it is and the analytics the member name, so both bind: members keep
// their names (in the store's spelling) and values.

#include <array>
#include <string_view>

namespace Rampart::App::Ads {

enum class AdRewardType : int {
    revive = 0,
    multiply = 1,
    skin = 2,
    skin_1 = 3,
    skin_2 = 4,
    skin_3 = 5,
    coins_1 = 6,
    coins_2 = 7,
    coins_3 = 8,
    bonus_level = 9,
    upgrade_attack = 10,
    upgrade_def = 11,
    upgrade_speed = 12,
    upgrade_spawn = 13,
    upgrade_hp = 14,
    upgrade_income = 15,
    other = 16,
    win_screen_coinsx2 = 17,
    lab_upgrade = 18,
    win_screen_getSkin = 19,
    daily_claimx3 = 20,
    daily_restore = 21,
    daily = 22,
    milestone = 23,
    Rwd_MoneyChest = 24,
    Rwd_DuplicateModule = 25,
    Reward_BuyPlace = 26,
    Reward_BossDefeated = 27,
    Reward_SellModules = 28,
    Rwd_UpgradeTower = 29,
    Reward_OpenLootbox = 30,
    Reward_RestoreTower = 31,
    Rwd_DoubleMoneyEnemy = 32,
    Reward_IncreaseIncome = 33,
    Rwd_15MoreSeconds = 34,
    Rwd_Get2ndCurrency = 35,
    Rwd_DoubleOffline = 36,
};

inline constexpr int AdRewardTypeCount = 37;

// The member's name; "" for a value outside the enumeration.
constexpr std::string_view AdRewardTypeName(AdRewardType type) {
    constexpr std::array<std::string_view, AdRewardTypeCount> names{
        "revive",
        "multiply",
        "skin",
        "skin_1",
        "skin_2",
        "skin_3",
        "coins_1",
        "coins_2",
        "coins_3",
        "bonus_level",
        "upgrade_attack",
        "upgrade_def",
        "upgrade_speed",
        "upgrade_spawn",
        "upgrade_hp",
        "upgrade_income",
        "other",
        "win_screen_coinsx2",
        "lab_upgrade",
        "win_screen_getSkin",
        "daily_claimx3",
        "daily_restore",
        "daily",
        "milestone",
        "Rwd_MoneyChest",
        "Rwd_DuplicateModule",
        "Reward_BuyPlace",
        "Reward_BossDefeated",
        "Reward_SellModules",
        "Rwd_UpgradeTower",
        "Reward_OpenLootbox",
        "Reward_RestoreTower",
        "Rwd_DoubleMoneyEnemy",
        "Reward_IncreaseIncome",
        "Rwd_15MoreSeconds",
        "Rwd_Get2ndCurrency",
        "Rwd_DoubleOffline",
    };
    const int value = static_cast<int>(type);
    return value >= 0 && value < AdRewardTypeCount ? names[static_cast<std::size_t>(value)]
                                                   : std::string_view{};
}

} // namespace Rampart::App::Ads
