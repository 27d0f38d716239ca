// The map scene built for a map layout and started as the map trip starts it: each
// district's and building's looks by state, purchases through their buttons, the view
// of a district linked to two others, the lowest openable price once none is left, and
// the claim of the collected income.

#include "app/config/GameConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/currency/CurrencyAssets.h"
#include "meta/currency/CurrencyInFlight.h"
#include "meta/map/scene/BuffWidget.h"
#include "meta/map/scene/BuildingInfo.h"
#include "meta/map/scene/UnlockBuildingButton.h"
#include "tests/ui/map/MapSceneSupport.h"
#include "ui/hud/OpenMapButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyAssets;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyInFlight;
using DistrictState = Map::DistrictState;
using BuildingState = Map::BuildingState;

// An unset reference counts as not shown, so a false result covers both a missing object and an
// inactive one.
bool Shown(const Engine::Ref<Engine::SceneObject>& object) {
    return object.Get() != nullptr && object->ActiveSelf();
}
// For references to components, which are judged by the object they sit on. The plain overload
// above wins for SceneObject references, because a non-template is preferred when both match
// equally.
template <class View>
bool Shown(const Engine::Ref<View>& view) {
    return view.Get() != nullptr && view->GetSceneObject().ActiveSelf();
}

// Home is the player's; West and East open from it; the Fort opens from either.
Map::MapLayout TwoWaysToTheFort() {
    const auto stars = CurrencyAssets::Find("Stars");
    Map::MapLayout layout;
    // Links are indices into this list, so its order matters: Home 0, West 1, East 2, Fort 3. West
    // and East cost different amounts, so the lowest remaining price tells which one was bought.
    layout.Districts = {
        {"Home", {stars, 0}, {}, {{MapCurrency::Money}}},
        {"West", {stars, 3}, {0}, {{MapCurrency::Money}}},
        {"East", {stars, 4}, {0}, {{MapCurrency::Money}}},
        {"Fort", {stars, 9}, {1, 2}, {{MapCurrency::Money}, {MapCurrency::Gems}}},
    };
    return layout;
}

class MapSceneTest : public MapSceneFixture {};

TEST_F(MapSceneTest, EachDistrictShowsTheLandAndInterfaceOfItsState) {
    OpenMap();
    struct Look {
        DistrictState State;
        bool HiddenLand, AvailableLand, Interface, Blocked, CanOpen;
    };
    // The shipped map: Old Town is the player's, the Market opens from it, the Docks and
    // the Hill Fort only after the Market.
    const Look looks[] = {
        {DistrictState::Opened, false, false, false, false, false},
        {DistrictState::CanOpen, false, true, true, false, true},
        {DistrictState::Closed, true, false, true, true, false},
        {DistrictState::Closed, true, false, true, true, false},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("district " + std::to_string(i));
        const Map::District& district = DistrictAt(i);
        const Look& look = looks[i];
        EXPECT_EQ(district.CurrentState(), look.State);
        EXPECT_EQ(Shown(district._hiddenLand), look.HiddenLand);
        EXPECT_EQ(Shown(district._availableLand), look.AvailableLand);
        EXPECT_EQ(Shown(district._ui), look.Interface);
        EXPECT_EQ(Shown(district._blockedUI), look.Blocked);
        EXPECT_EQ(Shown(district._canOpenUI), look.CanOpen);
        // The checks below are for districts still to be bought: they have a price to show, and
        // their buildings are blocked whether the district can be opened or is closed.
        if (look.State == DistrictState::Opened) {
            continue;
        }
        EXPECT_EQ(district._priceField->GetText(),
                  std::to_string(manager->Layout().Districts[i].Settings.Cost));
        for (const auto& building : district._buildings) {
            EXPECT_EQ(building->CurrentState(), BuildingState::DestroyedAndBlocked);
            EXPECT_TRUE(Shown(building->_hiddenVisual));
            EXPECT_FALSE(Shown(building->_brokenVisual));
            EXPECT_FALSE(Shown(building->_normalVisual));
            EXPECT_FALSE(Shown(building->_ui));
        }
    }
}

