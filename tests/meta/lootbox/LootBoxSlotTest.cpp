// One loot-box slot: its state machine, its open date against the wall clock, and its
// saved form.

#include "meta/lootbox/LootBoxSlot.h"

#include "app/session/LastSessionHandler.h"
#include "engine/json/Json.h"
#include "engine/time/Clock.h"
#include "tests/meta/lootbox/LootBoxTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace RampartTests {
namespace {

using Loot::LootBoxSlot;
using Rampart::App::Session::LastSessionHandler;

// Tests a single slot without a manager, with the wall clock replaced by one the tests move by
// hand. SetDateForOpen stores a date counted from that clock, CheckFinishState moves a waiting box
// on once the date is reached, and FinishUnlocking does so early. State and date belong together:
// Empty with a date is a pending box, and entering Empty or WithLoot wipes the date. The last
// tests cover what a copy takes along and the exact JSON text of a saved slot.
class LootBoxSlotTest : public ::testing::Test {
protected:
    LootBoxSlotTest() { Engine::Clock::SetSource(&clock); }
    // The source points at the member `clock`, which is destroyed after this body has run, so it
    // is taken out here.
    ~LootBoxSlotTest() override { Engine::Clock::SetSource(nullptr); }

    // A slot in `state` whose box opens `seconds` from now (no date for 0 and no box).
    static LootBoxSlot Made(SlotState state, double seconds) {
        LootBoxSlot slot;
        // The state comes before the date: setting Empty or WithLoot clears the date, so the other
        // order could not make a pending slot.
        slot.SetState(state);
        if (seconds != 0.0) {
            slot.SetDateForOpen(seconds);
        }
        return slot;
    }

