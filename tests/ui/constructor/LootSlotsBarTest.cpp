// The loot-box bar of the build stage, as a level starts it: the interface's four slots
// bound to the game context's loot-box manager by the tower constructor, what each slot
// shows in each state, the strip's layout with and without boxes, and a block taken out
// of a slot by drag or placed by tap-select and a tap on a tile.

#include "app/saving/SaveSystem.h"
#include "battle/context/GameContext.h"
#include "battle/levels/LevelsManager.h"
#include "battle/scenes/TowerConstructorBuilder.h"
#include "battle/states/GameStatesManager.h"
#include "core/screen/GameCanvas.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/lootbox/LootBoxManager.h"
#include "tests/battle/constructor/ShopTestSupport.h"
#include "tests/meta/lootbox/LootBoxTestSupport.h"
#include "ui/constructor/ConstructorInterfaceBuilder.h"
#include "ui/constructor/LootSlotPresenter.h"
#include "ui/constructor/LootSlotsHandler.h"
#include "ui/constructor/ShopLayoutHandler.h"
#include "ui/widgets/TimerView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::UI::Constructor::LootSlotPresenter;
using Rampart::UI::Constructor::LootSlotsHandler;
using Rampart::UI::Constructor::ShopLayoutHandler;
using SavedBlock = Build::BlockSavingData;

// Runs the loot-box bar against a real manager, tower constructor and interface, with time held by
// a manual clock. StartLevel builds everything in the order the binding needs; after that a test
// changes a LootBoxSlot and looks at its presenter, or moves the injected pointer and looks at the
// tower. A slot write travels from the manager's slot through the presenter to the bar's
// visibility and the strip's layout, while a drag or a tap goes the other way and ends by emptying
// the slot.
class LootSlotsBarTest : public ShopFixture {
protected:
    // The settings are only filled in here; StartLevel hands them to the manager, so a test may
    // still change them before it calls that. The opening time of 60 seconds is the one the timer
    // test sees as 1:00 on slot 1, and LootLevel is the level of the block that comes out of an
    // opened box.
    LootSlotsBarTest() {
        Engine::Clock::SetSource(&clock);
        settings.SlotCount = 4;
        settings.TimeForOpenLootBoxInSec = {0, 60, 600, 3600};
        settings.LootLevel = 2;
    }
    // The runtime is shut down here because the clock and the settings are members of this class
    // and are gone before the base destructor runs. The clock source is reset last, so that it is
    // still there during the shutdown and nothing keeps a pointer to it afterwards.
    ~LootSlotsBarTest() override {
        if (!runtime.IsShutDown()) {
            runtime.Shutdown();
        }
        Engine::Clock::SetSource(nullptr);
    }

    // The interface scene, the game scene's context with its loot-box manager (started
    // once, as the first level of a run starts it), then `seed` on the slots, then the
    // level's build stage: the manager with the level's parts, then the tower constructor,
    // which binds the bar.
    void StartLevel(const std::function<void(Loot::LootBoxManager&)>& seed = {}) {
        Engine::SceneObject& canvas = Engine::SceneObject::Create("GameCanvas");
        Rampart::Core::Screen::GameCanvas::AddTo(canvas);
        // No level runs its stages here: the controls show as in the build stage.
        Rampart::UI::Constructor::BuildConstructorInterface(canvas).Root.SetActive(true);
        Engine::SceneObject& game = Engine::SceneObject::Create("GameContext");
        auto& context = game.AddComponent<Corvane::Rampart::Core::Games::GameContext>();
        context.LevelsManager = game.AddComponent<Corvane::Rampart::Core::Levels::LevelsManager>();
        context.GameStatesManager = game.AddComponent<Umbra::Common::GameStatesManager>();
        manager = &game.AddComponent<Loot::LootBoxManager>();
        context.LootBoxManager = *manager;
        context.Init();
        // There is no constructor yet, so the first call passes null for it, the tap placer and
        // the selector. It makes the slots available, which is why the seed can only run after it.
        manager->Init(settings, nullptr, nullptr, nullptr);
        // Seeding before the tower constructor is built means the bar meets slots that are already
        // filled and has to show them without waiting for a state change.
        if (seed) {
            seed(*manager);
        }
        levelRoot = &Engine::SceneObject::Create("Level");
        constructor = &Corvane::Rampart::Core::Scenes::BuildTowerConstructor(*levelRoot);
        // The same manager is initialised again, now with the level's parts, and keeps what the
        // seed put on the slots. This has to come before the constructor's Init, which binds the
        // bar to the manager.
        manager->Init(settings, constructor, constructor->_moduleTapPlacer.Get(),
                      constructor->_shopModuleSelector.Get());
        constructor->Init(visuals);
        MakeEye();
        // The search includes inactive objects, since the bar is hidden when no slot has anything
        // to show.
        bar = Engine::SceneObject::FindFirstObjectByType<LootSlotsHandler>(true);
        layout = Engine::SceneObject::FindFirstObjectByType<ShopLayoutHandler>(true);
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(layout, nullptr);
    }

