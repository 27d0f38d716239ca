// The loot-box manager: boxes received into slots, the opening rule and the reward
// block, the per-frame unlocking, and the saved slots with their repair on load.

#include "meta/lootbox/LootBoxManager.h"

#include "app/session/LastSessionHandler.h"
#include "battle/tower/BlockConfig.h"
#include "battle/tower/BlockType.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/time/ScriptedRandom.h"
#include "tests/meta/lootbox/LootBoxTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Loot::LootBoxManager;
using Loot::LootBoxSlot;
using Rampart::Battle::Tower::BlockInfo;
using Rampart::Battle::Tower::BlockType;

using StateList = std::vector<SlotState>;
// Drives the manager through the shared fixture: Start brings up a run, AddLootBox fills the first
// free slot, Open or OpenWithAnimation turns a box into a block, and Frames lets waiting boxes
// reach their date. A new box is pending, meaning its slot is still Empty but has an open date,
// until the player chooses or another box arrives. The loading tests write a record by hand with
// SavedSlot and Record, start a run on it and check both the repaired slots and what was saved
// back. Tests that loop over cases forget the saves and destroy the manager between cases, so no
// case loads the slots of another.
constexpr SlotState Empty = SlotState::Empty;
constexpr SlotState Unlocking = SlotState::Unlocking;
constexpr SlotState CanUnlock = SlotState::CanUnlock;
constexpr SlotState WithLoot = SlotState::WithLoot;

class LootBoxManagerTest : public LootBoxFixture {
protected:
    // A saved slot in the record's own JSON form.
    static std::string SavedSlot(int state, std::int64_t ticks = 0, int type = 0, int level = 1) {
        // The numbers go in unchecked, so a test can also save a state the game does not know.
        // SavedSlot(3, 0, 2, 2) is a slot holding a level 2 Missle without a date; state 0 with a
        // date is a pending box.
        return "{\"BlockInfo\":{\"Type\":" + std::to_string(type) + ",\"Level\":" + std::to_string(level) +
               "},\"Position\":{\"x\":0,\"y\":0,\"z\":0},\"_openDataInTicks\":" + std::to_string(ticks) +
               ",\"_state\":" + std::to_string(state) + "}";
    }
    // Builds the whole saved record around the given slots. The number of slots is free, which
    // lets tests save lists that are too short or too long.
    static std::string Record(const std::vector<std::string>& slots, int opened = 0, int got = 0,
                              int count = 0) {
        std::string list;
        for (const std::string& slot : slots) {
            // The comma goes in front of each slot but the first, so the list has no trailing
            // comma.
            list += (list.empty() ? "" : ",") + slot;
        }
        return "{\"List\":[" + list + "],\"BoxOpened\":" + std::to_string(opened) +
               ",\"GotLootBox\":" + std::to_string(got) + ",\"OpenedLootBoxes\":" + std::to_string(count) +
               "}";
    }
    // Counts from the fixed test time, not from the real clock. A negative span gives a date that
    // has already passed.
    static std::int64_t TicksIn(std::chrono::seconds from) {
        return Rampart::App::Session::LastSessionHandler::ToTicks(LootTestNow() + from);
    }
};

// --- Receiving boxes ------------------------------------------------------------------

TEST_F(LootBoxManagerTest, AFreshRunHasFourEmptySlotsAndNoReceivedBox) {
    Start();

    EXPECT_EQ(States(), (StateList{Empty, Empty, Empty, Empty}));
    EXPECT_TRUE(manager->HasPlace());
    EXPECT_EQ(manager->OccupiedCount(), 0);
    EXPECT_EQ(manager->LastReceivedLootBox(), nullptr) << "no box yet, so nothing to ask about";
    EXPECT_FALSE(manager->BoxAlreadyOpened());
    EXPECT_FALSE(manager->GotLootBox());
}

