// The placer on the shipped catalogue and grid, driven as the player drives it: a
// module is picked up (or made by the shop), carried with the pointer over the tiles
// seen by the main camera and let go. It lands on a possible tile and joins the tower,
// merges into an equal module (saved one level up on the target's tile), or goes back
// (a new module is thrown away and its copy freed). Taps place through the constructor,
// which searches again and checks the price first.

#include "battle/constructor/ConstructorBlockPlacer.h"

#include "battle/constructor/DragManager.h"
#include "battle/constructor/GridHighlightingController.h"
#include "battle/constructor/IConstructorHandler.h"
#include "battle/constructor/TileStatusHandler.h"
#include "combat/drag/DragObject.h"
#include "core/events/EventManager.h"
#include "core/events/PopupsEnum.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"
#include "engine/json/Json.h"
#include "engine/math/Quaternion.h"
#include "meta/currency/Currency.h"
#include "tests/app/saving/ChildStore.h"
#include "tests/battle/constructor/TowerConstructorTestSupport.h"
#include "tests/engine/platform/TempDirectory.h"
#include "tests/support/ChildProcess.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace RampartTests {
namespace {

using Build::BlockSavingData;
using Build::ConstructorSavingData;
using Build::PlacementMode;
using Build::PlacementPayment;
using Build::TapPlacementResult;
using Rampart::App::Saving::SaveSystem;
using Rampart::Battle::Tower::TowerPart;
using Rampart::Combat::Drag::DragObject;
using Modules = std::vector<BlockSavingData>;

const BlockSavingData Core{BlockType::Core, 1, {3, 0}};
const BlockSavingData Link{BlockType::LinkingBlock, 1, {3, 1}};
const BlockSavingData GunOnLink{BlockType::Gun, 1, {3, 2}};
const BlockSavingData GunOnCore{BlockType::Gun, 1, {3, 1}};
const BlockSavingData GunLeftOfCore{BlockType::Gun, 1, {2, 0}};

class ConstructorBlockPlacerTest : public TowerConstructorFixture {
protected:
    // Ends a drag left running while the scene and the fixture still exist.
    ~ConstructorBlockPlacerTest() override { Build::DragManager::EndDrag(); }

    Build::TowerConstructor& StartWith(const Modules& modules) {
        ConstructorSavingData data;
        data.SavedActualTower = modules;
        Build::TowerConstructor& built = Start(Engine::Json::Write(data, false));
        MakeEye();
        return built;
    }

    // A build stage on what the store holds now, as the next start of the game reads it.
    Build::TowerConstructor& StartFromStore() {
        Build::TowerConstructor& built = Start();
        MakeEye();
        return built;
    }

    Build::ConstructorBlockPlacer& Placer() const { return *constructor->_blockPlacer; }

    // The main camera, in front of the grid's middle and looking at it, as the build
    // camera does.
    void MakeEye() {
        const Build::ConstructorGrid& grid = Grid();
        const Engine::Vector3 middle =
            (grid.GetTilePosition(0, 0) + grid.GetTilePosition(grid.Width() - 1, grid.Height() - 1)) * 0.5f;
        Engine::SceneObject& eye = Engine::SceneObject::Create("Eye", levelRoot);
        eye.SetTag(Engine::Camera::MainCameraTag);
        eye.GetTransform().SetPosition(middle + Engine::Vector3(-25.0f, 0.0f, 0.0f));
        eye.GetTransform().SetRotation(
            Engine::Quaternion::LookRotation(Engine::Vector3::Right(), Engine::Vector3::Up()));
        camera = &eye.AddComponent<Engine::Camera>();
    }

    // The pointer over the tile (x, y); held down since the drag began.
    void PointAt(int x, int y) {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(Grid().GetTilePosition(x, y));
        pointer = {screen.x, screen.y};
        runtime.Input().Inject(Engine::InputEvent::PointerMoved(pointer));
    }
    // The pointer over nothing of the grid.
    void PointAway() {
        pointer = {1.0f, 1.0f};
        runtime.Input().Inject(Engine::InputEvent::PointerMoved(pointer));
    }