    // The main camera in front of the grid's middle, looking at it.
    void MakeEye() {
        const Build::ConstructorGrid& grid = Grid();
        // The midpoint of two opposite corner tiles is the middle of the grid whatever its size,
        // so the view needs no change if the grid grows.
        const Engine::Vector3 middle =
            (grid.GetTilePosition(0, 0) + grid.GetTilePosition(grid.Width() - 1, grid.Height() - 1)) * 0.5f;
        Engine::SceneObject& eye = Engine::SceneObject::Create("Eye", levelRoot);
        eye.SetTag(Engine::Camera::MainCameraTag);
        // The camera stands 25 units back along x and looks along positive x. PointAt depends on
        // this view, because it turns tile positions into screen points through this camera.
        eye.GetTransform().SetPosition(middle + Engine::Vector3(-25.0f, 0.0f, 0.0f));
        eye.GetTransform().SetRotation(
            Engine::Quaternion::LookRotation(Engine::Vector3::Right(), Engine::Vector3::Up()));
        camera = &eye.AddComponent<Engine::Camera>();
    }

    LootSlotPresenter& Presenter(int index) const {
        return *bar->Slots().at(static_cast<std::size_t>(index)).Get();
    }
    Loot::LootBoxSlot& Slot(int index) const { return *manager->GetSlotData(index); }

    // Moves the pointer to where the camera sees the tile. No frame is run here; the position is
    // kept in pointer, and the next Press or Release happens there.
    void PointAt(int x, int y) {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(Grid().GetTilePosition(x, y));
        pointer = {screen.x, screen.y};
        runtime.Input().Inject(Engine::InputEvent::PointerMoved(pointer));
    }
    // A point in the corner of the screen serves as a place with no tile under it, which the drop
    // over nothing relies on.
    void PointAway() {
        pointer = {1.0f, 1.0f};
        runtime.Input().Inject(Engine::InputEvent::PointerMoved(pointer));
    }
    // The frame after the injected event lets the game handle the press before the test goes on;
    // Release does the same.
    void Press() {
        runtime.Input().Inject(Engine::InputEvent::PointerPressed(0, pointer));
        Frames(1);
    }
    void Release() {
        runtime.Input().Inject(Engine::InputEvent::PointerReleased(0, pointer));
        Frames(1);
    }
    // The block of slot `index` taken out by a held drag, then let go over (x, y) or,
    // without a tile, over nothing.
    void DragOut(int index, const Engine::Vector2Int* tile) {
        // The button must be down before the drag starts, or there would be no hold for the later
        // release to end. The drag is started on the presenter directly, so the pointer need not
        // be over the slot. The three frames let the held block follow the pointer to its target
        // before it is let go.
        PointAway();
        Press();
        Presenter(index).OnDragStarted();
        if (tile != nullptr) {
            PointAt(tile->x, tile->y);
        } else {
            PointAway();
        }
        Frames(3);
        Release();
    }

    static bool Shown(const Engine::Ref<Engine::SceneObject>& object) { return object->ActiveSelf(); }
    static bool Shown(const Engine::Ref<Engine::Button>& button) {
        return button->GetSceneObject().ActiveSelf();
    }

    // The state of slot `index` on the file now.
    static SlotState StoredSlotState(int index) {
        // Reads the save and not the manager, so a test can tell a state that was written at once
        // from one that is only in memory.
        return Rampart::App::Saving::SaveSystem::Load(Loot::LootBoxManager::SaveKey,
                                                      Loot::LootBoxManager::ListWrapper{})
            .List.at(static_cast<std::size_t>(index))
            .CurrentState();
    }

