// The extra zones of the build area: which tiles are open, purchasable or hidden and on
// which side of the zone they lie after purchases on each side, what the zones cost,
// what paying for one does (with money, or through the advertisement when the money
// is short), the ring hidden during a drag, and the framing box.

#include "battle/constructor/GridTilesUnlocker.h"

#include "app/ads/AdsManager.h"
#include "app/saving/SaveSystem.h"
#include "battle/constructor/GridBoundsSetter.h"
#include "battle/constructor/TileStatusHandler.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/ScriptedPublisher.h"
#include "engine/services/Services.h"
#include "meta/currency/Currency.h"
#include "tests/battle/constructor/ConstructorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Build::GridSide;
using Build::GridTilesUnlocker;
using Build::TileStatus;
using Currency = Corvane::Rampart::Core::Meta::Economic::Currencies::Currency;

class GridTilesUnlockerTest : public ConstructorFixture {
protected:
    GridTilesUnlockerTest() {
        Rampart::App::Saving::SaveSystem::ResetForTests();
        Rampart::App::Ads::AdsManager::Reset();
        money->SetCount(0);
        settings.Currency = money;
    }
    ~GridTilesUnlockerTest() override {
        Rampart::App::Ads::AdsManager::Reset();
        Rampart::App::Saving::SaveSystem::ResetForTests();
    }

    // A 9 × 8 grid with the default settings: 5 × 5 open at first, 100 and 100 more per zone.
    GridTilesUnlocker& MakeUnlocker(int columns = 9, int rows = 8) {
        MakeGrid(columns, rows);
        Engine::SceneObject& object = Engine::SceneObject::Create("Zones");
        auto& made = object.AddComponent<GridTilesUnlocker>();
        made.Init(*grid, data, settings);
        return made;
    }

    // The tiles as a picture, top row first: 'o' open, 'l' 'r' 't' purchasable on the
    // left, right or top side, '.' hidden. Open tiles lie on the Top side.
    std::vector<std::string> Picture() const {
        std::vector<std::string> rows;
        for (int y = grid->Height() - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < grid->Width(); ++x) {
                const Build::ConstructorTile& tile = Tile(x, y);
                switch (tile.Status()) {
                case TileStatus::Open:
                    row += tile.Side() == GridSide::Top ? 'o' : '?';
                    break;
                case TileStatus::CanUnlock:
                    row += tile.Side() == GridSide::Left ? 'l' : tile.Side() == GridSide::Right ? 'r' : 't';
                    break;
                case TileStatus::Hidden:
                    row += '.';
                    break;
                default:
                    row += '!';
                }
            }
            rows.push_back(row);
        }
        return rows;
    }

    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs prefs{*store};
    std::shared_ptr<Currency> money = std::make_shared<Currency>("ZoneMoney");
    GridTilesUnlocker::Settings settings;
    GridTilesUnlocker::Data data;
    Engine::Services::ScriptedPublisher publisher;
    Engine::Services::ScopedService<Engine::Services::IPublisher> publisherScope{publisher};
};

struct ZoneCase {
    const char* Name;
    std::vector<GridSide> Purchases;
    GridTilesUnlocker::Data Bought;
    // The price of the next zone.
    int Price;
    std::vector<std::string> Tiles;
};

// A picture of the 8 rows, top first: `hidden` rows of nothing, the purchasable row
// above the zone (none when the zone reaches the last row), then the zone's rows.
std::vector<std::string> Rows(int hidden, const std::string& ring, const std::string& zone) {
    std::vector<std::string> rows(static_cast<std::size_t>(hidden), ".........");
    if (!ring.empty()) {
        rows.push_back(ring);
    }
    while (rows.size() < 8) {
        rows.push_back(zone);
    }
    return rows;
}