    // Picks a module of the tower up with the pointer on its tile.
    void PickUp(TowerPart& part) {
        const Engine::Vector2Int at = part.Constructor()->Pos();
        PointAt(at.x, at.y);
        runtime.Input().Inject(Engine::InputEvent::PointerPressed(0, pointer));
        Frames(1);
        part.GetComponent<DragObject>()->TryStartDrag();
    }
    // A new module of `type` as the shop makes one, already following the pointer.
    TowerPart& FromShop(BlockType type, int level = 1) {
        PointAway();
        runtime.Input().Inject(Engine::InputEvent::PointerPressed(0, pointer));
        Frames(1);
        TowerPart* made = constructor->CreateBlock({type, level}, {0.0f, 3.0f, 0.0f});
        EXPECT_NE(made, nullptr);
        return *made;
    }
    // Carries the dragged module over (x, y) for a few frames, then lets go there.
    void DropOn(int x, int y) {
        CarryTo(x, y);
        Release();
    }
    void CarryTo(int x, int y) {
        PointAt(x, y);
        Frames(3);
    }
    void Release() {
        runtime.Input().Inject(Engine::InputEvent::PointerReleased(0, pointer));
        Frames(1);
    }

    PlacementMode HighlightOf(int x, int y) const { return Grid().GetTile(x, y)->CurrentHighlight(); }

    Modules SavedTower() const {
        return ConstructorSavingData::Read(SaveSystem::LoadRaw("ConstructorData")).SavedActualTower;
    }