TEST_F(LootBoxManagerTest, AReceivedBoxWaitsByTheSlotsTakenAndWaitsForThePlayersChoice) {
    // The wait grows with the number of slots taken before the box comes: none gives 0 s, one 60
    // s, two 600 s and three 3600 s.
    struct Case {
        int TakenBefore;
        double Wait;
    };
    for (const Case c : {Case{0, 0.0}, Case{1, 60.0}, Case{2, 600.0}, Case{3, 3600.0}}) {
        SCOPED_TRACE(c.TakenBefore);
        ForgetSaves();
        Start();
        for (int i = 0; i < c.TakenBefore; ++i) {
            // A slot with loot counts as taken, so the box has to land in the slot with index
            // TakenBefore.
            Slot(i).SetState(WithLoot);
        }

        manager->AddLootBox();

        LootBoxSlot& received = Slot(c.TakenBefore);
        EXPECT_EQ(manager->LastReceivedLootBox(), &received);
        EXPECT_EQ(received.CurrentState(), Empty) << "the received-box popup decides the state";
        // This holds for a wait of 0 s too: the box gets the current time as its date, which
        // differs from the cleared date 0 of a slot without a box.
        EXPECT_TRUE(received.IsPending());
        EXPECT_DOUBLE_EQ(received.TimeLeftInSeconds(), c.Wait);
        EXPECT_EQ(received.CanUnlock(), c.Wait == 0.0) << "with no slot taken it may open at once";
        EXPECT_TRUE(manager->IsNeedShowLootboxPopup);
        EXPECT_TRUE(manager->GotLootBox());
        Engine::SceneObject::Destroy(*managerObject);
        Frames(1);
    }
}

TEST_F(LootBoxManagerTest, BoxesAddedOneAfterAnotherTakeSlotsOfTheirOwnAndOnlyTheNewestIsAskedAbout) {
    Start();

    manager->AddLootBox();
    manager->AddLootBox();
    manager->AddLootBox();

    // Each new box ends the choice about the one before it: the earlier pending box is set to
    // Unlocking, so at most the newest is still undecided.
    EXPECT_EQ(States(), (StateList{Unlocking, Unlocking, Empty, Empty}));
    EXPECT_TRUE(Slot(2).IsPending());
    EXPECT_EQ(manager->LastReceivedLootBox(), &Slot(2));
    EXPECT_DOUBLE_EQ(Slot(1).TimeLeftInSeconds(), 60.0);
    EXPECT_DOUBLE_EQ(Slot(2).TimeLeftInSeconds(), 600.0);
    EXPECT_EQ(manager->OccupiedCount(), 3);
    EXPECT_TRUE(manager->HasPlace());
    EXPECT_TRUE(manager->HasLootBoxForOpenNow());
}

TEST_F(LootBoxManagerTest, ABoxThatFindsEverySlotTakenIsNotKeptAndNothingChanges) {
    Start();
    for (int i = 0; i < 4; ++i) {
        manager->AddLootBox();
    }
    ASSERT_FALSE(manager->HasPlace());
    // Slot 3 holds the fourth box, still pending. Its date and state are compared afterwards to
    // show that the refused fifth box neither replaced it nor pushed it on to Unlocking.
    const int64_t lastDate = Slot(3).OpenDataInTicks();
    Engine::LogCapture log;

    manager->AddLootBox();

    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "all 4 slots are taken"));
    EXPECT_EQ(manager->LastReceivedLootBox(), &Slot(3));
    EXPECT_EQ(Slot(3).OpenDataInTicks(), lastDate);
    EXPECT_TRUE(Slot(3).IsPending());
}