TEST_F(MapSceneTest, ABuildingShowsBrokenWithItsPriceThenWholeWithWhatItGives) {
    OpenMap();
    // Old Town's buildings are numbered 0 to 2: 12 money a minute, 7 money, a buff.
    struct Before {
        int Slot;
        std::string Price;
    };
    // The district is owned from the start, so its three buildings can be repaired at once; with
    // nothing repaired yet, neither the income nor the buff view shows.
    for (const Before& before : {Before{0, "100"}, Before{1, "150"}, Before{2, "200"}}) {
        SCOPED_TRACE("slot " + std::to_string(before.Slot));
        const Map::Building& building = BuildingAt(0, before.Slot);
        EXPECT_EQ(building.CurrentState(), BuildingState::DestroyedAndCanRepair);
        EXPECT_TRUE(Shown(building._brokenVisual));
        EXPECT_FALSE(Shown(building._hiddenVisual));
        EXPECT_FALSE(Shown(building._normalVisual));
        EXPECT_TRUE(Shown(building._ui));
        EXPECT_TRUE(Shown(building._unlockBuildingButton));
        EXPECT_FALSE(Shown(building._buildingInfo));
        EXPECT_FALSE(Shown(building._buffWidget));
        EXPECT_FALSE(Shown(building._gainEffect));
        const Map::UnlockBuildingButton& button = *building._unlockBuildingButton;
        EXPECT_EQ(button._costField->GetText(), before.Price);
        EXPECT_TRUE(Shown(button._moneyIcon));
        EXPECT_FALSE(Shown(button._gemsIcon));
        EXPECT_FALSE(Shown(button._starsIcon));
    }

    // 120 covers the price of 100 but not that of 150, so one button is enabled and the next is
    // not.
    SetCount(MapCurrency::Money, 120);
    EXPECT_TRUE(BuildingAt(0, 0)._unlockBuildingButton->_button->Interactable());
    EXPECT_FALSE(BuildingAt(0, 1)._unlockBuildingButton->_button->Interactable()) << "follows the money";
    // The click event is invoked directly although the button is not interactable, so what is
    // tested is the refusal of the purchase: state and money must both stay as they were.
    BuildingAt(0, 1)._unlockBuildingButton->_button->OnClick.Invoke();
    EXPECT_EQ(BuildingAt(0, 1).CurrentState(), BuildingState::DestroyedAndCanRepair) << "a refused purchase";
    EXPECT_EQ(Count(MapCurrency::Money), 120);

    // 1000 pays for slots 0 and 2 and would have covered slot 1 as well; that one is left broken,
    // so the balance at the end is 1000 - 100 - 200 = 700.
    SetCount(MapCurrency::Money, 1000);
    for (int slot : {0, 2}) {
        BuildingAt(0, slot)._unlockBuildingButton->_button->OnClick.Invoke();
    }
    const Map::Building& income = BuildingAt(0, 0);
    EXPECT_EQ(income.CurrentState(), BuildingState::Retrieved);
    EXPECT_TRUE(Shown(income._normalVisual));
    EXPECT_FALSE(Shown(income._brokenVisual));
    EXPECT_FALSE(Shown(income._unlockBuildingButton));
    ASSERT_TRUE(Shown(income._buildingInfo));
    EXPECT_FALSE(Shown(income._buffWidget));
    EXPECT_EQ(income._buildingInfo->_costField->GetText(), "12/min");
    EXPECT_TRUE(Shown(income._buildingInfo->_moneyIcon));
    const Map::Building& buff = BuildingAt(0, 2);
    EXPECT_EQ(buff.CurrentState(), BuildingState::Retrieved);
    EXPECT_FALSE(Shown(buff._buildingInfo));
    ASSERT_TRUE(Shown(buff._buffWidget));
    EXPECT_EQ(buff._buffWidget->_buffInfo->GetText(), "Level up");
    EXPECT_EQ(Count(MapCurrency::Money), 1000 - 100 - 200);
}

