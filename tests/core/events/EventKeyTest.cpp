/*
 * Pins the names and numeric values of the key enumerations and the text a key turns into. A
 * member becomes its name, while a value with no member becomes its decimal digits. Reordering,
 * renaming or inserting a member makes the matching list fail.
 */
#include "core/events/EventKey.h"

#include "core/events/CameraEM.h"
#include "core/events/GameStatesEM.h"
#include "core/events/GenerateEnumEM.h"
#include "core/events/MainEnumEvent.h"
#include "core/events/MainEvents.h"
#include "core/events/PopupsEnum.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using Tq::EventManager::KeyNamesOf;
using Tq::EventManager::KeyText;
using Tq::EventManager::MemberName;

// Scenes and editor data store the values, the bus the names: both must be as the
// game has always had them. Each list is in value order from 0.
template <class E>
void ExpectMembers(const std::vector<std::string_view>& names) {
    // A failed size check returns from this helper only, so the enumerations listed after it are
    // still compared.
    ASSERT_EQ(KeyNamesOf<E>.size(), names.size());
    for (std::size_t value = 0; value < names.size(); ++value) {
        EXPECT_EQ(MemberName(static_cast<E>(value)), names[value]) << "value " << value;
    }
}

TEST(EventKeyTest, EveryKeyEnumerationHasItsMembersAtTheirValues) {
    // Position in the list is the expected value: Clear is 5 here but 0 in MainEvents, so equal
    // names in two enumerations do not imply equal values.
    ExpectMembers<MainEnumEvent>({"NextLevel", "Restart", "Win", "Fail", "Pause", "Clear", "PrepareLevel",
                                  "PreparePlayer", "PrepareGame", "GeneratePlayer", "SetFinishPoint"});
    ExpectMembers<GameStatesEM>({"Paused", "EndGame", "StartGame", "OnWin", "OnFail", "LevelLoaded",
                                 "FightStarted", "CutSceneEnded", "CutSceneStarted"});
    ExpectMembers<PopupsEnum>({"OpenStartGame", "OpenLosePopup", "OpenWinPopup", "OpenChestPopup",
                               "OpenWinMoneyTowerPopup", "OpenDuplicateModule", "OpenRewardBossPopup",
                               "OpenViewPopup", "OpenMoneyTowerInfo"});
    ExpectMembers<GenerateEnumEM>({"Generate", "Update", "SetPlayer"});
    ExpectMembers<CameraEM>({"StopShake", "StartShake"});
    ExpectMembers<MainEvents>(
        {"Clear", "PreparePlayer", "PrepareLevel", "PrepareGame", "GameStarted", "GameEnded"});
}

TEST(EventKeyTest, AValueThatNamesNoMemberBecomesItsDigits) {
    // MainEnumEvent has members 0 to 10, so 11 is the first value past the end; the others cover a
    // negative number and the largest 32-bit int.
    const std::vector<std::pair<int, std::string_view>> cases{
        {11, "11"}, {-1, "-1"}, {2147483647, "2147483647"}};
    for (const auto& [value, digits] : cases) {
        EXPECT_EQ(MemberName(static_cast<MainEnumEvent>(value)), "");
        // The temporary KeyText lives until the end of this statement, so the view it hands out is
        // still valid during the comparison.
        EXPECT_EQ(KeyText(static_cast<MainEnumEvent>(value)).View(), digits);
    }
    EXPECT_EQ(KeyText(MainEnumEvent::SetFinishPoint).View(), "SetFinishPoint");
}

} // namespace
