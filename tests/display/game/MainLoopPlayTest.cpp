// The game's whole loop in the real window, through the pointer: a player on the third
// main level, with the money and the shop's kinds a player has there, builds the tower
// that money buys, taps the start-fight button, keeps the crosshair on the enemies until
// the fight is won and taps the win popup's claim. That win is the one after which the
// progression map opens: there the player taps an Old Town building's price, waits for
// its income and taps the income panel, then taps the back button, and the next level's
// build stage shows its number in the head-up display, one up on the level won.

#include "battle/tower/ConstructorConfig.h"
#include "engine/platform/SdlWindow.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "meta/map/scene/Building.h"
#include "meta/map/scene/ClaimCollectedCurrencyButton.h"
#include "meta/map/scene/District.h"
#include "meta/map/scene/DistrictManager.h"
#include "meta/map/scene/MapEnterPoint.h"
#include "meta/map/scene/UnlockBuildingButton.h"
#include "tests/battle/scenes/MainRoadSupport.h"
#include "tests/display/support/BootedGameScreen.h"
#include "ui/hud/BackToLevelButton.h"
#include "ui/hud/LevelWidget.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace RampartTests {
namespace {

namespace MapScene = Corvane::Rampart::Core::ProgressionMap;
using Rampart::UI::Results::RuntimeWinPopup;

constexpr std::uint32_t Seed = 7;
// The level won: the last before the map's first visit, which ships after the fourth.
constexpr int WonLevel = 3;
// What the player keeps for the map: the price of Old Town's first building.
constexpr int KeptForTheMap = 150;
// Far more frames than a scene's load and the camera's move to the map need.
constexpr int MaxLoadFrames = 700;

class MainLoopPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Clock::SetSource(&clock);
        Engine::WindowFailure failure{};
        window = Engine::SdlWindow::TryOpen(
            Engine::WindowSettings{.Title = "loop", .Width = 540, .Height = 960, .Hidden = true}, failure,
            error);
        ASSERT_TRUE(window) << "no window: " << error;
        road = std::make_unique<MainRoad>(WonLevel, Seed, [] { MainRoad::UnlockShopFor(WonLevel); });
        road->Run().BeforeEachFrame = [this](Engine::Runtime& runtime) {
            window->PumpEvents(runtime);
        };
    }

    void TearDown() override {
        road.reset();
        window.reset();
        Engine::Clock::SetSource(nullptr);
    }

    template <class Condition>
    bool RunUntil(Condition done) {
        road->FramesUntil(done, MaxLoadFrames);
        return done();
    }

    // What the build stage's level number reads; empty when no level shows one.
    static std::string LevelCaption() {
        const auto* widget = Engine::SceneObject::FindFirstObjectByType<Rampart::UI::Hud::LevelWidget>();
        return widget != nullptr && widget->_textField.Get() != nullptr ? widget->_textField->GetText() : "";
    }

    std::string error;
    Engine::ManualClock clock{Engine::UtcTime{std::chrono::sys_days{std::chrono::year{2026} / 12 / 28}}};
    std::unique_ptr<Engine::SdlWindow> window;
    std::unique_ptr<MainRoad> road;
};

TEST_F(MainLoopPlayTest, AWonLevelLeadsThroughTheMapToTheNextLevelWithItsNumberOneUp) {
    // The player keeps back the price of the map's first building: the win pays less.
    auto& money = *Rampart::Battle::Tower::ConstructorConfig::Instance().ShopConfig.Currency;
    money.SetCount(MainRoad::MoneyOnReaching(WonLevel) - KeptForTheMap);
    const MainRoad::Level& won = MainRoad::CurrentLevel();
    ASSERT_EQ(LevelCaption(), "关卡 3");

    // The fight.
    ASSERT_FALSE(road->BuyStrongestFirst().empty()) << "nothing could be bought";
    money.SetCount(money.Count() + KeptForTheMap);
    auto* start = Engine::SceneObject::FindFirstObjectByType<Rampart::UI::Constructor::StartFightButton>();
    ASSERT_NE(start, nullptr);
    road->Tap(Centre(*start));
    road->FramesUntil([] { return MainRoad::CurrentLevel().CurrentStage() == LevelStage::Fight; }, 600);
    ASSERT_EQ(won.CurrentStage(), LevelStage::Fight) << "the tap started the fight";
    const FightJournal fight = road->Fight(true);
    ASSERT_TRUE(fight.Won) << testing::PrintToString(fight);

    // The win popup's claim opens the map.
    RuntimeWinPopup* popup = road->WaitForPopup<RuntimeWinPopup>();
    ASSERT_NE(popup, nullptr) << "the win popup opened";
    const Engine::Button& claimReward = *popup->_rewardClaimSummary->_claimFreeButton;
    ASSERT_TRUE(RunUntil([&claimReward] {
        return claimReward.GetSceneObject().ActiveInHierarchy() && claimReward.IsInteractable();
    })) << "the claim button never showed";
    road->Tap(Centre(claimReward));
    ASSERT_TRUE(RunUntil([] { return MapOpen() && !Loading(); })) << "the map did not open";
    // The view moves from the level's to the map's.
    road->FramesUntil([] { return false; }, 150);

    // A building bought with what the fight left, and its income claimed.
    auto* entry = Engine::SceneObject::FindFirstObjectByType<MapScene::MapEnterPoint>();
    ASSERT_NE(entry, nullptr);
    MapScene::Building& house = *entry->_districtManager->_districts.at(0)->_buildings.at(0);
    ASSERT_TRUE(OnPicture(*house._unlockBuildingButton));
    const int price = std::stoi(house._unlockBuildingButton->_costField->GetText());
    const int moneyAfterTheWin = MainRoad::Money();
    ASSERT_GE(moneyAfterTheWin, price) << "the player can buy the house";
    road->Tap(Centre(*house._unlockBuildingButton));
    ASSERT_EQ(house.CurrentState(), MapScene::BuildingState::Retrieved);
    EXPECT_EQ(MainRoad::Money(), moneyAfterTheWin - price);

    clock.Advance(std::chrono::seconds(60));
    MapScene::ClaimCollectedCurrencyButton& claimIncome = *entry->_claimButton;
    ASSERT_TRUE(RunUntil([&] { return claimIncome._collectedMoney->GetText() != "0"; })) << "no income";
    const int income = std::stoi(claimIncome._collectedMoney->GetText());
    road->Tap(Centre(claimIncome));
    EXPECT_EQ(MainRoad::Money(), moneyAfterTheWin - price + income) << "the income credited";

    // Back to the next level.
    auto* back = Engine::SceneObject::FindFirstObjectByType<Rampart::UI::Hud::BackToLevelButton>();
    ASSERT_NE(back, nullptr);
    const int loadsBefore = road->Run().LevelLoads;
    road->Tap(Centre(*back));
    ASSERT_TRUE(RunUntil([this, loadsBefore] {
        const MainRoad::Level* now = MainRoad::Level::Instance();
        return road->Run().LevelLoads > loadsBefore && !MapOpen() && !Loading() && now != nullptr &&
               now->CurrentStage() == LevelStage::Constructor;
    })) << "the next level did not open";
    EXPECT_EQ(LevelCaption(), "关卡 4");
}

} // namespace
} // namespace RampartTests