TEST_F(LootBoxManagerTest, OpeningTimesShorterThanTheSlotsAreReportedAndTheLastOneServesTheRest) {
    for (const auto& times : {std::vector<int>{30}, std::vector<int>{}}) {
        SCOPED_TRACE(times.size());
        // The times have to be in the settings before Start, because the warning about them is
        // expected from Start itself.
        settings.TimeForOpenLootBoxInSec = times;
        Engine::LogCapture log;
        Start();
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "TimeForOpenLootBoxInSec"));

        manager->AddLootBox();
        manager->AddLootBox();
        manager->AddLootBox();

        // Slot 2 is the third box and has no time of its own. With the list {30} the last entry is
        // used, so it waits 30 s; with an empty list there is no wait.
        EXPECT_DOUBLE_EQ(Slot(2).TimeLeftInSeconds(), times.empty() ? 0.0 : 30.0);
        Engine::SceneObject::Destroy(*managerObject);
        Frames(1);
        ForgetSaves();
    }
}

TEST_F(LootBoxManagerTest, AWaitingBoxTurnsOpenableInTheFirstFrameAfterItsDate) {
    Start();
    manager->AddLootBox();
    manager->AddLootBox();
    // Adding the second box set the first to Unlocking, and its wait is 0 s, so a single frame
    // makes it openable. The second is still pending, and a frame does not change a pending box.
    Frames(1);
    ASSERT_EQ(Slot(0).CurrentState(), CanUnlock) << "no wait for the first box";
    ASSERT_EQ(Slot(1).CurrentState(), Empty) << "pending";
    // Stands for the player choosing to wait; from here on the date counts.
    Slot(1).SetState(Unlocking);

    clock.Advance(std::chrono::seconds(59));
    Frames(1);
    EXPECT_EQ(Slot(1).CurrentState(), Unlocking);
    // Now exactly 60 s have passed. The date itself counts as reached, so this frame already turns
    // the slot.
    clock.Advance(std::chrono::seconds(1));
    Frames(1);
    EXPECT_EQ(Slot(1).CurrentState(), CanUnlock);
    // False although both boxes are openable by now, while it is true in the test above where
    // boxes are still Unlocking. Do not read it as a check for CanUnlock slots.
    EXPECT_FALSE(manager->HasLootBoxForOpenNow());
}

// --- Opening --------------------------------------------------------------------------

TEST_F(LootBoxManagerTest, ABoxGivesOneOfTheUnlockedKindsButTheLinkingBlockAtTheLootLevel) {
    // Unlocked in the shipped shop: Gun, LinkingBlock, Missle; the draw picks among the two.
    for (const auto& [draw, kind] : {std::pair{0, BlockType::Gun}, std::pair{1, BlockType::Missle}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        ForgetSaves();
        Start();
        manager->AddLootBox();
        Engine::ScriptedRandom random{draw};
        // Installed after the box was added, so the scripted number is there for the draw inside
        // Open.
        Engine::Random::SetSource(&random);

        const bool opened = manager->Open(Slot(0), true);

        // `random` is a local of this loop pass, so the source is taken out before it goes away.
        Engine::Random::SetSource(nullptr);
        EXPECT_TRUE(opened);
        // The scripted number was used up. LinkingBlock is left out before the draw, so index 1
        // means Missle and not the second unlocked kind.
        EXPECT_EQ(random.RemainingInts(), 0);
        EXPECT_EQ(Slot(0).BlockInfo, (BlockInfo{kind, 2}));
        EXPECT_EQ(Slot(0).CurrentState(), WithLoot);
        EXPECT_EQ(Slot(0).OpenDataInTicks(), 0);
        EXPECT_TRUE(manager->BoxAlreadyOpened());
        EXPECT_EQ(manager->OpenedLootBoxes(), 1);
        Engine::SceneObject::Destroy(*managerObject);
        Frames(1);
    }
}

// With false as the second argument Open counts the opening but does not touch the slot's state,
// so the box stays pending until the popup finishes the move.
TEST_F(LootBoxManagerTest, OpeningWithoutTheStateChangeLeavesTheSlotToThePopup) {
    Start();
    manager->AddLootBox();

    ASSERT_TRUE(manager->Open(Slot(0), false));

    EXPECT_EQ(Slot(0).CurrentState(), Empty);
    EXPECT_TRUE(Slot(0).IsPending()) << "still the box the popup is opening";
    EXPECT_EQ(manager->OpenedLootBoxes(), 1);
}

TEST_F(LootBoxManagerTest, ABoxWithNoBlockToGiveStaysClosedWithAMessage) {
    struct Case {
        const char* Name;
        int LootLevel;
        const char* Message;
    };
    for (const Case c :
         {Case{"no kind has the level", 4, "no unlocked kind"}, Case{"no level at all", 0, "LootLevel 0"}}) {
        SCOPED_TRACE(c.Name);
        settings.LootLevel = c.LootLevel;
        ForgetSaves();
        Start();
        manager->AddLootBox();
        // The first box has no wait, so choosing to wait and running one frame brings it to
        // CanUnlock, the state it has to keep when opening fails.
        Slot(0).SetState(Unlocking);
        Frames(1);
        const BlockInfo before = Slot(0).BlockInfo;
        Engine::LogCapture log;

        // Both ways of opening are tried. Neither may change the block, the counter or the opened
        // flag, so the box can still be opened later.
        EXPECT_FALSE(manager->Open(Slot(0), true));
        manager->OpenWithAnimation(Slot(0));

        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.Message));
        EXPECT_EQ(Slot(0).CurrentState(), CanUnlock);
        EXPECT_EQ(Slot(0).BlockInfo, before);
        EXPECT_EQ(manager->OpenedLootBoxes(), 0);
        EXPECT_FALSE(manager->BoxAlreadyOpened());
        Engine::SceneObject::Destroy(*managerObject);
        Frames(1);
    }
}

