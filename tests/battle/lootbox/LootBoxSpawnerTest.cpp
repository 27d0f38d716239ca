// The loot boxes of a level's fight: the levels they drop on (the slots' room
// included), their schedule, which boxes count, the receiving flight, the level's start
// with the box-received popup, and both fight modes starting and stopping the drops.

#include "battle/lootbox/LootBoxSpawner.h"

#include "battle/lootbox/LootBoxTemplate.h"
#include "battle/lootbox/LootBoxView.h"
#include "combat/damage/DamageableLight.h"
#include "combat/movement/MovementBehaviourBase.h"
#include "combat/props/GroundChecker.h"
#include "core/flytweens/LootBoxReceivingAnimation.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/RectTransform.h"
#include "meta/lootbox/LootBoxManager.h"
#include "tests/battle/level/LevelTestSupport.h"
#include "ui/popups/GameScreen.h"
#include "ui/popups/LootBoxPopupTemplates.h"
#include "ui/popups/LootReceivedPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/PopupsConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Levels::WinConditions::FightMode;
using Corvane::Rampart::Core::LootBox::LootBoxManager;
using Corvane::Rampart::Core::LootBox::LootBoxSettings;
using Corvane::Rampart::Core::LootBox::LootBoxSlot;
using Corvane::Rampart::Core::LootBox::LootBoxSpawner;
using Corvane::Rampart::Core::LootBox::LootBoxView;

// A game scene whose context holds a loot-box manager, with a level of the game opened
// after `completed` levels; its spawner keeps the level's drop points and the game's
// box template, and drops on `times`.
class LootBoxDropsTest : public LevelFixture {
protected:
    // The manager is put into the context before any test starts the game or opens a level, so it
    // is in place when they look for it.
    LootBoxDropsTest() {
        manager = &Engine::SceneObject::Create("LootBoxManager").AddComponent<LootBoxManager>();
        context->LootBoxManager = manager;
    }

    // Sets the fight data, starts the game and opens the level, in that order. Then it gives the
    // spawner the manager's own settings with the drop times replaced, so the tests keep the
    // game's drop levels but control the schedule. The result is void because ASSERT_NE can be
    // used only in functions that return nothing.
    void OpenLevel(int completed, std::vector<int> times = {10, 20}) {
        SetFightData(FightMode::KillEveryone);
        StartGame(completed);
        level = &Open();
        spawner = level->LootBoxSpawner();
        ASSERT_NE(spawner, nullptr);
        // Kept in the fixture so that a test can call Init again with the same schedule.
        settings = manager->Settings();
        settings.TimesForSpawnLootBox = std::move(times);
        spawner->Init(*manager, settings);
        spawner->LootBoxSpawned.Subscribe([this](LootBoxView&) { ++spawned; });
        spawner->LootBoxHitted.Subscribe([this](LootBoxView&) { ++hitted; });
    }

    // Leaves no slot free, which is the state in which CanSpawn must refuse every level.
    void FillSlots() {
        for (int i = 0; i < manager->SlotCount(); ++i) {
            manager->GetSlotData(i)->SetState(LootBoxSlot::State::WithLoot);
        }
    }

    std::vector<LootBoxView*> Boxes() const {
        std::vector<LootBoxView*> boxes;
        // The boxes are found below the level's object; `true` includes those on inactive objects.
        level->GetSceneObject().GetComponentsInChildren(boxes, true);
        return boxes;
    }

    // Drops a box at once, without waiting for the schedule. The callers do so before the first
    // scheduled box is due, so the last box found is the new one.
    LootBoxView& DropOne() {
        spawner->SpawnLootBox();
        std::vector<LootBoxView*> boxes = Boxes();
        EXPECT_FALSE(boxes.empty());
        return *boxes.back();
    }

    // Moves the box to just below height zero and does nothing else. The landing is noticed in a
    // following frame, so a test must run one before it checks the result.
    static void Land(LootBoxView& box) { box.GetTransform().SetPosition({0.0f, -0.01f, 16.0f}); }

    LootBoxManager* manager = nullptr;
    Level* level = nullptr;
    LootBoxSpawner* spawner = nullptr;
    LootBoxSettings settings;
    int spawned = 0;
    int hitted = 0;
};

