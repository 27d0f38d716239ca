// The rewarded offers of a grid zone and of opening a loot box, in the game: both
// checkers sit among the build stage's controls and are armed as the controls show.
// The zone offer is told once from level value 2 on, when a shown zone button cannot be
// paid, and again only after that reward was watched; the loot-box offer when a box
// waits or its popup opens, likewise once until watched. A disabled checker tells
// nothing, and the loot-box checker outlives its manager.

#include "app/ads/AdRewardType.h"
#include "app/ads/AdsManager.h"
#include "app/analytics/BuyPlaceAdOfferChecker.h"
#include "app/analytics/OpenLootBoxAdOfferChecker.h"
#include "battle/tower/ConstructorConfig.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/services/ScriptedPublisher.h"
#include "engine/services/Services.h"
#include "meta/currency/Currency.h"
#include "meta/lootbox/LootBoxManager.h"
#include "tests/battle/scenes/MainRoadSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::Ads::AdRewardType;
using Rampart::App::Ads::AdsManager;
using Rampart::App::Analytics::BuyPlaceAdOfferChecker;
using Rampart::App::Analytics::OpenLootBoxAdOfferChecker;
using Rampart::Battle::Tower::BlockType;

constexpr std::uint32_t Seed = 20261228;
constexpr int ZoneOffer = static_cast<int>(AdRewardType::Reward_BuyPlace);
constexpr int LootBoxOffer = static_cast<int>(AdRewardType::Reward_OpenLootbox);

class AdOfferCheckersTest : public testing::Test {
protected:
    AdOfferCheckersTest() { AdsManager::Reset(); }
    ~AdOfferCheckersTest() override { AdsManager::Reset(); }

    // The game on `completedLevels`, in its build stage, with a gun beside the core: the
    // money zone buttons hide while the tower cannot attack.
    std::unique_ptr<MainRoad> StartBuilding(int completedLevels) {
        auto road = std::make_unique<MainRoad>(completedLevels, Seed);
        road->Build({BlockType::Gun, 2, 0});
        road->Run().Frame();
        return road;
    }

    // The rewarded advertisement of `type` watched to its end.
    void Watch(AdRewardType type) {
        Rampart::App::Ads::RewardInstructions instructions;
        instructions.RewardType = type;
        AdsManager::ShowReward(std::move(instructions));
        publisher.RewardedGranted();
        publisher.RewardedHidden();
    }

    int OffersOf(int placement) const {
        return static_cast<int>(std::count(publisher.Offers.begin(), publisher.Offers.end(), placement));
    }

    static Corvane::Rampart::Core::Meta::Economic::Currencies::Currency& ZoneMoney() {
        return *Rampart::Battle::Tower::ConstructorConfig::Instance().GridUnlockerSettings.Currency;
    }

    template <class Checker>
    static Checker& InGame() {
        auto* checker = Engine::SceneObject::FindFirstObjectByType<Checker>();
        EXPECT_NE(checker, nullptr) << "no enabled checker among the build stage's controls";
        return *checker;
    }

    static Corvane::Rampart::Core::LootBox::LootBoxManager& LootBoxes() {
        return *Corvane::Rampart::Core::Games::GameContext::Instance()->LootBoxManager;
    }

    Engine::Services::ScriptedPublisher publisher;
    Engine::Services::ScopedService<Engine::Services::IPublisher> installed{publisher};
};

TEST_F(AdOfferCheckersTest, AnUnaffordableZoneIsOfferedOnceFromLevelTwoOnAndAgainAfterItsRewardWasWatched) {
    auto road = StartBuilding(2);
    ASSERT_TRUE(InGame<BuyPlaceAdOfferChecker>().IsArmed()) << "armed as the build stage showed";
    ZoneMoney().SetCount(100000);
    EXPECT_EQ(OffersOf(ZoneOffer), 0) << "an affordable zone needs no advertisement";

    ZoneMoney().SetCount(0);
    ZoneMoney().SetCount(1);
    EXPECT_EQ(OffersOf(ZoneOffer), 1) << "once, however often the buttons refresh";

    Watch(AdRewardType::Reward_OpenLootbox);
    EXPECT_EQ(OffersOf(ZoneOffer), 1) << "another reward re-arms nothing";
    Watch(AdRewardType::Reward_BuyPlace);
    EXPECT_EQ(OffersOf(ZoneOffer), 2) << "the buttons are looked at again at once";
    ZoneMoney().SetCount(0);
    EXPECT_EQ(OffersOf(ZoneOffer), 2);
}