TEST_F(MapSceneTest, ABuildingOfAClosedDistrictShowsHiddenAndOnceItIsBoughtBrokenWithItsPrice) {
    OpenMap();
    const Map::Building& gemsBuilding = BuildingAt(1, 1);
    EXPECT_TRUE(Shown(gemsBuilding._hiddenVisual));
    EXPECT_FALSE(Shown(gemsBuilding._ui));

    BuyDistrict(1);
    // Checked before a frame has run: the open button's part goes with the click, while the rest
    // of the view is compared after Settle().
    EXPECT_FALSE(Shown(DistrictAt(1)._canOpenUI)) << "the open button goes as the animation starts";
    Settle();

    EXPECT_EQ(DistrictAt(1).CurrentState(), DistrictState::Opened);
    EXPECT_FALSE(Shown(DistrictAt(1)._ui));
    // This is the same Building as before the purchase: its view is switched in place when the
    // district opens.
    EXPECT_EQ(gemsBuilding.CurrentState(), BuildingState::DestroyedAndCanRepair);
    EXPECT_TRUE(Shown(gemsBuilding._brokenVisual));
    EXPECT_TRUE(Shown(gemsBuilding._unlockBuildingButton));
    EXPECT_EQ(gemsBuilding._unlockBuildingButton->_costField->GetText(), "5");
    EXPECT_TRUE(Shown(gemsBuilding._unlockBuildingButton->_gemsIcon));
    EXPECT_FALSE(Shown(gemsBuilding._unlockBuildingButton->_moneyIcon));
}

// The Fort is linked to West (1) and East (2): either opens it.
class MapSceneLinkTest : public MapSceneFixture, public ::testing::WithParamInterface<int> {};

TEST_P(MapSceneLinkTest, ADistrictLinkedToTwoOpensWithEitherAndRedrawsWhenTheBoughtOnesAnimationEnds) {
    const int bought = GetParam();
    OpenMap(TwoWaysToTheFort());
    const Map::District& fort = DistrictAt(3);
    // The Fort must start closed, or the change to CanOpen below would prove nothing.
    ASSERT_EQ(fort.CurrentState(), DistrictState::Closed);

    BuyDistrict(bought);

    EXPECT_EQ(manager->GetDistrictState(3), DistrictState::CanOpen) << "the model at once";
    // West costs 3, East 4 and the Fort 9. Buying West leaves 4 and 9, so the lowest is 4; buying
    // East leaves 3 and 9, so it is 3.
    EXPECT_EQ(manager->Data().MinPriceForDistrict, bought == 1 ? 4 : 3);
    EXPECT_TRUE(Shown(fort._hiddenLand)) << "the view waits for the animation";
    EXPECT_FALSE(Shown(fort._canOpenUI));
    Settle();
    EXPECT_EQ(fort.CurrentState(), DistrictState::CanOpen);
    EXPECT_FALSE(Shown(fort._hiddenLand));
    EXPECT_TRUE(Shown(fort._availableLand));
    EXPECT_TRUE(Shown(fort._canOpenUI));
    EXPECT_EQ(DistrictAt(bought == 1 ? 2 : 1).CurrentState(), DistrictState::CanOpen)
        << "the other one stays";
}

INSTANTIATE_TEST_SUITE_P(BoughtFirst, MapSceneLinkTest, ::testing::Values(1, 2));

TEST_F(MapSceneTest, WithNoDistrictLeftToOpenTheLowestPriceIsTheMaximumAndTheMapButtonLosesItsMark) {
    OpenMap();
    Engine::SceneObject& hud = Engine::SceneObject::Create("Hud");
    Rampart::Core::Screen::GameCanvas::AddTo(hud);
    Rampart::UI::Hud::OpenMapButton& mapButton =
        Rampart::UI::Hud::BuildOpenMapButton(hud, {200.0f, 120.0f}, {150.0f, -300.0f});
    // Stars are plentiful before the first Init(), so the button's visibility depends here on the
    // level, and its mark on there being a district to buy.
    SetCount(MapCurrency::Stars, 1000);
    const int first = Rampart::App::Config::GameConfig::Instance().MapSettings.StartingToOpenMap;
    // One level short of the map's first, then exactly on it: the bound is inclusive. Init() is
    // called again after each change so that the button looks at the new state.
    context->LevelsManager->SetCompletedLevels(first - 1);
    mapButton.Init();
    EXPECT_FALSE(mapButton.GetSceneObject().ActiveSelf()) << "hidden below the map's first level";
    context->LevelsManager->SetCompletedLevels(first);
    mapButton.Init();
    ASSERT_TRUE(mapButton.GetSceneObject().ActiveSelf()) << "from the map's first level on";
    EXPECT_TRUE(Shown(mapButton._availableObject)) << "the Market can be bought";

    // The Market goes first because the other two open from it. Settle() lets the views catch up
    // before the next open button is pressed, and BuyDistrict() refills the stars, so cost is no
    // obstacle.
    for (int district : {1, 2, 3}) {
        BuyDistrict(district);
        Settle();
    }

    // The largest 32-bit int: with no district left there is no price to bring it down, and no int
    // star count can exceed it.
    EXPECT_EQ(manager->Data().MinPriceForDistrict, 2147483647);
    EXPECT_FALSE(manager->CanOpenDistrict());
    mapButton.Init();
    EXPECT_FALSE(Shown(mapButton._availableObject));
}

