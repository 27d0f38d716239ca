// A won fight's loot boxes: the win popup and the money-tower popup put the boxes shot
// down into the loot-box slots when they open, the win popup showing their number; a
// lost fight's boxes stay out.

#include "battle/lootbox/LootBoxSpawner.h"
#include "battle/lootbox/LootBoxView.h"
#include "core/events/PopupsEnum.h"
#include "engine/ui/Text.h"
#include "meta/lootbox/LootBoxManager.h"
#include "meta/lootbox/LootBoxSlot.h"
#include "tests/battle/level/LevelTestSupport.h"
#include "tests/ui/popups/ScreenWithAdsSupport.h"
#include "ui/results/MoneyTowerWinPopup.h"
#include "ui/results/ResultPopupTemplates.h"
#include "ui/results/RewardClaimSummary.h"
#include "ui/results/RewardItemView.h"
#include "ui/results/RuntimeLosePopup.h"
#include "ui/results/RuntimeWinPopup.h"

#include <gtest/gtest.h>

#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::LootBox::LootBoxManager;
using Corvane::Rampart::Core::LootBox::LootBoxSpawner;
using Corvane::Rampart::Core::LootBox::LootBoxView;
using Corvane::Rampart::Core::Meta::Economic::Currencies::RewardOwner;
using Rampart::UI::Results::RewardClaimSummary;
using Rampart::UI::Results::RewardItemView;

// Plays a fight up to the point where two loot boxes have been dropped and hit, then opens a
// result popup and counts the taken loot-box slots. The constructor does the whole fight, so each
// test starts with both hits counted by the spawner and the slots still free. The tests raise the
// same event keys that open the popups in a level, run a frame and look at the popup on top. The
// level fixture comes first among the bases because the canvas and screen of the second need its
// engine.
class LootBoxRewardTest : public LevelFixture, protected ScreenWithAds {
protected:
    LootBoxRewardTest() : ScreenWithAds({"RuntimeWinPopup", "LosePopup", "MoneyTowerWinPopup"}) {
        manager = &Engine::SceneObject::Create("LootBoxManager").AddComponent<LootBoxManager>();
        // The context gets the manager before the game starts and the level opens, so both already
        // find it there.
        context->LootBoxManager = manager;
        Rampart::UI::Results::RegisterResultPopupTemplates();

        SetFightData(FightMode::KillEveryone);
        StartGame(3);
        Level& level = Open();
        LootBoxSpawner* spawner = level.LootBoxSpawner();
        // ASSERT_ macros return from the function and cannot stand in a constructor, hence EXPECT_
        // here and the null checks in the loop.
        EXPECT_NE(spawner, nullptr);
        // Two boxes dropped and shot down in the fight.
        for (int box = 0; box < 2 && spawner != nullptr; ++box) {
            spawner->SpawnLootBox();
            std::vector<LootBoxView*> boxes;
            level.GetSceneObject().GetComponentsInChildren(boxes, true);
            EXPECT_FALSE(boxes.empty());
            if (!boxes.empty()) {
                // A hit is reported straight to the spawner with the last box found under the
                // level; no shot is simulated.
                spawner->LootBoxHit(*boxes.back());
            }
        }
        // Checks the setup itself: without two counted hits the tests below would prove nothing. A
        // missing spawner counts as 0 and fails here too.
        EXPECT_EQ(spawner != nullptr ? spawner->LootboxesHitCount() : 0, 2);
    }

    // Counts afresh from the manager on each call, so a test can compare the slots before and
    // after a popup opens.
    int TakenSlots() {
        int taken = 0;
        for (int i = 0; i < manager->SlotCount(); ++i) {
            taken += manager->GetSlotData(i)->IsTaken() ? 1 : 0;
        }
        return taken;
    }

    // The bundle holds 75 money and no loot boxes, so boxes that reach the slots cannot have come
    // from it. The cast to T also tells a wrong popup on top from the expected one.
    template <class T>
    RewardClaimSummary& Opened(PopupsEnum key) {
        CompositeCurrencyData reward;
        reward.Add(RewardOwner::Money, 75);
        Tq::EventManager::EventManager::Invoke<CompositeCurrencyData>(key, reward);
        Frames(1, 1.0f / 60.0f);
        auto* popup = dynamic_cast<T*>(screen->TopPopup());
        EXPECT_NE(popup, nullptr);
        return *popup->_rewardClaimSummary.Get();
    }

    // Gives the first row for loot boxes whether it is active or not, or null when the summary has
    // none; the tests assert it before use.
    static RewardItemView* LootRow(RewardClaimSummary& summary) {
        for (const auto& view : summary._rewardItemView) {
            if (view && view->RewardOwner == RewardOwner::LootBoxes) {
                return view.Get();
            }
        }
        return nullptr;
    }

    LootBoxManager* manager = nullptr;
};

TEST_F(LootBoxRewardTest, TheWinPopupPutsTheTwoBoxesShotIntoTheSlotsAndShowsPlusTwo) {
    // Hitting the boxes must not have filled slots already, otherwise the 2 below could not be
    // credited to the popup.
    ASSERT_EQ(TakenSlots(), 0);
    RewardClaimSummary& summary = Opened<Rampart::UI::Results::RuntimeWinPopup>(PopupsEnum::OpenWinPopup);
    EXPECT_EQ(TakenSlots(), 2);
    RewardItemView* row = LootRow(summary);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->GetSceneObject().ActiveSelf());
    EXPECT_EQ(row->RewardCount.front()->GetText(), "+ 2");
}

TEST_F(LootBoxRewardTest, TheLosePopupAddsNoBox) {
    RewardClaimSummary& summary = Opened<Rampart::UI::Results::RuntimeLosePopup>(PopupsEnum::OpenLosePopup);
    EXPECT_EQ(TakenSlots(), 0);
    RewardItemView* row = LootRow(summary);
    ASSERT_NE(row, nullptr);
    // The row exists but stays hidden, although the same two hits were counted in this fight.
    EXPECT_FALSE(row->GetSceneObject().ActiveSelf());
}

TEST_F(LootBoxRewardTest, TheMoneyTowerPopupPutsTheTwoBoxesShotIntoTheSlotsOnce) {
    // This key is raised without a bundle, so the popup has to find the number of boxes by itself.
    Tq::EventManager::EventManager::Invoke(PopupsEnum::OpenWinMoneyTowerPopup);
    Frames(1, 1.0f / 60.0f);
    auto* popup = dynamic_cast<Rampart::UI::Results::MoneyTowerWinPopup*>(screen->TopPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->LootBoxes(), 2);
    EXPECT_EQ(TakenSlots(), 2);
    // Paying again here would take two more slots and raise the count above 2.
    popup->Initialize();
    EXPECT_EQ(TakenSlots(), 2) << "a second initialisation pays nothing";
}

} // namespace
} // namespace RampartTests