TEST_F(LootBoxDropsTest, BoxesDropOnEveryThirdLevelFromTheThirdWhileASlotIsFree) {
    OpenLevel(3);
    // Uses the settings' default values, in which the first drop level and the step are both 3.
    // Level 0 is also a multiple of 3, but it lies before the first drop level and is left out.
    LootBoxSettings defaults;
    spawner->Init(*manager, defaults);
    std::vector<int> dropsOn;
    for (int actual = 0; actual <= 12; ++actual) {
        if (spawner->CanSpawn(actual)) {
            dropsOn.push_back(actual);
        }
    }
    EXPECT_EQ(dropsOn, (std::vector<int>{3, 6, 9, 12}));
    // Without an argument the spawner asks about the level now open, here the one after three
    // completed levels.
    EXPECT_TRUE(spawner->CanSpawn()) << "the level opened after three completed levels";

    FillSlots();
    // The same levels passed above with free slots, so the refusal comes from the slots and not
    // from the level number.
    for (int actual : {3, 6, 9}) {
        EXPECT_FALSE(spawner->CanSpawn(actual)) << "every slot is taken, level " << actual;
    }
    // StartSpawn makes the same check itself and leaves the schedule stopped when it fails.
    spawner->StartSpawn();
    EXPECT_FALSE(spawner->IsSpawning());
}

// Level 0 equals BeginDropLevel here and must still be refused: a step of zero means no drops, and
// CanSpawn must not divide by it.
TEST_F(LootBoxDropsTest, AStepOfZeroDropsOnNoLevel) {
    OpenLevel(3);
    LootBoxSettings zeroStep;
    zeroStep.BeginDropLevel = 0;
    zeroStep.DropLevelStep = 0;
    spawner->Init(*manager, zeroStep);
    for (int actual : {0, 1, 3, 6}) {
        EXPECT_FALSE(spawner->CanSpawn(actual)) << actual;
    }
}

TEST_F(LootBoxDropsTest, BoxesFallOnTheirScheduleAndNoMoreAfterIt) {
    OpenLevel(3);
    spawner->StartSpawn();
    ASSERT_TRUE(spawner->IsSpawning());
    // 39 frames of 0.25 seconds make 9.75 seconds, and the next one reaches the 10 of the first
    // drop. A quarter is exact in binary floating point, so the sum does not drift past the
    // border.
    Frames(39, 0.25f);
    EXPECT_EQ(spawned, 0) << "9.75 seconds";
    Frames(1, 0.25f);
    EXPECT_EQ(spawned, 1);
    ASSERT_EQ(Boxes().size(), 1u);
    const Engine::Vector3 at = Boxes()[0]->GetTransform().Position();
    EXPECT_NEAR(at.y, 14.0f, 0.5f) << "from the band high over the field";
    EXPECT_GT(at.z, 0.0f) << "in front of the tower";
    // The times are waits between boxes, not moments of the fight. 79 frames make 19.75 seconds
    // after the first box, and one more reaches 20, which is 30 seconds after the start.
    Frames(79, 0.25f);
    EXPECT_EQ(spawned, 1) << "the second waits 20 seconds after the first";
    Frames(1, 0.25f);
    EXPECT_EQ(spawned, 2);
    // 50 more seconds show that the schedule does not begin again after its last entry.
    Frames(200, 0.25f);
    EXPECT_EQ(spawner->SpawnedLootBoxCount(), 2);
    EXPECT_FALSE(spawner->IsSpawning());
}

TEST_F(LootBoxDropsTest, AnEmptyScheduleDropsNothing) {
    OpenLevel(3, {});
    spawner->StartSpawn();
    // 25 seconds would be enough for the first box of the usual schedule.
    Frames(100, 0.25f);
    EXPECT_EQ(spawned, 0);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(spawner->IsSpawning());
}

TEST_F(LootBoxDropsTest, ALevelStartsCountingFromZero) {
    OpenLevel(3);
    spawner->StartSpawn();
    // The first box drops in the 40th frame, at 10 seconds. The 41st leaves it in the air, with
    // the schedule waiting for the second box.
    Frames(41, 0.25f);
    Boxes()[0]->_damageable.Get()->Kill();
    ASSERT_EQ(spawner->LootboxesHitCount(), 1);
    // Called while the second wait is still running, so Init has to stop that schedule as well as
    // clear both counts.
    spawner->Init(*manager, settings);
    EXPECT_EQ(spawner->LootboxesHitCount(), 0);
    EXPECT_EQ(spawner->SpawnedLootBoxCount(), 0);
    EXPECT_FALSE(spawner->IsSpawning()) << "a running schedule stops";
}

// Which boxes count: a shot one always; a landed one only while the player has not
// received a box since the drops began (StartSpawn clears that).
struct CountCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* Name;
    // True shoots the box, false puts it on the ground.
    bool Shot;
    // What the manager is told after the drops have begun, since StartSpawn would wipe an earlier
    // value.
    bool GotLootBox;
    // The expected number of counted boxes, 0 or 1, since each case drops one.
    int Counted;
};