    // The block is stored before the state, because writing the state is what notifies the
    // presenter, which then draws the icon and level from the block. In the opposite order it
    // would draw the old block.
    static void Give(Loot::LootBoxSlot& slot, Rampart::Battle::Tower::BlockInfo block) {
        slot.BlockInfo = block;
        slot.SetState(SlotState::WithLoot);
    }

    Engine::ManualClock clock{LootTestNow()};
    Loot::LootBoxSettings settings;
    Loot::LootBoxManager* manager = nullptr;
    LootSlotsHandler* bar = nullptr;
    ShopLayoutHandler* layout = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::Vector2 pointer;
};

const Rampart::Battle::Tower::BlockInfo GunOfLevel2{BlockType::Gun, 2};
// The core that stands at (3, 0) from the start of the level, so each expected tower begins with
// it.
const SavedBlock Core{BlockType::Core, 1, {3, 0}};

// --- The bar and the strip ------------------------------------------------------------

TEST_F(LootSlotsBarTest, TheBarShowsOnlyWhileASlotHoldsSomethingAndTheStripMakesRoomForIt) {
    StartLevel();
    ASSERT_EQ(bar->Slots().size(), 4u);
    EXPECT_FALSE(bar->GetSceneObject().ActiveSelf());
    EXPECT_EQ(layout->AppliedPreset(), 1);

    // The box lands in slot 0 but is not yet being opened. The test then sets Unlocking itself, in
    // place of the player's choice.
    manager->AddLootBox();
    EXPECT_FALSE(bar->GetSceneObject().ActiveSelf()) << "a box waiting for the player's choice shows nothing";
    Slot(0).SetState(SlotState::Unlocking);
    EXPECT_TRUE(bar->GetSceneObject().ActiveSelf());
    // Preset 0 is the layout that leaves room for the bar and preset 1 the one without it, so the
    // preset has to change together with the bar's visibility.
    EXPECT_EQ(layout->AppliedPreset(), 0);

    Slot(0).SetState(SlotState::Empty);
    EXPECT_FALSE(bar->GetSceneObject().ActiveSelf());
    EXPECT_EQ(layout->AppliedPreset(), 1);
}

TEST_F(LootSlotsBarTest, SlotsBoundAtTheLevelStartShowWhatTheyHeldAndEveryStateWriteIsReAnnounced) {
    StartLevel([](Loot::LootBoxManager& loot) { Give(*loot.GetSlotData(2), GunOfLevel2); });
    EXPECT_TRUE(bar->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Presenter(2).BoundSlot(), &Slot(2));
    std::vector<int> heard;
    bar->SlotStateChanged.Subscribe([this, &heard](LootSlotPresenter& presenter) {
        for (int i = 0; i < 4; ++i) {
            if (&presenter == &Presenter(i)) {
                heard.push_back(i);
            }
        }
    });

    // Both writes repeat the state the slot already has: slot 2 was seeded with loot and slot 1 is
    // empty. Hearing 2 and then 1 shows that a write is announced even when nothing changes.
    Slot(2).SetState(SlotState::WithLoot);
    Slot(1).SetState(SlotState::Empty);

    EXPECT_EQ(heard, (std::vector{2, 1}));
}