// Slot 0 has neither a box nor a date and slot 1 already holds a block. Open refuses both and
// counts nothing.
TEST_F(LootBoxManagerTest, OnlyASlotWithABoxOpens) {
    Start();
    Slot(1).SetState(WithLoot);
    Engine::LogCapture log;

    EXPECT_FALSE(manager->Open(Slot(0), true));
    EXPECT_FALSE(manager->Open(Slot(1), true));

    EXPECT_EQ(States(), (StateList{Empty, WithLoot, Empty, Empty}));
    EXPECT_EQ(manager->OpenedLootBoxes(), 0);
}

TEST_F(LootBoxManagerTest, WithoutAGameScreenTheOpenedBlockGoesStraightIntoItsSlot) {
    Start();
    manager->AddLootBox();
    Engine::LogCapture log;

    manager->OpenWithAnimation(Slot(0));

    EXPECT_EQ(Slot(0).CurrentState(), WithLoot);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no game screen"));
}

TEST_F(LootBoxManagerTest, TheIconAndCatalogueEntryAreThoseOfTheSlotsBlockAtItsLevel) {
    Start();
    // The slot stays Empty here: the icon and the catalogue entry are looked up by BlockInfo
    // alone, whatever the state.
    Slot(0).BlockInfo = {BlockType::Missle, 2};

    EXPECT_EQ(manager->GetIcon(Slot(0)), "Sprites/Blocks/Missle/2");
    ASSERT_NE(manager->GetConfig(Slot(0)), nullptr);
    EXPECT_EQ(manager->GetConfig(Slot(0))->ConstructorSettings.Type, BlockType::Missle);
    Slot(0).BlockInfo = {BlockType::Missle, 9};
    EXPECT_EQ(manager->GetIcon(Slot(0)), "") << "no such level";
}

TEST_F(LootBoxManagerTest, ASlotIndexOutsideTheBarIsNoSlotAndSaysSo) {
    Start();
    // These are the first indices outside the range on either side. The log is captured anew for
    // each, so each needs its own warning.
    for (int index : {-1, 4}) {
        Engine::LogCapture log;
        EXPECT_EQ(manager->GetSlotData(index), nullptr);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "slots 0 to 3"));
    }
}