    Engine::Camera* camera = nullptr;
    Engine::Vector2 pointer;
};

// A gun from the shop, carried over the core's top socket, is painted possible there and
// lands on release: it joins the tower, holds to the core, and is on the file at once.
TEST_F(ConstructorBlockPlacerTest, ANewModuleDroppedOnAPossibleTileJoinsTheTowerAndIsSaved) {
    StartWith({Core});
    ASSERT_TRUE(store->Save());
    // The purchasable ring left of the open zone.
    const auto ringShown = [this] {
        return Grid().GetTile(0, 0)->GetComponent<Build::TileStatusHandler>()->_canUnlockObj->ActiveSelf();
    };
    ASSERT_TRUE(ringShown());
    TowerPart& gun = FromShop(BlockType::Gun);
    EXPECT_TRUE(Placer().IsPlacingBlock());
    EXPECT_FALSE(ringShown()) << "the ring hides while a module is carried";
    EXPECT_EQ(HighlightOf(3, 1), PlacementMode::PossiblePlace);
    EXPECT_EQ(HighlightOf(2, 0), PlacementMode::PossiblePlace);
    EXPECT_EQ(HighlightOf(1, 3), PlacementMode::None);

    CarryTo(3, 1);
    EXPECT_EQ(Placer().SelectedTile(), Grid().GetTile(3, 1));
    EXPECT_EQ(gun.GetTransform().Position(), Grid().GetTilePosition(3, 1)) << "the module snaps to the tile";
    Release();

    EXPECT_FALSE(Placer().IsPlacingBlock());
    EXPECT_TRUE(ringShown());
    EXPECT_EQ(ModuleAt(3, 1), &gun);
    EXPECT_TRUE(gun.IsConnectedToTower());
    EXPECT_TRUE(gun.Constructor()->InCorrectPos);
    EXPECT_EQ(Standing(), (Modules{Core, {BlockType::Gun, 1, {3, 1}}}));
    EXPECT_EQ(HighlightOf(3, 1), PlacementMode::None) << "the painting is off once the module is down";
    EXPECT_EQ(HighlightOf(2, 0), PlacementMode::None);
    EXPECT_FALSE(store->HasUnsavedChanges()) << "the module the shop charged for was left for a save-all";
    EXPECT_EQ(SavedTower(), (Modules{Core, {BlockType::Gun, 1, {3, 1}}}));
}

// Letting go anywhere but a possible tile puts the module back: one from the grid onto
// its own tiles, joined to the tower again (there is no swapping with a module it cannot
// merge with); a new one is thrown away, and its copy is free again at once.
struct PutBackCase {
    const char* Name;
    // A module picked up from this tile, or (none) a new gun from the shop.
    std::optional<Engine::Vector2Int> From;
    // Where it is let go; none: over nothing of the grid.
    std::optional<Engine::Vector2Int> Over;
};

class PutBackTest : public ConstructorBlockPlacerTest, public ::testing::WithParamInterface<PutBackCase> {};

TEST_P(PutBackTest, AModuleLetGoWhereItCannotStandGoesBack) {
    const PutBackCase& c = GetParam();
    const Modules tower{Core, Link, GunOnLink};
    StartWith(tower);
    const auto* gunEntry = Config().GetBlockConfig(BlockType::Gun);
    const int installed = gunEntry->InstalledBlocks();
    TowerPart* part = nullptr;
    if (c.From) {
        part = ModuleAt(c.From->x, c.From->y);
        ASSERT_NE(part, nullptr);
        PickUp(*part);
    } else {
        part = &FromShop(BlockType::Gun);
    }
    const Engine::Ref<TowerPart> carried(*part);
    if (c.Over) {
        CarryTo(c.Over->x, c.Over->y);
        const bool occupied = Grid().GetTile(c.Over->x, c.Over->y)->Content() != nullptr;
        if (!occupied) {
            EXPECT_EQ(HighlightOf(c.Over->x, c.Over->y), PlacementMode::Blocked)
                << "a tile where the module may not go is painted so";
        }
    } else {
        PointAway();
        Frames(3);
        EXPECT_EQ(Placer().SelectedTile(), nullptr);
    }
    // Let go outside a frame: what the release does is done before the frame ends.
    part->GetComponent<DragObject>()->EndDrag();

    if (c.From) {
        EXPECT_EQ(ModuleAt(c.From->x, c.From->y), part);
        EXPECT_EQ(part->GetTransform().Position(), Grid().GetTilePosition(c.From->x, c.From->y));
        EXPECT_TRUE(part->IsConnectedToTower()) << "the module holds to the tower again";
        EXPECT_EQ(gunEntry->InstalledBlocks(), installed);
    } else {
        EXPECT_TRUE(part->GetSceneObject().IsDestroying())
            << "a new module that found no place is thrown away";
        EXPECT_EQ(gunEntry->InstalledBlocks(), installed) << "its copy is free at once";
    }
    Frames(1);
    EXPECT_EQ(Standing(), tower);
    EXPECT_EQ(carried.Get() == nullptr, !c.From.has_value());
    for (int x = 0; x < Grid().Width(); ++x) {
        for (int y = 0; y < Grid().Height(); ++y) {
            ASSERT_NE(HighlightOf(x, y), PlacementMode::PossiblePlace)
                << "painting left on (" << x << ", " << y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, PutBackTest,
    ::testing::Values(PutBackCase{"FromTheGridOntoAnImpossibleTile", Engine::Vector2Int{3, 2},
                                  Engine::Vector2Int{1, 3}},
                      PutBackCase{"FromTheGridOverNothing", Engine::Vector2Int{3, 2}, std::nullopt},
                      PutBackCase{"FromTheGridOntoAModuleItCannotMergeWith", Engine::Vector2Int{3, 2},
                                  Engine::Vector2Int{3, 1}},
                      PutBackCase{"NewOntoAnImpossibleTile", std::nullopt, Engine::Vector2Int{1, 3}},
                      PutBackCase{"NewOverNothing", std::nullopt, std::nullopt}),
    [](const ::testing::TestParamInfo<PutBackCase>& testInfo) { return std::string(testInfo.param.Name); });

// A module let go on an equal one merges into it: the target goes one level up on its own
// tile, the carried module is gone from the grid, and the record says so at once. Merging
// forbidden, the same drop puts the module back.
TEST_F(ConstructorBlockPlacerTest, AMergeRaisesTheTargetOnItsTileAndIsSavedAtOnce) {
    StartWith({Core, GunOnCore, GunLeftOfCore});
    ASSERT_TRUE(store->Save());
    int merged = 0;
    Placer().BlocksMerged.Subscribe([&merged] { ++merged; });
    TowerPart* target = ModuleAt(3, 1);
    TowerPart* carried = ModuleAt(2, 0);
    const int installed = Config().GetBlockConfig(BlockType::Gun)->InstalledBlocks();

    Placer().BlockMerge = true;
    PickUp(*carried);
    DropOn(3, 1);
    EXPECT_EQ(ModuleAt(2, 0), carried) << "with merging forbidden the module goes back";
    EXPECT_EQ(merged, 0);

    Placer().BlockMerge = false;
    PickUp(*carried);
    EXPECT_EQ(HighlightOf(3, 1), PlacementMode::PossibleMerge);
    DropOn(3, 1);

    EXPECT_EQ(merged, 1);
    EXPECT_EQ(ModuleAt(3, 1), target);
    EXPECT_EQ(target->Constructor()->LevelBase(), 2);
    EXPECT_EQ(ModuleAt(2, 0), nullptr) << "the carried module's tile is free";
    EXPECT_EQ(Config().GetBlockConfig(BlockType::Gun)->InstalledBlocks(), installed - 1);
    const Modules after{Core, {BlockType::Gun, 2, {3, 1}}};
    EXPECT_EQ(Standing(), after);
    EXPECT_FALSE(store->HasUnsavedChanges()) << "the merge was left for a save-all";
    EXPECT_EQ(SavedTower(), after);
}

// A merge that reaches the game configuration's level for it offers to duplicate the
// module; a lower one does not.
TEST_F(ConstructorBlockPlacerTest, AMergeToTheDuplicateLevelOffersTheDuplicate) {
    StartWith({Core, {BlockType::Gun, 2, {3, 1}}, {BlockType::Gun, 1, {2, 0}}, {BlockType::Gun, 1, {4, 0}}});
    std::vector<int> offered;
    auto subscription = Tq::EventManager::EventManager::Add<Engine::Ref<Build::ConstructorBlock>>(
        PopupsEnum::OpenDuplicateModule, [&offered](const Engine::Ref<Build::ConstructorBlock>& block) {
            offered.push_back(block->LevelBase());
        });
    PickUp(*ModuleAt(2, 0));
    DropOn(4, 0);
    EXPECT_TRUE(offered.empty()) << "level 2 is below the duplicate level";
    PickUp(*ModuleAt(4, 0));
    DropOn(3, 1);
    EXPECT_EQ(offered, std::vector<int>{3});
    subscription.Invoke();
}

// The selection of the last drag is not this one's: a module let go before its first
// tile check (one frame after the start) has no tile, even if the last drag ended over
// one where it could merge.
TEST_F(ConstructorBlockPlacerTest, ADragLetGoBeforeItsFirstCheckHasNoTile) {
    StartWith({Core});
    FromShop(BlockType::Gun);
    DropOn(3, 1);
    ASSERT_NE(ModuleAt(3, 1), nullptr);

    const Engine::Ref<TowerPart> second(FromShop(BlockType::Gun));
    EXPECT_EQ(Placer().SelectedTile(), nullptr);
    Release();
    EXPECT_EQ(ModuleAt(3, 1)->Constructor()->LevelBase(), 1) << "it merged on the last drag's tile";
    EXPECT_EQ(second.Get(), nullptr) << "a new module with no tile is thrown away";
}

// A module picked up from the tower still stands in its list, but its own joints are not
// the tower's: a gun beside a gun on the core is never offered the tile above its old
// place, where only its own old top joint would face it.
TEST_F(ConstructorBlockPlacerTest, APickedUpModuleNeverPairsWithItself) {
    StartWith({Core, GunOnCore, GunLeftOfCore});
    PickUp(*ModuleAt(2, 0));
    std::set<std::pair<int, int>> places;
    if (const auto* tiles = Placer().DragResult().TilesDict.Find(PlacementMode::PossiblePlace)) {
        for (const auto& tile : *tiles) {
            places.emplace(tile->X(), tile->Y());
        }
    }
    EXPECT_EQ(places, (std::set<std::pair<int, int>>{{2, 0}, {4, 0}, {3, 2}}));
    Release();
}

// A module killed leaves the tower and gives its tiles back at once, so the restore of
// what the fight destroyed can stand it there again.
TEST_F(ConstructorBlockPlacerTest, AModuleThatLeavesTheTowerFreesItsTiles) {
    Build::TowerConstructor& built = StartWith({Core, Link, GunOnLink});
    built.SaveTowerBeforeFight();
    ModuleAt(3, 2)->ForceKill();
    EXPECT_EQ(Grid().GetTile(3, 2)->Content(), nullptr);
    Frames(1);
    built.SaveActualTower();
    EXPECT_EQ(built.GetCostOfRestoringBlocks(), 30);
    const auto money = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyAssets::Find("Money");
    money->SetCount(100);
    built.RestoreTowerBeforeFight();
    EXPECT_EQ(Standing(), (Modules{Core, Link, GunOnLink}));
    EXPECT_EQ(money->Count(), 70);
}

// The drag hub goes on after a build stage is gone; what it reports then reaches no
// placer and changes nothing.
TEST_F(ConstructorBlockPlacerTest, DragsAfterTheBuildStageIsGoneDoNothing) {
    StartWith({Core});
    Stop();
    Engine::SceneObject& other = Engine::SceneObject::Create("Other");
    auto& drag = other.AddComponent<DragObject>();
    Build::DragManager::StartDrag(drag);
    Build::DragManager::EndDrag();
    SUCCEED();
}

// --- Tap -------------------------------------------------------------------------

// The constructor as the tap placer sees it.
Build::IConstructorHandler& Handler(Build::TowerConstructor& built) {
    return built;
}

// A tap on a possible tile places the kind there (saved at once); on an equal module it
// merges into it. With copy prices a placement needs a copy left and a merge none; a
// module out of a loot box needs neither.
TEST_F(ConstructorBlockPlacerTest, ATapPlacesWhileACopyIsLeftAndMergesWithout) {
    Build::IConstructorHandler& handler = Handler(StartWith({Core}));
    ASSERT_TRUE(store->Save());
    const auto* gun = Config().GetBlockConfig(BlockType::Gun);
    ASSERT_EQ(gun->LeftBlocks(), 2) << "the shipped gun comes with two free copies";
    const Rampart::Battle::Tower::BlockInfo gunInfo{BlockType::Gun, 1};
    ASSERT_TRUE(handler.SelectPossibleTiles(gunInfo));
    EXPECT_EQ(HighlightOf(3, 1), PlacementMode::PossiblePlace);
    EXPECT_EQ(HighlightOf(1, 1), PlacementMode::None);

    const auto tap = [&](int x, int y, PlacementPayment payment = PlacementPayment::Shop) {
        Build::ConstructorTile* root = nullptr;
        if (!handler.TryPlaceBlockInTile(*Grid().GetTile(x, y), {1, 1}, root)) {
            return TapPlacementResult::NotPossible;
        }
        return handler.PlaceBlock(gunInfo, *root, payment);
    };
    EXPECT_EQ(tap(3, 1), TapPlacementResult::Placed);
    EXPECT_FALSE(store->HasUnsavedChanges()) << "the placement was left for a save-all";
    EXPECT_EQ(SavedTower(), (Modules{Core, GunOnCore}));
    EXPECT_EQ(tap(1, 1), TapPlacementResult::NotPossible) << "no place there";
    EXPECT_EQ(tap(2, 0), TapPlacementResult::Placed);
    ASSERT_EQ(gun->LeftBlocks(), 0);
    EXPECT_EQ(tap(4, 0), TapPlacementResult::CannotPay) << "no copy is left";
    EXPECT_EQ(ModuleAt(4, 0), nullptr);
    EXPECT_EQ(tap(3, 1), TapPlacementResult::Merged) << "a merge uses no copy";
    EXPECT_EQ(ModuleAt(3, 1)->Constructor()->LevelBase(), 2);
    EXPECT_EQ(tap(4, 0, PlacementPayment::Free), TapPlacementResult::Placed);
    EXPECT_EQ(SavedTower(),
              (Modules{Core, {BlockType::Gun, 2, {3, 1}}, GunLeftOfCore, {BlockType::Gun, 1, {4, 0}}}));

    handler.UnselectPossibleTiles();
    EXPECT_EQ(HighlightOf(3, 2), PlacementMode::None);
    EXPECT_EQ(handler.PlaceBlock(gunInfo, *Grid().GetTile(3, 2), PlacementPayment::Free),
              TapPlacementResult::Placed)
        << "the placement searches again for itself";
}

// With fixed prices the shop's currency must still hold the level's price when the tap
// comes (it may have been spent since the selection), for a merge as for a placement.
TEST_F(ConstructorBlockPlacerTest, AFixedPriceIsCheckedAgainWhenTheTapComes) {
    auto& shop = const_cast<Rampart::Battle::Constructor::ConstructorShopConfig&>(Config().ShopConfig);
    struct Restore {
        Rampart::Battle::Constructor::ConstructorShopConfig& Shop;
        ~Restore() { Shop.IsFixedPriceForBlock = false; }
    } restore{shop};
    shop.IsFixedPriceForBlock = true;
    Build::IConstructorHandler& handler = Handler(StartWith({Core, GunOnCore}));
    const auto money = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyAssets::Find("Money");
    const Rampart::Battle::Tower::BlockInfo gunInfo{BlockType::Gun, 1};
    ASSERT_TRUE(handler.SelectPossibleTiles(gunInfo));

    money->SetCount(29);
    EXPECT_EQ(handler.PlaceBlock(gunInfo, *Grid().GetTile(2, 0), PlacementPayment::Shop),
              TapPlacementResult::CannotPay);
    EXPECT_EQ(handler.PlaceBlock(gunInfo, *Grid().GetTile(3, 1), PlacementPayment::Shop),
              TapPlacementResult::CannotPay);
    EXPECT_EQ(Standing(), (Modules{Core, GunOnCore}));
    money->SetCount(30);
    EXPECT_EQ(handler.PlaceBlock(gunInfo, *Grid().GetTile(2, 0), PlacementPayment::Shop),
              TapPlacementResult::Placed);
    EXPECT_EQ(money->Count(), 30) << "the charge is the shop's";
}

// A tap on any tile a footprint would cover picks that footprint, the root nearest to
// the tap first: a 1 × 2 rail gun tapped on the upper of its two tiles stands on both.
TEST_F(ConstructorBlockPlacerTest, ATapPicksTheFootprintThatCoversTheTile) {
    Build::IConstructorHandler& handler = Handler(StartWith({Core}));
    ASSERT_TRUE(handler.SelectPossibleTiles({BlockType::RailGun, 1}));
    Build::ConstructorTile* root = nullptr;
    ASSERT_TRUE(handler.TryPlaceBlockInTile(*Grid().GetTile(3, 2), {1, 2}, root));
    EXPECT_EQ(root, Grid().GetTile(3, 1));
    ASSERT_TRUE(handler.TryPlaceBlockInTile(*Grid().GetTile(2, 1), {1, 2}, root));
    EXPECT_EQ(root, Grid().GetTile(2, 0));
    EXPECT_FALSE(handler.TryPlaceBlockInTile(*Grid().GetTile(1, 3), {1, 2}, root));
    EXPECT_EQ(root, nullptr);
    EXPECT_EQ(handler.PlaceBlock({BlockType::RailGun, 1}, *Grid().GetTile(3, 1), PlacementPayment::Free),
              TapPlacementResult::Placed);
    EXPECT_EQ(Grid().GetTile(3, 2)->Content(), ModuleAt(3, 1)->Constructor());
}

// A drag during a tap selection has its own search; once it is over, the selection is
// searched and painted again for the tower it left.
TEST_F(ConstructorBlockPlacerTest, ATapSelectionFollowsTheTowerADragChanged) {
    Build::IConstructorHandler& handler = Handler(StartWith({Core}));
    ASSERT_TRUE(handler.SelectPossibleTiles({BlockType::LinkingBlock, 1}));
    Build::ConstructorTile* root = nullptr;
    ASSERT_FALSE(handler.TryPlaceBlockInTile(*Grid().GetTile(3, 2), {1, 1}, root));

    FromShop(BlockType::LinkingBlock);
    EXPECT_EQ(HighlightOf(3, 1), PlacementMode::PossiblePlace);
    DropOn(3, 1);

    EXPECT_EQ(Placer().TapSelection(), (Rampart::Battle::Tower::BlockInfo{BlockType::LinkingBlock, 1}));
    EXPECT_EQ(HighlightOf(3, 1), PlacementMode::PossibleMerge);
    EXPECT_EQ(HighlightOf(3, 2), PlacementMode::PossiblePlace);
    ASSERT_TRUE(handler.TryPlaceBlockInTile(*Grid().GetTile(3, 2), {1, 1}, root));
    EXPECT_EQ(handler.PlaceBlock({BlockType::LinkingBlock, 1}, *root, PlacementPayment::Free),
              TapPlacementResult::Placed);
}

// What the player built, by drag, by tap and with a zone bought, is the tower and the
// zones the next start rebuilds.
TEST_F(ConstructorBlockPlacerTest, TheTowerBuiltComesBackAfterARestart) {
    Build::TowerConstructor& built = StartWith({Core});
    const auto money = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyAssets::Find("Money");
    money->SetCount(1000);
    FromShop(BlockType::LinkingBlock);
    DropOn(3, 1);
    ASSERT_TRUE(Handler(built).SelectPossibleTiles({BlockType::Gun, 1}));
    ASSERT_EQ(Handler(built).PlaceBlock({BlockType::Gun, 1}, *Grid().GetTile(3, 2), PlacementPayment::Shop),
              TapPlacementResult::Placed);
    Zones().BuyZone(Build::GridSide::Right);
    const Modules before = Standing();
    ASSERT_EQ(before, (Modules{Core, Link, GunOnLink}));
    ASSERT_TRUE(SaveSystem::SaveAll());
    Stop();

    StartFromStore();
    EXPECT_EQ(Standing(), before);
    EXPECT_EQ(constructor->SavingData().TilesUnlockerData, (Build::GridTilesUnlockerData{0, 1, 0}));
    EXPECT_EQ(Zones().MaxOpenXIndex(), 6);
    EXPECT_TRUE(ModuleAt(3, 2)->IsConnectedToTower());
}

// --- A run killed right after a purchase ---------------------------------------------

// How the player pays for something on the build stage.
enum class Purchase { Zone, DraggedModule, TappedModule };

struct KilledPurchaseCase {
    const char* Name;
    Purchase Kind;
    int Price;
    Build::GridTilesUnlockerData Zones;
    Modules Tower;
};

class KilledPurchaseTest : public ConstructorBlockPlacerTest,
                           public ::testing::WithParamInterface<KilledPurchaseCase> {
protected:
    // In the child: the purchase on a store in `file`.
    void Purchase(const std::filesystem::path& file) {
        Engine::PrefsStore& onFile = InstallChildStore(file, 2);
        const auto money = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyAssets::Find("Money");
        money->SetCount(1000);
        Build::TowerConstructor& built = StartWith({Core});
        if (!onFile.Save()) {
            _exit(3);
        }
        // The shop's charge, as it takes it: once a dragged module has landed, and after a
        // tap has placed one (then saving the purchase).
        switch (GetParam().Kind) {
        case Purchase::Zone:
            Zones().BuyZone(Build::GridSide::Left);
            break;
        case Purchase::DraggedModule: {
            TowerPart& gun = FromShop(BlockType::Gun);
            gun.Constructor()->StateInGridChanged.Subscribe([&gun, money] {
                if (gun.Constructor()->IsInGrid()) {
                    money->Add(-30);
                }
            });
            DropOn(3, 1);
            break;
        }
        case Purchase::TappedModule:
            Handler(built).SelectPossibleTiles({BlockType::Gun, 1});
            if (Handler(built).PlaceBlock({BlockType::Gun, 1}, *Grid().GetTile(3, 1),
                                          PlacementPayment::Shop) != TapPlacementResult::Placed) {
                _exit(4);
            }
            money->Add(-30);
            Handler(built).SavePurchase();
            break;
        }
    }
};

// The money a purchase took and what it bought are on the file together the moment the
// purchase is done: a run killed then (the phone kills it, the battery dies) neither
// keeps the money nor loses the purchase.
TEST_P(KilledPurchaseTest, ARunKilledRightAfterAPurchaseKeepsThePurchaseAndTheMoney) {
    const KilledPurchaseCase& c = GetParam();
    Engine::Testing::TempDirectory directory;
    const std::filesystem::path file = directory.Path() / "killed.sqlite";
    const ForkedChild child = ForkThenKill([&] { Purchase(file); });
    ASSERT_TRUE(child.SaidDone) << "the child ended before its purchase, status " << child.Status;
    ASSERT_TRUE(child.Killed);

    std::unique_ptr<Engine::PrefsStore> reopened = Engine::PrefsStore::TryOpen(file);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetInt("Currency.Money", -1), 1000 - c.Price) << "the money taken";
    const ConstructorSavingData saved =
        ConstructorSavingData::Read(reopened->GetString("ConstructorData", ""));
    EXPECT_EQ(saved.TilesUnlockerData, c.Zones);
    EXPECT_EQ(saved.SavedActualTower, c.Tower) << "what it bought";
}

INSTANTIATE_TEST_SUITE_P(
    Purchases, KilledPurchaseTest,
    ::testing::Values(KilledPurchaseCase{"Zone", Purchase::Zone, 100, {1, 0, 0}, {Core}},
                      KilledPurchaseCase{"DraggedModule", Purchase::DraggedModule, 30, {}, {Core, GunOnCore}},
                      KilledPurchaseCase{"TappedModule", Purchase::TappedModule, 30, {}, {Core, GunOnCore}}),
    [](const ::testing::TestParamInfo<KilledPurchaseCase>& testInfo) {
        return std::string(testInfo.param.Name);
    });

} // namespace
} // namespace RampartTests