TEST_F(LootSlotsBarTest, EachSlotShowsItsStateTheBoxWithItsTimerAndButtonsOrTheBlockWithItsLevel) {
    StartLevel();
    LootSlotPresenter& slot = Presenter(1);
    // Boxes fill the slots from the first on, so two are needed before slot 1 has one.
    manager->AddLootBox();
    manager->AddLootBox();
    Slot(1).SetState(SlotState::Unlocking);
    Frames(1);

    EXPECT_TRUE(Shown(slot._lootBoxView));
    EXPECT_FALSE(Shown(slot._itemSlotView));
    EXPECT_TRUE(Shown(slot._openNowButton));
    EXPECT_FALSE(Shown(slot._openButton));
    EXPECT_TRUE(slot._timerView->GetSceneObject().ActiveSelf());
    EXPECT_EQ(slot._timerView->_textField->GetText(), "1:00");
    // 60 seconds less 1.5 leaves 58.5, and the text reads 0:59, so the part of a second still left
    // is rounded up.
    clock.Advance(std::chrono::milliseconds(1500));
    Frames(1);
    EXPECT_EQ(slot._timerView->_textField->GetText(), "0:59") << "the timer runs";

    // With the earlier 1.5 seconds this makes 61.5, past the 60 that the box needs. The frame
    // itself moves the slot to CanUnlock; the test does not set it.
    clock.Advance(std::chrono::seconds(60));
    Frames(1);
    ASSERT_EQ(Slot(1).CurrentState(), SlotState::CanUnlock);
    EXPECT_TRUE(Shown(slot._openButton));
    EXPECT_FALSE(Shown(slot._openNowButton));
    EXPECT_FALSE(slot._timerView->GetSceneObject().ActiveSelf());

    Give(Slot(1), GunOfLevel2);
    EXPECT_FALSE(Shown(slot._lootBoxView));
    EXPECT_TRUE(Shown(slot._itemSlotView));
    EXPECT_TRUE(Shown(slot._blockSlotItemView));
    EXPECT_FALSE(Shown(slot._blockSlotEmptyView));
    EXPECT_EQ(slot._levelField->GetText(), "等级 2");
    EXPECT_GT(slot._icon->GetTransform().ChildCount(), 0) << "the gun's icon is drawn";

    // An emptied slot keeps the item view and only swaps the block inside it for the empty
    // picture; the box view does not come back.
    Slot(1).SetState(SlotState::Empty);
    EXPECT_TRUE(Shown(slot._itemSlotView));
    EXPECT_FALSE(Shown(slot._blockSlotItemView));
    EXPECT_TRUE(Shown(slot._blockSlotEmptyView));
}

TEST_F(LootSlotsBarTest, TheOpenButtonOpensTheBoxIntoItsSlotAndTheOpenNowButtonFirstAsksForAnAdvertisement) {
    StartLevel();
    manager->AddLootBox();
    manager->AddLootBox();
    Slot(0).SetState(SlotState::CanUnlock);
    Slot(1).SetState(SlotState::Unlocking);
    Frames(1);

    Presenter(0)._openButton->Press();
    EXPECT_EQ(Slot(0).CurrentState(), SlotState::WithLoot) << "no game screen here: straight into the slot";
    EXPECT_EQ(Slot(0).BlockInfo.Level, 2);

    Presenter(1)._openNowButton->Press();
    ASSERT_EQ(publisher.RewardedPlacements, (std::vector<int>{30}));
    // The request ends without a reward. The slot must stay as it was and accept another press,
    // which the next step makes.
    publisher.RewardedDisplayFailed();
    EXPECT_EQ(Slot(1).CurrentState(), SlotState::Unlocking) << "no advertisement, no opening";

    Presenter(1)._openNowButton->Press();
    // The opening rests on the grant, reported between the display and the hiding of the
    // advertisement.
    publisher.RewardedDisplayed();
    publisher.RewardedGranted();
    publisher.RewardedHidden();
    EXPECT_EQ(Slot(1).CurrentState(), SlotState::WithLoot);
    // One opening by the open button and one by the advertisement; the failed attempt does not
    // count.
    EXPECT_EQ(manager->OpenedLootBoxes(), 2);
}

TEST_F(LootSlotsBarTest, APresenterBeyondTheSlotsIsHiddenAndLeftUnbound) {
    // Three slots against the four presenters of the interface. The count has to change before
    // StartLevel, which passes the settings to the manager.
    settings.SlotCount = 3;
    // The capture must exist before the level starts, since the error is logged while the bar is
    // being bound.
    Engine::LogCapture log;

    StartLevel();

    EXPECT_EQ(bar->Slots().size(), 3u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "4 presenters for 3 slots"));
    std::vector<LootSlotPresenter*> presenters;
    // Slots() leaves out the surplus presenter, so it is looked up through the scene, inactive
    // objects included.
    bar->GetSceneObject().GetComponentsInChildren(presenters, true);
    ASSERT_EQ(presenters.size(), 4u);
    EXPECT_FALSE(presenters[3]->GetSceneObject().ActiveSelf());
    EXPECT_EQ(presenters[3]->BoundSlot(), nullptr);
}