// --- Saving and loading ---------------------------------------------------------------

TEST_F(LootBoxManagerTest, AddingAndOpeningABoxAndEachStateChangeAreOnTheStoreAtOnce) {
    // The stored record is read back after single steps, with no save-all in between, so each step
    // has to write on its own.
    Start();

    manager->AddLootBox();
    EXPECT_TRUE(StoredRecord().List.at(0).IsPending()) << "added";
    EXPECT_EQ(StoredRecord().GotLootBox, 1);

    Slot(0).SetState(Unlocking);
    EXPECT_EQ(StoredRecord().List.at(0).CurrentState(), Unlocking) << "the player chose to wait";

    Slot(0).FinishUnlocking();
    ASSERT_TRUE(manager->Open(Slot(0), true));
    const auto opened = StoredRecord();
    EXPECT_EQ(opened.List.at(0).CurrentState(), WithLoot);
    EXPECT_EQ(opened.BoxOpened, 1);
    EXPECT_EQ(opened.OpenedLootBoxes, 1);
}

TEST_F(LootBoxManagerTest, TheSlotsTheCounterAndTheFlagsSurviveARestartButTheLastReceivedBoxDoesNot) {
    Start();
    manager->AddLootBox();
    Slot(0).SetState(Unlocking);
    ASSERT_TRUE(manager->Open(Slot(0), true));
    manager->AddLootBox();
    // The choice is made before the restart, so the repair of pending boxes plays no part in this
    // test.
    Slot(1).SetState(Unlocking);
    const BlockInfo loot = Slot(0).BlockInfo;

    Restart();

    EXPECT_EQ(States(), (StateList{WithLoot, Unlocking, Empty, Empty}));
    EXPECT_EQ(Slot(0).BlockInfo, loot);
    EXPECT_DOUBLE_EQ(Slot(1).TimeLeftInSeconds(), 60.0);
    EXPECT_EQ(manager->OpenedLootBoxes(), 1);
    EXPECT_TRUE(manager->BoxAlreadyOpened());
    EXPECT_TRUE(manager->GotLootBox());
    // The received flag is saved, but which box came last and the wish to show its popup belong to
    // the run. After a restart nobody is asked again.
    EXPECT_EQ(manager->LastReceivedLootBox(), nullptr);
    EXPECT_FALSE(manager->IsNeedShowLootboxPopup);
}

TEST_F(LootBoxManagerTest, APendingBoxIsNotLostOnRestartButWaitsForItsDate) {
    struct Case {
        const char* Name;
        std::chrono::seconds OpensIn;
        SlotState AfterAFrame;
    };
    for (const Case c : {Case{"date ahead", std::chrono::seconds(600), Unlocking},
                         Case{"date passed", std::chrono::seconds(-5), CanUnlock}}) {
        SCOPED_TRACE(c.Name);
        ForgetSaves();
        // State 0 with a date is the pending box; the other three have no date and are plain empty
        // slots.
        StoreRecord(Record({SavedSlot(0, TicksIn(c.OpensIn)), SavedSlot(0), SavedSlot(0), SavedSlot(0)}));
        Engine::LogCapture log;

        Start();
        // Loading sets the box to Unlocking. With the date 600 s ahead it stays so, with the date
        // 5 s in the past this frame makes it openable.
        Frames(1);

        EXPECT_EQ(Slot(0).CurrentState(), c.AfterAFrame);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "had not decided"));
        EXPECT_EQ(StoredRecord().List.at(0).CurrentState(), c.AfterAFrame) << "the repair is saved";
        Engine::SceneObject::Destroy(*managerObject);
        Frames(1);
    }
}