TEST_F(MapSceneTest, AClaimOfNoMoneyAndThreeGemsFliesOnlyTheGemsAndMovesBothIntoTheTotals) {
    WithCurrencyHub();
    OpenMap();
    BuyDistrict(1);
    Settle();
    // The Market's first building is number 3: 6 gems a minute.
    SetCount(MapCurrency::Money, 1000);
    BuildingAt(1, 0)._unlockBuildingButton->_button->OnClick.Invoke();
    // 6 gems a minute with room for ten minutes gives 60.
    ASSERT_EQ(manager->GetMaxAmount(MapCurrency::Gems), 60);
    // The zero amount still makes an entry, which turns up in the totals below as Money 0.
    manager->AddCollectedCurrency(MapCurrency::Money, 0);
    manager->AddCollectedCurrency(MapCurrency::Gems, 3);
    Map::ClaimCollectedCurrencyButton& claim = *entry->_claimButton;
    EXPECT_EQ(claim._collectedGems->GetText(), "3");
    EXPECT_EQ(claim._maxCollectedGems->GetText(), "60");
    SetCount(MapCurrency::Gems, 10);
    // Read after the building was paid for, so its price does not enter the comparison.
    const int money = Count(MapCurrency::Money);

    claim._button->OnClick.Invoke();

    // The balance is credited at the click, 10 + 3 = 13, while the three gems still count as in
    // flight; the flight does not delay the payment.
    EXPECT_EQ(Count(MapCurrency::Gems), 13);
    EXPECT_EQ(Count(MapCurrency::Money), money);
    EXPECT_EQ(CurrencyInFlight::Amount(*CurrencyAssets::Find("Gems")), 3) << "the gems fly";
    EXPECT_EQ(CurrencyInFlight::Amount(*CurrencyAssets::Find("Money")), 0) << "no money flies";
    EXPECT_TRUE(manager->Data().CollectedCurrency.empty());
    const std::vector<Map::CurrencyContainer> totals = {{MapCurrency::Money, 0}, {MapCurrency::Gems, 3}};
    EXPECT_EQ(manager->Data().TotalGainCurrency, totals);
    // 120 frames of 1/60 s are two seconds, enough for the flight to end and the in-flight amount
    // to return to 0.
    Frames(120, Frame);
    EXPECT_EQ(CurrencyInFlight::Amount(*CurrencyAssets::Find("Gems")), 0) << "and land";
}

TEST_F(MapSceneTest, TheMapsIncomePlaysEachYieldingBuildingsGainAndFillsTheClaimPanel) {
    OpenMap();
    SetCount(MapCurrency::Money, 1000);
    BuildingAt(0, 0)._unlockBuildingButton->_button->OnClick.Invoke();
    BuildingAt(0, 1)._unlockBuildingButton->_button->OnClick.Invoke();
    // Ten seconds pass on the fixture's clock as well as in frames. At 1/60 s, 600 frames make ten
    // seconds, and the 601st gets past the mark despite rounding.
    clock.Advance(std::chrono::seconds(10));
    // The generator's timer runs on game time: ten seconds of frames.
    Frames(601, Frame);

    EXPECT_TRUE(Shown(BuildingAt(0, 0)._gainEffect));
    // 12 a minute over ten seconds is 2; 7 a minute is about 1.17, shown as +1. Together the panel
    // shows 3, and its maximum is ten minutes of both: (12 + 7) * 10 = 190.
    EXPECT_EQ(BuildingAt(0, 0)._gainEffect->_costField->GetText(), "+2");
    EXPECT_EQ(BuildingAt(0, 1)._gainEffect->_costField->GetText(), "+1");
    EXPECT_EQ(entry->_claimButton->_collectedMoney->GetText(), "3");
    EXPECT_EQ(entry->_claimButton->_maxCollectedMoney->GetText(), "190");
}

} // namespace
} // namespace RampartTests