// Grid 9 × 8, starting size 5 × 5: open columns 2 … 6 and rows 0 … 4 before any
// purchase, and zero, one or two zones on each side.
TEST_F(GridTilesUnlockerTest, TilesAndPricesFollowTheZonesBoughtOnEachSide) {
    const std::vector<ZoneCase> cases = {
        {"nothing bought", {}, {0, 0, 0}, 100, Rows(2, ".ltttttr.", ".looooor.")},
        {"one on the left", {GridSide::Left}, {1, 0, 0}, 200, Rows(2, "lttttttr.", "loooooor.")},
        {"two on the left: the zone touches the edge",
         {GridSide::Left, GridSide::Left},
         {2, 0, 0},
         300,
         Rows(2, "tttttttr.", "ooooooor.")},
        {"one on the right", {GridSide::Right}, {0, 1, 0}, 200, Rows(2, ".lttttttr", ".loooooor")},
        {"two on the right",
         {GridSide::Right, GridSide::Right},
         {0, 2, 0},
         300,
         Rows(2, ".lttttttt", ".looooooo")},
        {"one on top", {GridSide::Top}, {0, 0, 1}, 200, Rows(1, ".ltttttr.", ".looooor.")},
        {"two on top: the ring reaches the last row",
         {GridSide::Top, GridSide::Top},
         {0, 0, 2},
         300,
         Rows(0, ".ltttttr.", ".looooor.")},
        {"three on top: nothing left above",
         {GridSide::Top, GridSide::Top, GridSide::Top},
         {0, 0, 3},
         400,
         Rows(0, "", ".looooor.")},
        {"a diagonal opens a column and a row, priced as two",
         {GridSide::RightUp},
         {0, 1, 1},
         300,
         Rows(1, ".lttttttr", ".loooooor")},
        {"a diagonal at the edge opens only the row, priced as one",
         {GridSide::Left, GridSide::Left, GridSide::LeftUp},
         {2, 0, 1},
         400,
         Rows(1, "tttttttr.", "ooooooor.")},
    };
    for (const ZoneCase& zoneCase : cases) {
        SCOPED_TRACE(zoneCase.Name);
        data = {};
        GridTilesUnlocker& unlocker = MakeUnlocker();
        for (GridSide side : zoneCase.Purchases) {
            unlocker.UnlockZone(side);
        }
        EXPECT_EQ(data, zoneCase.Bought) << "the unlocker writes into the record it was given";
        EXPECT_EQ(unlocker.GetPriceForZone(), zoneCase.Price);
        EXPECT_EQ(Picture(), zoneCase.Tiles);
        EXPECT_EQ(unlocker.CanUnlockZone(GridSide::Left), unlocker.MinOpenXIndex() > 0);
        Engine::SceneObject::Destroy(unlocker.GetSceneObject());
        Engine::SceneObject::Destroy(grid->GetSceneObject());
        Frames(1);
    }
}

// Every zone opened counts at today's prices, whichever way it was paid for: 100, 200
// and 300 make 600.
TEST_F(GridTilesUnlockerTest, TheMoneySpentOnZonesCountsAdvertisementZonesAsPaid) {
    money->SetCount(1000);
    GridTilesUnlocker& unlocker = MakeUnlocker();
    EXPECT_EQ(unlocker.GetSpentMoneyForTiles(), 0);

    unlocker.BuyZone(GridSide::Left);
    unlocker.BuyZoneAds(GridSide::Top);
    publisher.RewardedDisplayed();
    publisher.RewardedGranted();
    publisher.RewardedHidden();
    unlocker.BuyZone(GridSide::Right);

    EXPECT_EQ(data, (GridTilesUnlocker::Data{1, 1, 1}));
    EXPECT_EQ(money->Count(), 1000 - 100 - 300) << "the advertisement's zone is not charged";
    EXPECT_EQ(unlocker.GetSpentMoneyForTiles(), 600);
    EXPECT_EQ(unlocker.GetPriceForZone(), 400);
}

// With the money there the price is taken and the zone opens at once; short of money
// the advertisement is asked for, and only its reward opens the zone.
TEST_F(GridTilesUnlockerTest, BuyingPaysWhenTheMoneyIsThereAndFallsBackToTheAdvertisement) {
    GridTilesUnlocker& unlocker = MakeUnlocker();
    int unlocked = 0;
    unlocker.TilesUnlocked.Subscribe([&unlocked] { ++unlocked; });

    money->SetCount(99);
    EXPECT_FALSE(unlocker.CanBuyZone());
    unlocker.BuyZone(GridSide::Left);
    ASSERT_EQ(publisher.RewardedPlacements, std::vector<int>{26}) << "the zone's placement, Reward_BuyPlace";
    EXPECT_EQ(unlocked, 0) << "nothing opens before the reward";
    publisher.RewardedDisplayed();
    publisher.RewardedHidden();
    EXPECT_EQ(data, GridTilesUnlocker::Data{}) << "a cancelled advertisement opens nothing";
    EXPECT_EQ(money->Count(), 99);

    money->SetCount(100);
    EXPECT_TRUE(unlocker.CanBuyZone());
    unlocker.BuyZone(GridSide::Left);
    EXPECT_EQ(publisher.RewardedPlacements.size(), 1u) << "paid with money, no advertisement";
    EXPECT_EQ(money->Count(), 0);
    EXPECT_EQ(data.BoughtExtraCellsOnLeftSide, 1);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(Tile(1, 0).Status(), TileStatus::Open);
}

// A side that cannot grow is refused before anything is charged or asked for: with the
// zone at the grid's edge, neither money nor an advertisement buys a column beyond it.
TEST_F(GridTilesUnlockerTest, ASideThatCannotGrowIsNeitherChargedNorAdvertised) {
    Engine::LogCapture log;
    data.BoughtExtraCellsOnLeftSide = 2;
    money->SetCount(1000);
    GridTilesUnlocker& unlocker = MakeUnlocker();
    ASSERT_FALSE(unlocker.CanUnlockZone(GridSide::Left));

    unlocker.BuyZone(GridSide::Left);
    unlocker.BuyZoneAds(GridSide::Left);

    EXPECT_EQ(money->Count(), 1000);
    EXPECT_TRUE(publisher.RewardedPlacements.empty());
    EXPECT_EQ(data.BoughtExtraCellsOnLeftSide, 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "cannot grow Left"));
}

