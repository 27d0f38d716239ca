#pragma once
// The popup-opening keys of the event bus, each naming one popup.
//
// Only the names reach the bus; the values must stay as they are, since scenes and
// editor data store them. Global namespace, like every key enumeration of the bus.
// Uses core/events/EventKey.h.

#include "core/events/EventKey.h"

#include <array>

enum class PopupsEnum : int {
    OpenStartGame = 0,
    OpenLosePopup = 1,
    OpenWinPopup = 2,
    OpenChestPopup = 3,
    OpenWinMoneyTowerPopup = 4,
    OpenDuplicateModule = 5,
    OpenRewardBossPopup = 6,
    OpenViewPopup = 7,
    OpenMoneyTowerInfo = 8,
};

// The members' key texts (see EventKey.h).
constexpr auto EventKeyNames(PopupsEnum) {
    using enum PopupsEnum;
    using Name = Tq::EventManager::KeyName<PopupsEnum>;
    return std::array{Name{OpenStartGame, "OpenStartGame"},
                      Name{OpenLosePopup, "OpenLosePopup"},
                      Name{OpenWinPopup, "OpenWinPopup"},
                      Name{OpenChestPopup, "OpenChestPopup"},
                      Name{OpenWinMoneyTowerPopup, "OpenWinMoneyTowerPopup"},
                      Name{OpenDuplicateModule, "OpenDuplicateModule"},
                      Name{OpenRewardBossPopup, "OpenRewardBossPopup"},
                      Name{OpenViewPopup, "OpenViewPopup"},
                      Name{OpenMoneyTowerInfo, "OpenMoneyTowerInfo"}};
}