class LootBoxCountTest : public LootBoxDropsTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(LootBoxCountTest, ACountedBoxFliesToTheBarAndGoes) {
    const CountCase& c = GetParam();
    OpenLevel(3);
    // Set beforehand so that the check after StartSpawn can see it being cleared. The case's own
    // value follows once the drops have begun.
    manager->SetGotLootBox(true);
    spawner->StartSpawn();
    EXPECT_FALSE(manager->GotLootBox()) << "the drops clear it";
    manager->SetGotLootBox(c.GotLootBox);
    LootBoxView& box = DropOne();
    // `box` dangles once its object is destroyed, so the later checks go through this reference.
    Engine::Ref<Engine::SceneObject> object(box.GetSceneObject());
    if (c.Shot) {
        box._damageable.Get()->Kill();
    } else {
        Land(box);
    }
    Frames(1, 0.02f);
    EXPECT_EQ(spawner->LootboxesHitCount(), c.Counted);
    EXPECT_EQ(hitted, c.Counted);
    ASSERT_TRUE(object.IsAlive()) << "it flies first";
    // Holds for an uncounted box too: it is finished with, although it neither flies nor goes.
    EXPECT_TRUE(box.IsDone());
    // Ten seconds are plenty for the flight. The first scheduled box falls due at about the same
    // time, but it is neither shot nor landed by then, so the count does not move.
    Frames(200, 0.05f);
    EXPECT_EQ(object.IsAlive(), c.Counted == 0) << "a counted box goes at the bar, an uncounted one stays";
    EXPECT_EQ(spawner->LootboxesHitCount(), c.Counted) << "counted once";
}

