// The shipped map and its settings: every district can be reached from the first one,
// every building can be priced, and building numbers find a reward.

#include "app/config/GameConfig.h"
#include "meta/currency/CurrencyAssets.h"
#include "meta/map/MapLayout.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace RampartTests {
namespace {

namespace Map = Corvane::Rampart::Core::ProgressionMap;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyAssets;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;

// Checks the data a map purchase depends on without starting a manager. The first test loads the
// real layout and settings and follows links, currencies and prices through them, so an edit to
// that data alone can fail it. The second passes small hand-made layouts to MapLayout::Check and
// reads the field and the source name out of the error text, so it depends on how that text is
// worded.
class MapContentTest : public EngineFixture {};

TEST_F(MapContentTest, EveryDistrictOpensInTurnFromTheFirstAndEveryBuildingHasAPrice) {
    const Map::MapLayout layout = Map::MapLayout::Load();
    const auto& settings = Rampart::App::Config::GameConfig::Instance().MapSettings;
    ASSERT_GE(layout.DistrictCount(), 3);

    // Districts bought one after another, each once a linked one is bought.
    std::set<int> bought{0};
    // Sweeps until a whole pass adds nothing, since a district may link to one with a higher index
    // that joins the set later in the same pass. insert(d).second is true only for a new entry,
    // and the set cannot grow past DistrictCount(), so the loop ends even when some district is
    // unreachable.
    for (bool grew = true; grew;) {
        grew = false;
        for (int d = 0; d < layout.DistrictCount(); ++d) {
            for (int link : layout.Districts[static_cast<std::size_t>(d)].LinkedDistricts) {
                grew = bought.contains(link) && bought.insert(d).second ? true : grew;
            }
        }
    }
    EXPECT_EQ(static_cast<int>(bought.size()), layout.DistrictCount()) << "a district no purchase leads to";
    EXPECT_EQ(layout.Districts[1].Settings.Currency->Type, CurrencyType::Stars);

    std::set<CurrencyType> priced;
    for (const auto& preset : settings.PricePresets) {
        const auto currency = CurrencyAssets::Find(preset.Currency);
        // Fatal, because the lines below read through the pointer.
        ASSERT_NE(currency, nullptr) << preset.Currency;
        EXPECT_GT(preset.StartingPrice, 0);
        // A step of 0 is allowed and means a flat price, while the starting price must be above 0.
        EXPECT_GE(preset.IncrementPrice, 0);
        priced.insert(currency->Type);
    }
    for (const Map::DistrictLayout& district : layout.Districts) {
        for (const Map::BuildingLayout& building : district.Buildings) {
            EXPECT_TRUE(priced.contains(building.PurchaseCurrency))
                << district.Name << " has a building of currency "
                << static_cast<int>(building.PurchaseCurrency);
        }
    }
    EXPECT_FALSE(settings.BuildingRewardPresets.empty());
    for (const auto& reward : settings.BuildingRewardPresets) {
        EXPECT_NE(reward, nullptr);
    }
    EXPECT_GE(settings.CollectCurrencyPeriod, 1);
    EXPECT_GE(settings.MaxCurrencyMultiplier, 1);
}

TEST_F(MapContentTest, AMapThatCannotBeShownIsRefusedNamingTheField) {
    const auto stars = CurrencyAssets::Find("Stars");
    struct Case {
        const char* Name;
        Map::MapLayout Layout;
        const char* Field;
    };
    const Case cases[] = {
        {"no district", {}, "Districts"},
        {"no currency", {{{"A", {nullptr, 0}, {}, {}}}}, "Districts[0].Settings.Currency"},
        {"a price below 0", {{{"A", {stars, -1}, {}, {}}}}, "Districts[0].Settings.Cost"},
        {"a link to itself",
         {{{"A", {stars, 0}, {}, {}}, {"B", {stars, 1}, {1}, {}}}},
         "Districts[1].LinkedDistricts[0]"},
        {"a link to no district", {{{"A", {stars, 0}, {4}, {}}}}, "Districts[0].LinkedDistricts[0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            Map::MapLayout::Check(c.Layout, "Map/Test.json");
            // Does not leave the test, so the remaining layouts are still tried after one is
            // wrongly accepted.
            ADD_FAILURE() << "accepted";
        } catch (const Engine::JsonError& error) {
            // The quotes make the match cover the whole path: an error about
            // 'Districts[0].Settings.Cost' does not pass for the case that expects 'Districts'.
            EXPECT_NE(std::string(error.what()).find(std::string("field '") + c.Field + "'"),
                      std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find("Map/Test.json"), std::string::npos);
        }
    }
}

} // namespace
} // namespace RampartTests