TEST_F(AdOfferCheckersTest, TheFirstMainLevelOffersNoZone) {
    auto road = StartBuilding(1);
    ZoneMoney().SetCount(0);
    ZoneMoney().SetCount(1);
    EXPECT_EQ(OffersOf(ZoneOffer), 0);
}

TEST_F(AdOfferCheckersTest, ADisabledCheckerOffersNothingUntilArmedAgain) {
    auto road = StartBuilding(2);
    auto& zones = InGame<BuyPlaceAdOfferChecker>();
    auto& boxes = InGame<OpenLootBoxAdOfferChecker>();
    zones.SetEnabled(false);
    boxes.SetEnabled(false);
    EXPECT_FALSE(zones.IsArmed());
    EXPECT_FALSE(boxes.IsArmed());

    ZoneMoney().SetCount(0);
    LootBoxes().AddLootBox();
    LootBoxes().ShowReceivingLootBoxPopup();
    Watch(AdRewardType::Reward_BuyPlace);
    Watch(AdRewardType::Reward_OpenLootbox);
    EXPECT_EQ(publisher.Offers, std::vector<int>{});

    Engine::ContractAbortSuspension refusal;
    Engine::LogCapture log;
    zones.Init();
    EXPECT_FALSE(zones.IsArmed()) << "a disabled checker cannot be armed";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "armed while disabled"));
}

TEST_F(AdOfferCheckersTest, AWaitingLootBoxOrItsPopupIsOfferedOnceUntilItsRewardWasWatched) {
    auto road = StartBuilding(2);
    auto& boxes = InGame<OpenLootBoxAdOfferChecker>();
    ASSERT_TRUE(boxes.IsArmed());
    EXPECT_EQ(OffersOf(LootBoxOffer), 0) << "no box waits";

    // The first slot opens at once; the second box waits for its date.
    LootBoxes().AddLootBox();
    LootBoxes().AddLootBox();
    ASSERT_TRUE(LootBoxes().HasLootBoxForOpenNow());
    LootBoxes().ShowReceivingLootBoxPopup();
    LootBoxes().ShowReceivingLootBoxPopup();
    EXPECT_EQ(OffersOf(LootBoxOffer), 1) << "the popup opened twice, the offer told once";

    Watch(AdRewardType::Reward_BuyPlace);
    EXPECT_EQ(OffersOf(LootBoxOffer), 1);
    Watch(AdRewardType::Reward_OpenLootbox);
    EXPECT_EQ(OffersOf(LootBoxOffer), 2) << "the box still waits";

    boxes.Init();
    EXPECT_EQ(OffersOf(LootBoxOffer), 3) << "armed again while a box waits";
}

TEST_F(AdOfferCheckersTest, TheLootBoxCheckerOutlivesItsManager) {
    auto road = StartBuilding(2);
    auto& boxes = InGame<OpenLootBoxAdOfferChecker>();
    LootBoxes().AddLootBox();
    LootBoxes().AddLootBox();
    Engine::SceneObject::Destroy(LootBoxes().GetSceneObject());
    road->Run().Frame();
    ASSERT_EQ(Corvane::Rampart::Core::Games::GameContext::Instance()->LootBoxManager.Get(), nullptr);

    Watch(AdRewardType::Reward_OpenLootbox);
    EXPECT_EQ(OffersOf(LootBoxOffer), 0) << "no manager, no waiting box";
    boxes.SetEnabled(false);
    EXPECT_FALSE(boxes.IsArmed());
}

} // namespace
} // namespace RampartTests