// The generator receives gtest's parameter info, whose `param` member is the CountCase; hence the
// doubled name.
INSTANTIATE_TEST_SUITE_P(Boxes, LootBoxCountTest,
                         ::testing::Values(CountCase{"ShotBeforeAnyBox", true, false, 1},
                                           CountCase{"ShotAfterABox", true, true, 1},
                                           CountCase{"LandedBeforeAnyBox", false, false, 1},
                                           CountCase{"LandedAfterABox", false, true, 0}),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST_F(LootBoxDropsTest, ABoxShotAsItLandsCountsOnce) {
    OpenLevel(3);
    spawner->StartSpawn();
    LootBoxView& box = DropOne();
    // The box is on the ground and shot before a frame passes, so the same box gives two reasons
    // to count. Whichever is handled first has to shut out the other.
    Land(box);
    box._damageable.Get()->Kill();
    Frames(3, 0.02f);
    EXPECT_EQ(spawner->LootboxesHitCount(), 1);
}

TEST_F(LootBoxDropsTest, ACountedBoxArrivesAtTheReceivingPlace) {
    OpenLevel(3);
    spawner->StartSpawn();
    LootBoxView& box = DropOne();
    auto* receiver = spawner->_receivingAnimation.Get();
    ASSERT_NE(receiver, nullptr);
    Engine::Ref<Engine::SceneObject> object(box.GetSceneObject());
    box._damageable.Get()->Kill();
    float closest =
        Engine::Vector3::Distance(box.GetTransform().Position(), receiver->GetTransform().Position());
    // Waits for at most 200 frames of 0.02 seconds, which is 4 seconds. The distance is taken
    // before each frame, because the box may be destroyed during it and would then have no
    // position to read.
    for (int i = 0; i < 200 && object.IsAlive(); ++i) {
        closest = std::min(closest, Engine::Vector3::Distance(object.Get()->GetTransform().Position(),
                                                              receiver->GetTransform().Position()));
        Frames(1, 0.02f);
    }
    EXPECT_FALSE(object.IsAlive());
    EXPECT_LT(closest, 1.0f) << "it flew to the bar's place before it went";
}

TEST_F(LootBoxDropsTest, TheFightStartClearsTheDuePopupOnEveryLevel) {
    // Level 4 lies between the drop levels 3 and 6. The popup flag must therefore be cleared
    // before StartSpawn decides whether boxes drop, while GotLootBox is cleared only when they do.
    OpenLevel(4);
    manager->IsNeedShowLootboxPopup = true;
    manager->SetGotLootBox(true);
    spawner->StartSpawn();
    EXPECT_FALSE(manager->IsNeedShowLootboxPopup);
    EXPECT_TRUE(manager->GotLootBox()) << "no drops on level 4, so the flag stays";
    EXPECT_FALSE(spawner->IsSpawning());
}

TEST_F(LootBoxDropsTest, ALevelStartsWithTheBoxReceivedPopupWhenOneIsDue) {
    // The game screen the manager opens its popup on.
    Rampart::UI::Popups::RegisterPopupTemplates();
    Rampart::UI::Popups::RegisterLootBoxPopupTemplates();
    // The screen is given the address of this local object, so it must stay alive for as long as
    // the screen can open popups.
    Rampart::UI::Popups::PopupsConfig catalogue;
    catalogue.popups = {"LootReceivedPopup", "LootBoxOpenPopup"};
    catalogue.PopupsBackground = "PopupBackground";
    Engine::RectTransform& layer = Engine::RectTransform::Create("Popups");
    auto& screen = layer.GetSceneObject().AddComponent<Rampart::UI::Popups::GameScreen>();
    screen._popupsConfig = &catalogue;
    screen.popupsParentToScale = &layer.GetTransform();
    int opened = 0;
    manager->PopupOpened.Subscribe([&opened] { ++opened; });

    OpenLevel(3);
    // The first level opens with nothing due, which shows that the popup below comes from the
    // added box and not from the opening of a level.
    Frames(2, 0.02f);
    EXPECT_EQ(opened, 0) << "no box was received";
    EXPECT_EQ(screen.PopupCount(), 0);

    // The fight's reward put a box into a slot; the next level opens.
    manager->AddLootBox();
    ASSERT_TRUE(manager->IsNeedShowLootboxPopup);
    level = &Open(false);
    Frames(2, 0.02f);
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(screen.PopupCount(), 1);
    // The cast gives null if the popup on top is of another type, so this checks which popup was
    // opened as well as that there is one.
    auto* popup = dynamic_cast<Rampart::UI::Popups::LootReceivedPopup*>(screen.TopPopup());
    ASSERT_NE(popup, nullptr);

    // The player waits for the box; a level loaded again before a fight asks no more.
    popup->WaitForOpenLootBox();
    // These frames let the popup close before the level is opened again.
    Frames(2, 0.02f);
    level = &Open(false);
    Frames(2, 0.02f);
    // Still the one opening from before. The popup's answer has used up the request, although no
    // fight has started to clear it.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(screen.PopupCount(), 0);
}

// Both fight modes drop loot boxes from their start to their stop.
class LootBoxFightModesTest : public LootBoxDropsTest, public ::testing::WithParamInterface<FightMode> {};

TEST_P(LootBoxFightModesTest, TheModeStartsAndStopsTheDrops) {
    // OpenLevel is not used here because it sets the fight mode to KillEveryone. The fixture's
    // `level` and `spawner` therefore stay null, and its helpers that need them cannot be called.
    SetFightData(GetParam());
    StartGame(3);
    Level& opened = Open();
    LootBoxSpawner& drops = *opened.LootBoxSpawner();
    LootBoxSettings timed = manager->Settings();
    // One drop after 5 seconds. No frame runs between Start and Stop, so the schedule cannot end
    // by itself and the change must come from Stop.
    timed.TimesForSpawnLootBox = {5};
    drops.Init(*manager, timed);
    auto* handler = opened.FightManager()->FightModeHandler();
    ASSERT_NE(handler, nullptr);
    handler->Start();
    EXPECT_TRUE(drops.IsSpawning());
    handler->Stop();
    EXPECT_FALSE(drops.IsSpawning());
}

INSTANTIATE_TEST_SUITE_P(Modes, LootBoxFightModesTest,
                         ::testing::Values(FightMode::KillEveryone, FightMode::MoneyTower));

// The level's drops are the game's own box: hittable by the player, falling, and
// losing its parachute (and its hit box) when it comes down.
TEST_F(LootBoxDropsTest, TheDroppedBoxIsAHittableEnemyBoxThatFalls) {
    OpenLevel(3);
    LootBoxView& view = DropOne();
    Engine::SceneObject& object = view.GetSceneObject();
    ASSERT_NE(view._damageable.Get(), nullptr);
    ASSERT_NE(view._groundChecker.Get(), nullptr);
    ASSERT_NE(view._movement.Get(), nullptr);
    EXPECT_EQ(view._damageable.Get()->Team(), Rampart::Combat::Damage::Team::Enemy);
    EXPECT_EQ(object.Layer(), Engine::LayerMask::NameToLayer("Enemy"));
    const float start = object.GetTransform().Position().y;
    // One second of falling, too short for the box to come down, so it must still be alive.
    Frames(2, 0.5f);
    EXPECT_TRUE(view._damageable.Get()->IsAlive());
    EXPECT_LT(object.GetTransform().Position().y, start) << "it falls";

    Engine::SceneObject* parachute = nullptr;
    for (int i = 0; i < object.GetTransform().ChildCount(); ++i) {
        Engine::SceneObject& child = object.GetTransform().GetChild(i).GetSceneObject();
        // Looks through the direct children only and keeps the last one of that name.
        parachute = child.Name() == "Parachute" ? &child : parachute;
    }
    ASSERT_NE(parachute, nullptr);
    EXPECT_TRUE(parachute->ActiveSelf());
    view._damageable.Get()->Kill();
    // Checked without running a frame: Kill itself must hide the parachute and switch off the
    // collider.
    EXPECT_FALSE(parachute->ActiveSelf()) << "the parachute goes when it comes down";
    EXPECT_FALSE(object.GetComponent<Engine::BoxCollider>()->IsEnabled()) << "and shots pass through";
}

} // namespace
} // namespace RampartTests