// --- Blocks out of the slots -------------------------------------------------------------

TEST_F(LootSlotsBarTest, ABlockDraggedOutOfASlotStandsOnTheGridAndTheSlotEmpties) {
    StartLevel([](Loot::LootBoxManager& loot) { Give(*loot.GetSlotData(0), GunOfLevel2); });
    const Engine::Vector2Int aboveCore{3, 1};

    DragOut(0, &aboveCore);

    EXPECT_EQ(Standing(), (std::vector<SavedBlock>{Core, {BlockType::Gun, 2, {3, 1}}}));
    EXPECT_EQ(Slot(0).CurrentState(), SlotState::Empty);
    // Checked on the save as well: were the slot still full there, a reload would give the block a
    // second time, once on the tower and once in the slot.
    EXPECT_EQ(StoredSlotState(0), SlotState::Empty) << "on the file at once";
}

TEST_F(LootSlotsBarTest, ABlockDraggedOutAndDroppedOverNothingIsBackInItsSlot) {
    StartLevel([](Loot::LootBoxManager& loot) { Give(*loot.GetSlotData(0), GunOfLevel2); });

    PointAway();
    Press();
    Presenter(0).OnDragStarted();
    // InAir marks a block that is neither in the slot nor on the tower. The slot still has to know
    // which block it was, so that a failed drop can bring it back.
    EXPECT_EQ(Slot(0).CurrentState(), SlotState::InAir);
    EXPECT_TRUE(Shown(Presenter(0)._blockSlotEmptyView)) << "the block is in hand";
    Frames(3);
    Release();

    EXPECT_EQ(Standing(), (std::vector<SavedBlock>{Core}));
    EXPECT_EQ(Slot(0).CurrentState(), SlotState::WithLoot);
    EXPECT_EQ(Slot(0).BlockInfo, GunOfLevel2);
}

TEST_F(LootSlotsBarTest, ATappedSlotIsSelectedAndATapOnATilePlacesItsBlockOnceAndEndsTheSelection) {
    StartLevel([](Loot::LootBoxManager& loot) { Give(*loot.GetSlotData(0), GunOfLevel2); });
    LootSlotPresenter& slot = Presenter(0);
    // The tap placer follows the selection from its first frame on.
    Frames(1);

    slot.OnClicked();
    EXPECT_EQ(constructor->_shopModuleSelector->SelectedModule(), &slot);
    EXPECT_TRUE(Shown(slot._highlighter));
    // This frame lets the tap placer see the new selection before the pointer goes down on a tile.
    Frames(1);
    PointAt(3, 1);
    Press();
    Release();

    EXPECT_EQ(Standing(), (std::vector<SavedBlock>{Core, {BlockType::Gun, 2, {3, 1}}}));
    EXPECT_EQ(Slot(0).CurrentState(), SlotState::Empty);
    EXPECT_EQ(constructor->_shopModuleSelector->SelectedModule(), nullptr) << "the slot had one block";
    EXPECT_FALSE(Shown(slot._highlighter));
    EXPECT_FALSE(constructor->_moduleTapPlacer->IsPlacingMode());
}

TEST_F(LootSlotsBarTest, OnlyABlockCanBeSelectedAndASelectedBlockDraggedAwayIsNoLongerSelected) {
    StartLevel([](Loot::LootBoxManager& loot) {
        // Slot 0 gets a box that is being opened and slot 1 a block, so both kinds of slot can be
        // clicked in one level.
        loot.AddLootBox();
        loot.GetSlotData(0)->SetState(SlotState::Unlocking);
        Give(*loot.GetSlotData(1), GunOfLevel2);
    });

    Presenter(0).OnClicked();
    EXPECT_EQ(constructor->_shopModuleSelector->SelectedModule(), nullptr) << "a box opens by its buttons";

    Presenter(1).OnClicked();
    ASSERT_EQ(constructor->_shopModuleSelector->SelectedModule(), &Presenter(1));
    PointAway();
    Press();
    Presenter(1).OnDragStarted();
    EXPECT_EQ(constructor->_shopModuleSelector->SelectedModule(), nullptr)
        << "a tap must not place the block that is in hand as well";
    // Ends the hold, so the test does not finish with a block still in hand.
    Release();
}

} // namespace
} // namespace RampartTests
