// Where a block may go, on the shipped grid with real modules: beside the joints of the
// tower for blocks that join through joints (with merges into equal blocks), the ground
// row for ground-row kinds, and anywhere above it for kinds that hang in the air; and
// whether a restored module stands where its rule allows.

#include "battle/constructor/ConstructorUtils.h"

#include "battle/constructor/ConstructorBlockPlacer.h"
#include "battle/constructor/DragManager.h"
#include "engine/json/Json.h"
#include "tests/battle/constructor/TowerConstructorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace RampartTests {
namespace {

using Build::BlockSavingData;
using Build::ConstructorUtils;
using Build::PlacementMode;
using Build::PossibleTilesRequest;
using Rampart::Battle::Tower::TowerPart;
using Cells = std::vector<std::pair<int, int>>;

class ConstructorUtilsTest : public TowerConstructorFixture {
protected:
    void StartWith(const std::vector<BlockSavingData>& modules) {
        Build::ConstructorSavingData data;
        data.SavedActualTower = modules;
        Start(Engine::Json::Write(data, false));
    }

    // A new module of `type`, not in the tower (as the shop makes one).
    TowerPart& NewModule(BlockType type) {
        TowerPart* made = constructor->CreateBlock({type, 1}, {0.0f, 20.0f, 0.0f});
        Build::DragManager::EndDrag();
        EXPECT_NE(made, nullptr);
        return *made;
    }

    Build::PossibleTileResult Find(const TowerPart& plug, int useSpecificResult = 0) {
        return ConstructorUtils::FindPossibleTiles(PossibleTilesRequest::ForBlock(
            Grid(), Tower(), *plug.Constructor(), Grid().Settings().AllowMerge, useSpecificResult, true));
    }

    static Cells Listed(const Build::PossibleTileResult& result, PlacementMode mode) {
        Cells cells;
        if (const auto* tiles = result.TilesDict.Find(mode)) {
            for (const auto& tile : *tiles) {
                cells.emplace_back(tile->X(), tile->Y());
            }
        }
        return cells;
    }
    static std::set<std::pair<int, int>> AsSet(const Cells& cells) { return {cells.begin(), cells.end()}; }
};

const BlockSavingData Core{BlockType::Core, 1, {3, 0}};

// A gun beside a lone core: on the core's left, right and top, where its joints face the
// core's sockets; nowhere else.
TEST_F(ConstructorUtilsTest, AJoinedBlockIsOfferedTheTilesBesideTheTowersJoints) {
    StartWith({Core});
    const auto result = Find(NewModule(BlockType::Gun));
    EXPECT_EQ(AsSet(Listed(result, PlacementMode::PossiblePlace)), (std::set<std::pair<int, int>>{{2, 0}, {4, 0}, {3, 1}}));
    EXPECT_TRUE(Listed(result, PlacementMode::PossibleMerge).empty());
}

// With a level-1 gun on the core, a new level-1 gun may merge into it or sit on it, but
// not beside it: two pieces of equipment side by side do not pair.
TEST_F(ConstructorUtilsTest, AnEqualBlockIsAMergeTargetAndEquipmentDoesNotPairSideBySide) {
    StartWith({Core, {BlockType::Gun, 1, {3, 1}}});
    const auto result = Find(NewModule(BlockType::Gun));
    EXPECT_EQ(Listed(result, PlacementMode::PossibleMerge), (Cells{{3, 1}}));
    EXPECT_EQ(AsSet(Listed(result, PlacementMode::PossiblePlace)), (std::set<std::pair<int, int>>{{2, 0}, {4, 0}, {3, 2}}));
}

// The tutorial's narrowing: only the second place found is kept.
TEST_F(ConstructorUtilsTest, ASpecificResultKeepsOnlyThatPlace) {
    StartWith({Core});
    TowerPart& gun = NewModule(BlockType::Gun);
    const Cells all = Listed(Find(gun), PlacementMode::PossiblePlace);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(Listed(Find(gun, 2), PlacementMode::PossiblePlace), (Cells{all[1]}));
}

// Ground-row kinds: the open tiles of row 0 only; kinds in the air: every open tile above it.
TEST_F(ConstructorUtilsTest, GroundRowAndAirKindsFollowTheirRows) {
    StartWith({Core});
    EXPECT_EQ(Listed(Find(NewModule(BlockType::MoneyBox)), PlacementMode::PossiblePlace),
              (Cells{{1, 0}, {2, 0}, {4, 0}, {5, 0}}));
    const Cells air = Listed(Find(NewModule(BlockType::Drone)), PlacementMode::PossiblePlace);
    EXPECT_EQ(air.size(), 20u) << "columns 1 to 5 of rows 1 to 4";
    EXPECT_TRUE(std::none_of(air.begin(), air.end(), [](const auto& cell) { return cell.second == 0; }));
}

// A restored module stands where its rule allows, or is marked out of place: a money box
// saved above the ground row stands, but is not in its correct place.
TEST_F(ConstructorUtilsTest, ARestoredModuleOutOfItsRowIsMarkedOutOfPlace) {
    StartWith({Core, {BlockType::MoneyBox, 1, {1, 0}}, {BlockType::MoneyBox, 1, {5, 2}},
               {BlockType::Drone, 1, {1, 2}}});
    EXPECT_TRUE(ModuleAt(1, 0)->Constructor()->InCorrectPos);
    EXPECT_FALSE(ModuleAt(5, 2)->Constructor()->InCorrectPos);
    EXPECT_TRUE(ModuleAt(1, 2)->Constructor()->InCorrectPos);
    EXPECT_TRUE(ModuleAt(3, 0)->Constructor()->InCorrectPos) << "the core";
}

} // namespace
} // namespace RampartTests