// Counts that reach past the grid (a damaged record, a grid made smaller since) are cut
// to its edge in the record itself, so neither the open zone nor the prices run past it;
// opening a side that cannot grow is refused and announces nothing.
TEST_F(GridTilesUnlockerTest, ZonesBoughtPastTheGridAreCutToItsEdge) {
    Engine::LogCapture log;
    data = {9, 1, 20};
    GridTilesUnlocker& unlocker = MakeUnlocker();
    EXPECT_EQ(data, (GridTilesUnlocker::Data{2, 1, 3}))
        << "9 × 8 grid: two columns left, two right, three rows up";
    EXPECT_EQ(unlocker.MinOpenXIndex(), 0);
    EXPECT_EQ(unlocker.MaxOpenXIndex(), 7);
    EXPECT_EQ(unlocker.MaxOpenYIndex(), 7);
    EXPECT_EQ(unlocker.GetPriceForZone(), 100 + 100 * 6);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "reach past the 9 × 8 grid"));

    int announced = 0;
    unlocker.TilesUnlocked.Subscribe([&announced] { ++announced; });
    for (const GridSide side : {GridSide::Left, GridSide::Top, GridSide::LeftUp}) {
        unlocker.UnlockZone(side);
    }
    EXPECT_EQ(data, (GridTilesUnlocker::Data{2, 1, 3}));
    EXPECT_EQ(announced, 0);
    unlocker.UnlockZone(GridSide::RightUp);
    EXPECT_EQ(data, (GridTilesUnlocker::Data{2, 2, 3})) << "a diagonal at the top edge opens its side only";
    EXPECT_EQ(announced, 1);
}

// The advertisement may end after the level scene is gone: its reward then opens nothing.
TEST_F(GridTilesUnlockerTest, AnAdvertisementRewardAfterTheUnlockerIsGoneOpensNothing) {
    GridTilesUnlocker& unlocker = MakeUnlocker();
    unlocker.BuyZoneAds(GridSide::Top);
    Engine::SceneObject::Destroy(unlocker.GetSceneObject());
    Frames(1);

    publisher.RewardedDisplayed();
    publisher.RewardedGranted();
    publisher.RewardedHidden();

    EXPECT_EQ(data, GridTilesUnlocker::Data{});
}

// While a module is dragged the purchasable ring and the buttons hide, unless the
// tutorial holds them (IsLock).
TEST_F(GridTilesUnlockerTest, ADragHidesThePurchasableRingUnlessItIsLocked) {
    GridTilesUnlocker& unlocker = MakeUnlocker();
    Engine::SceneObject& buttons = Engine::SceneObject::Create("Buttons");
    unlocker._buttonsParent = Engine::Ref<Engine::SceneObject>(buttons);
    Build::ConstructorTile& ring = Tile(1, 0);
    const auto marker = [&ring] {
        return ring.GetComponent<Build::TileStatusHandler>()->_canUnlockObj->ActiveSelf();
    };
    ASSERT_TRUE(marker());

    unlocker.HideUnlockedZone();
    EXPECT_FALSE(marker());
    EXPECT_FALSE(buttons.ActiveSelf());
    unlocker.ShowUnlockedZone();
    EXPECT_TRUE(marker());
    EXPECT_TRUE(buttons.ActiveSelf());

    unlocker.IsLock = true;
    unlocker.HideUnlockedZone();
    EXPECT_TRUE(marker());
    EXPECT_TRUE(buttons.ActiveSelf());
}

// The framing box spans the open zone and its ring, and grows with each unlock.
TEST_F(GridTilesUnlockerTest, TheFramingBoxSpansTheZoneAndItsRing) {
    MakeGrid(9, 8);
    Engine::SceneObject& object = Engine::SceneObject::Create("Zones");
    auto& unlocker = object.AddComponent<GridTilesUnlocker>();
    auto& bounds = Engine::SceneObject::Create("Bounds").AddComponent<Build::GridBoundsSetter>();
    unlocker._gridBoundsSetter = Engine::Ref<Build::GridBoundsSetter>(bounds);
    unlocker.Init(*grid, data, settings);

    // Ring columns 1 and 7, rows 0 and 5: the tiles stand 1.1 apart.
    const auto expectBox = [&](int left, int right, int top) {
        const Engine::Vector3 a = grid->GetTilePosition(left, 0);
        const Engine::Vector3 d = grid->GetTilePosition(right, top);
        const Engine::Transform& box = bounds.GetTransform();
        EXPECT_NEAR(box.Position().y, (a.y + d.y) * 0.5f, 1e-4f);
        EXPECT_NEAR(box.Position().z, (a.z + d.z) * 0.5f, 1e-4f);
        EXPECT_NEAR(box.LocalScale().y, std::abs(d.y - a.y), 1e-4f);
        EXPECT_NEAR(box.LocalScale().z, std::abs(d.z - a.z), 1e-4f);
    };
    expectBox(1, 7, 5);
    unlocker.UnlockZone(GridSide::RightUp);
    expectBox(1, 8, 6);
}

} // namespace
} // namespace RampartTests