TEST_F(LootBoxManagerTest, ABlockThatWasOnItsWayWhenTheGameStoppedIsBackInItsSlot) {
    // State 4 is a block on its way to its slot. Its date is still 300 s ahead, but that must not
    // turn the slot back into a waiting box: the loot wins and the date is cleared.
    StoreRecord(Record({SavedSlot(0), SavedSlot(4, TicksIn(std::chrono::seconds(300)), 2, 2)}));

    Start();

    EXPECT_EQ(Slot(1).CurrentState(), WithLoot);
    EXPECT_EQ(Slot(1).BlockInfo, (BlockInfo{BlockType::Missle, 2}));
    EXPECT_EQ(Slot(1).OpenDataInTicks(), 0);
}

// Shorter lists are filled up with empty slots. In a longer one, boxes past the fourth entry move
// into free slots: of the six saved entries the last is a box and goes to slot 1. With five boxes
// the fifth has no room and is dropped with an error.
TEST_F(LootBoxManagerTest, ASavedListOfTheWrongLengthKeepsTheBoxesThatFit) {
    struct Case {
        const char* Name;
        std::vector<std::string> Saved;
        StateList Loaded;
        bool Dropped;
    };
    const std::string box = SavedSlot(3, 0, 2, 2);
    const std::string free = SavedSlot(0);
    const Case cases[] = {
        {"shorter", {free, box, free}, {Empty, WithLoot, Empty, Empty}, false},
        {"longer, the extra box fits",
         {box, free, box, box, free, box},
         {WithLoot, WithLoot, WithLoot, WithLoot},
         false},
        {"longer, no room", {box, box, box, box, box}, {WithLoot, WithLoot, WithLoot, WithLoot}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ForgetSaves();
        StoreRecord(Record(c.Saved));
        Engine::LogCapture log;

        Start();

        EXPECT_EQ(States(), c.Loaded);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "the saved slots that fit are kept"));
        // The error has to appear when a box is lost and must stay out when all of them fit.
        EXPECT_EQ(log.Contains(Engine::LogLevel::Error, "is dropped"), c.Dropped);
        EXPECT_EQ(StoredRecord().List.size(), 4u) << "the repair is saved";
        Engine::SceneObject::Destroy(*managerObject);
        Frames(1);
    }
}

TEST_F(LootBoxManagerTest, AStateTheGameDoesNotKnowEmptiesItsSlotAndTheOthersStay) {
    // States 9 and -1 lie on either side of the known numbers. Their slots are emptied, while the
    // valid block between them is kept.
    StoreRecord(Record({SavedSlot(9), SavedSlot(3, 0, 0, 2), SavedSlot(-1), SavedSlot(0)}));
    Engine::LogCapture log;

    Start();

    EXPECT_EQ(States(), (StateList{Empty, WithLoot, Empty, Empty}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "slot 0 has the state 9"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "slot 2 has the state -1"));
}

// Tried here with saved state 1. A block that was on its way, saved as state 4, is an exception
// and goes back into its slot in spite of a future date.
TEST_F(LootBoxManagerTest, AFutureDateMakesTheSlotWaitWhateverItsSavedState) {
    StoreRecord(Record({SavedSlot(1, TicksIn(std::chrono::seconds(90)))}));

    Start();

    EXPECT_EQ(Slot(0).CurrentState(), Unlocking);
    EXPECT_DOUBLE_EQ(Slot(0).TimeLeftInSeconds(), 90.0);
}

TEST_F(LootBoxManagerTest, LaterLevelStartsDoNotLoadAgain) {
    Start();
    manager->AddLootBox();
    // Puts an empty list on the store while the run goes on. If the second Init loaded again, the
    // pending box would be gone.
    StoreRecord(Record({}));

    manager->Init(settings, nullptr, nullptr, nullptr);

    EXPECT_TRUE(Slot(0).IsPending()) << "the slots of this run stay";
    EXPECT_TRUE(Rampart::App::Saving::SaveSystem::IsRegistered(*manager));
}

} // namespace
} // namespace RampartTests