    Engine::ManualClock clock{LootTestNow()};
};

// Listeners hear about writes and not about changes, so they must cope with being told the same
// state twice.
TEST_F(LootBoxSlotTest, EveryStateWriteIsAnnouncedAlsoOneThatKeepsTheState) {
    LootBoxSlot slot;
    std::vector<SlotState> heard;
    slot.StateChanged.Subscribe([&heard](SlotState state) { heard.push_back(state); });

    slot.SetState(SlotState::Unlocking);
    slot.SetState(SlotState::Unlocking);
    slot.SetState(SlotState::WithLoot);

    EXPECT_EQ(heard, (std::vector{SlotState::Unlocking, SlotState::Unlocking, SlotState::WithLoot}));
}

TEST_F(LootBoxSlotTest, EnteringEmptyOrWithLootClearsTheOpenDateAndTheOtherStatesKeepIt) {
    struct Case {
        SlotState State;
        bool KeepsDate;
    };
    for (const Case c :
         {Case{SlotState::Empty, false}, Case{SlotState::WithLoot, false}, Case{SlotState::Unlocking, true},
          Case{SlotState::CanUnlock, true}, Case{SlotState::InAir, true}}) {
        SCOPED_TRACE(std::string(Loot::StateName(c.State)));
        LootBoxSlot slot;
        // The date is set first so that the state change has something to clear or keep.
        slot.SetDateForOpen(60.0);
        const std::int64_t date = slot.OpenDataInTicks();

        slot.SetState(c.State);

        EXPECT_EQ(slot.OpenDataInTicks(), c.KeepsDate ? date : 0);
    }
}

TEST_F(LootBoxSlotTest, TheOpenDateIsInUtcTicksAndComesWhenTheClockReachesIt) {
    LootBoxSlot slot = Made(SlotState::Unlocking, 60.0);
    // A tick is 100 ns, so 60 s add 600,000,000 ticks to the current time.
    EXPECT_EQ(slot.OpenDataInTicks(), LastSessionHandler::ToTicks(LootTestNow()) + 60 * 10'000'000LL);
    EXPECT_DOUBLE_EQ(slot.TimeLeftInSeconds(), 60.0);
    EXPECT_FALSE(slot.CanUnlock());

    clock.Advance(std::chrono::seconds(59));
    slot.CheckFinishState();
    EXPECT_EQ(slot.CurrentState(), SlotState::Unlocking);
    EXPECT_DOUBLE_EQ(slot.TimeLeftInSeconds(), 1.0);

    clock.Advance(std::chrono::seconds(1));
    EXPECT_TRUE(slot.CanUnlock()) << "the open date itself is reached";
    // CanUnlock merely answers whether the date is reached; it is CheckFinishState that changes
    // the state.
    slot.CheckFinishState();
    EXPECT_EQ(slot.CurrentState(), SlotState::CanUnlock);
    clock.Advance(std::chrono::seconds(5));
    // CanUnlock keeps the date, so the time left goes on counting below zero: 65 s after the start
    // of a 60 s wait it is -5.
    EXPECT_DOUBLE_EQ(slot.TimeLeftInSeconds(), -5.0) << "negative once passed";
}

TEST_F(LootBoxSlotTest, OnlyAWaitingBoxTurnsOpenableAndOnlyAWaitingBoxCanBeFinishedEarly) {
    // AfterCheck and AfterFinish belong to two separate slots made alike, so neither call sees the
    // result of the other.
    struct Case {
        const char* Name;
        SlotState State;
        double Seconds;
        SlotState AfterCheck;
        SlotState AfterFinish;
    };
    const Case cases[] = {
        {"unlocking", SlotState::Unlocking, 3600.0, SlotState::CanUnlock, SlotState::CanUnlock},
        {"pending", SlotState::Empty, 3600.0, SlotState::Empty, SlotState::CanUnlock},
        // Without a box the cleared date has "come" too: that must not make a box.
        {"empty", SlotState::Empty, 0.0, SlotState::Empty, SlotState::Empty},
        {"with loot", SlotState::WithLoot, 0.0, SlotState::WithLoot, SlotState::WithLoot},
        {"in air", SlotState::InAir, 0.0, SlotState::InAir, SlotState::InAir},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LootBoxSlot checked = Made(c.State, c.Seconds);
        // Two hours is beyond the one-hour wait, so a box left in its old state was held back by
        // that state and not by its date.
        clock.Set(LootTestNow() + std::chrono::hours(2));
        checked.CheckFinishState();
        EXPECT_EQ(checked.CurrentState(), c.AfterCheck);
        // Set back before the second slot is made, so that its date lies an hour ahead and
        // finishing it is truly early. The next case needs the same start time.
        clock.Set(LootTestNow());

        LootBoxSlot finished = Made(c.State, c.Seconds);
        finished.FinishUnlocking();
        EXPECT_EQ(finished.CurrentState(), c.AfterFinish);
        if (c.AfterFinish == SlotState::CanUnlock) {
            // Finishing early sets the date to 0, which counts as long passed, so the box is
            // openable without waiting.
            EXPECT_TRUE(finished.CanUnlock());
            EXPECT_EQ(finished.OpenDataInTicks(), 0);
        }
    }
}

TEST_F(LootBoxSlotTest, APendingBoxIsAnEmptySlotWithADateAndCountsAsTaken) {
    EXPECT_FALSE(Made(SlotState::Empty, 0.0).IsTaken());
    EXPECT_TRUE(Made(SlotState::Empty, 30.0).IsPending());
    // A pending box must count as taken although its state is Empty; otherwise the next box could
    // be put on top of it.
    EXPECT_TRUE(Made(SlotState::Empty, 30.0).IsTaken());
    EXPECT_FALSE(Made(SlotState::Unlocking, 30.0).IsPending());
    EXPECT_TRUE(Made(SlotState::WithLoot, 0.0).IsTaken());
}

TEST_F(LootBoxSlotTest, ACopyCarriesTheSavedFieldsButNotTheListeners) {
    LootBoxSlot slot = Made(SlotState::Unlocking, 60.0);
    slot.BlockInfo = {Rampart::Battle::Tower::BlockType::Missle, 2};
    slot.Position = {1.0f, 2.0f, 3.0f};
    int heard = 0;
    slot.StateChanged.Subscribe([&heard](SlotState) { ++heard; });
    slot.ScreenPos = [] {
        return Engine::Vector2{1.0f, 1.0f};
    };

    LootBoxSlot copy = slot;
    // CanUnlock is one of the states that keep the date, so the dates can still be compared below;
    // WithLoot would have cleared the copy's.
    copy.SetState(SlotState::CanUnlock);

    EXPECT_EQ(heard, 0);
    // The position callback stays behind as well: like the listeners, it is not part of the copied
    // data.
    EXPECT_FALSE(copy.ScreenPos);
    EXPECT_EQ(copy.BlockInfo, slot.BlockInfo);
    EXPECT_EQ(copy.Position, slot.Position);
    EXPECT_EQ(copy.OpenDataInTicks(), slot.OpenDataInTicks());
}

// The saved form: these names and numbers are on players' devices.
TEST_F(LootBoxSlotTest, TheSavedFormKeepsItsNamesAndNumbers) {
    const char* saved = R"({"BlockInfo":{"Type":2,"Level":2},"Position":{"x":0.0,"y":1.5,"z":-2.0},)"
                        R"("_openDataInTicks":639025344000000000,"_state":2})";

    const auto slot = Engine::Json::Parse<LootBoxSlot>(saved, "fixture");

    EXPECT_EQ(slot.BlockInfo,
              (Rampart::Battle::Tower::BlockInfo{Rampart::Battle::Tower::BlockType::Missle, 2}));
    EXPECT_EQ(slot.Position, (Engine::Vector3{0.0f, 1.5f, -2.0f}));
    EXPECT_EQ(slot.OpenDataInTicks(), 639025344000000000LL);
    EXPECT_EQ(slot.CurrentState(), SlotState::Unlocking);
    // Writing the parsed slot has to give the same text again, so the order of the keys, the
    // compact layout and number forms such as 0.0 are fixed along with the names.
    EXPECT_EQ(Engine::Json::Write(slot, false), saved);
}

} // namespace
} // namespace RampartTests
