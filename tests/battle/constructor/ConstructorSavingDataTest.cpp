// The saved tower record "ConstructorData": the form every build has written reads back
// field for field and writes back byte for byte, and damage costs only the part that is
// damaged.

#include "battle/constructor/ConstructorSavingData.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Constructor::BlockSavingData;
using Corvane::Rampart::Core::Constructor::ConstructorSavingData;
using Corvane::Rampart::Core::Constructor::GridTilesUnlockerData;
using Rampart::Battle::Tower::BlockType;

// A record as the game stores it: one zone on the left and two on top, a core and a
// level-2 gun before the fight, the core alone after it, the restore offer standing.
constexpr const char* OldRecord =
    R"({"TilesUnlockerData":{"BoughtExtraCellsOnLeftSide":1,"BoughtExtraCellsOnRightSide":0,)"
    R"("BoughtExtraCellsOnTopSide":2},"SavedTowerBeforeFight":[{"BlockType":6,"Level":1,)"
    R"("PosInGrid":{"x":3,"y":0}},{"BlockType":0,"Level":2,"PosInGrid":{"x":3,"y":1}}],)"
    R"("SavedActualTower":[{"BlockType":6,"Level":1,"PosInGrid":{"x":3,"y":0}}],"AllowRestoreBlocks":1})";

// The two entries of OldRecord as values. Kind 6 reads as the core and kind 0 as the gun, so the
// numbers of BlockType are part of the saved form: renumbering them would change what existing
// saves mean.
const BlockSavingData Core{BlockType::Core, 1, {3, 0}};
const BlockSavingData Gun{BlockType::Gun, 2, {3, 1}};

TEST(ConstructorSavingDataTest, TheStoredFormReadsBackAndWritesBackUnchanged) {
    const ConstructorSavingData read = ConstructorSavingData::Read(OldRecord);

    // The counts stand in the order left, right, top.
    EXPECT_EQ(read.TilesUnlockerData, (GridTilesUnlockerData{1, 0, 2}));
    EXPECT_EQ(read.SavedTowerBeforeFight, (std::vector<BlockSavingData>{Core, Gun}));
    EXPECT_EQ(read.SavedActualTower, std::vector<BlockSavingData>{Core});
    EXPECT_EQ(read.AllowRestoreBlocks, 1);
    // Compared as text, so the names, the order of the fields, the number format and the lack of
    // spaces all have to match, not only the values.
    EXPECT_EQ(Engine::Json::Write(read, false), OldRecord);
    // The key is fixed as well: under another one, records already stored would not be found.
    EXPECT_EQ(ConstructorSavingData::SaveKey, "ConstructorData");
}

// One stored text, the record it must read as, and the message it must leave. Anything missing
// from Expected keeps its default value.
struct DamageCase {
    const char* Name;
    std::string Stored;
    ConstructorSavingData Expected;
    // A fragment of the message that names the loss; empty when nothing is lost.
    const char* Logged;
};

TEST(ConstructorSavingDataTest, DamageCostsOnlyThePartThatIsDamaged) {
    // The stored forms of Core and Gun, joined into the rows below around the damaged parts.
    const std::string good = R"({"BlockType":6,"Level":1,"PosInGrid":{"x":3,"y":0}})";
    const std::string gun = R"({"BlockType":0,"Level":2,"PosInGrid":{"x":3,"y":1}})";
    ConstructorSavingData bothKept;
    bothKept.SavedActualTower = {Core, Gun};
    ConstructorSavingData zonesOnly;
    // A count of -2 and the text "3" both read as 0, while the valid 1 for the top beside them is
    // kept.
    zonesOnly.TilesUnlockerData = {0, 0, 1};
    ConstructorSavingData afterFightKept;
    afterFightKept.SavedActualTower = {Core};
    // Built from the whole old record, so this row also proves that zones and both towers survive
    // a broken flag.
    ConstructorSavingData offerLost = ConstructorSavingData::Read(OldRecord);
    offerLost.AllowRestoreBlocks = 0;

    // Missing data and null are not damage and log nothing. In the row of entries that are not
    // whole, six broken ones stand at indexes 1 to 6 between a good one at 0 and another at 7; the
    // good two are kept and close up. The flag row replaces 22 characters, the length of the key
    // with its value, and so leaves the closing brace in place.
    const std::vector<DamageCase> cases = {
        {"nothing stored", "", {}, ""},
        {"a record of none of the fields", "{}", {}, ""},
        {"text that is not JSON", R"({"SavedActualTower":[)", {}, "is not JSON"},
        {"a list instead of a record", "[1,2]", {}, "not a record"},
        {"zone counts that are negative or text",
         R"({"TilesUnlockerData":{"BoughtExtraCellsOnLeftSide":-2,"BoughtExtraCellsOnRightSide":"3",)"
         R"("BoughtExtraCellsOnTopSide":1}})",
         zonesOnly, "reads as 0"},
        {"zone data of null", R"({"TilesUnlockerData":null,"SavedActualTower":[)" + good + "]}", afterFightKept,
         ""},
        {"zone data that is not a record", R"({"TilesUnlockerData":7,"SavedActualTower":[)" + good + "]}",
         afterFightKept, "not an object"},
        {"a list that is not a list", R"({"SavedTowerBeforeFight":5,"SavedActualTower":[)" + good + "]}",
         afterFightKept, "not a list"},
        {"entries that are not whole", R"({"SavedActualTower":[)" + good +
                                           R"(,"gun",{"BlockType":0,"Level":1},{"BlockType":"Gun","Level":1,)"
                                           R"("PosInGrid":{"x":1,"y":1}},{"BlockType":0,"Level":1.5,)"
                                           R"("PosInGrid":{"x":1,"y":1}},{"BlockType":0,"Level":1,)"
                                           R"("PosInGrid":{"x":1}},{"BlockType":0,"Level":1,)"
                                           R"("PosInGrid":{"x":1,"y":99999999999}},)" +
                                           gun + "]}",
         bothKept, "SavedActualTower[1] is left out"},
        {"an offer flag that is not a number",
         std::string(OldRecord).replace(std::string(OldRecord).find(R"("AllowRestoreBlocks":1)"), 22,
                                        R"("AllowRestoreBlocks":"yes")"),
         offerLost, "no restore is offered"},
    };
    for (const DamageCase& damage : cases) {
        SCOPED_TRACE(damage.Name);
        // A new capture for each row, so a message from one row cannot satisfy or spoil the next.
        Engine::LogCapture log;
        EXPECT_EQ(ConstructorSavingData::Read(damage.Stored), damage.Expected);
        // Looks at the first character, so Logged must be an empty string and not null when no
        // message is expected.
        if (*damage.Logged != '\0') {
            // Either level will do: what matters is that the loss is named.
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, damage.Logged) ||
                        log.Contains(Engine::LogLevel::Error, damage.Logged));
        } else {
            EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 0);
        }
    }
}

} // namespace
} // namespace RampartTests
