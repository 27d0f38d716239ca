// The tower constructor on the shipped catalogue and grid: the saved tower comes back
// module by module (every kind), a damaged record costs only its bad entries and never
// the core, a zone bought is on the file at once, and the two towers kept around a
// fight drive the restore offer, its price and the restore itself.

#include "battle/constructor/TowerConstructor.h"

#include "battle/constructor/ConstructorBlockPlacer.h"
#include "battle/constructor/DragManager.h"
#include "combat/drag/DragObject.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "meta/currency/Currency.h"
#include "tests/battle/constructor/TowerConstructorTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Build::BlockSavingData;
using Build::ConstructorSavingData;
using Rampart::App::Saving::SaveSystem;
using Rampart::Battle::Tower::TowerPart;
using Modules = std::vector<BlockSavingData>;

const BlockSavingData Core{BlockType::Core, 1, {3, 0}};
const BlockSavingData Link{BlockType::LinkingBlock, 1, {3, 1}};
const BlockSavingData Gun{BlockType::Gun, 2, {3, 2}};
const BlockSavingData Shield{BlockType::Shield, 1, {2, 1}};
const BlockSavingData RailGun{BlockType::RailGun, 3, {4, 1}};
const BlockSavingData MoneyBox{BlockType::MoneyBox, 1, {1, 0}};

// A tower of six kinds as the game stores it: the core on the ground row, a linking
// block on it carrying a level-2 gun, a shield on the link's left, a 1 × 2 rail gun of
// level 3 on its right, and a money box on the ground row, standing on its own.
constexpr const char* SavedTower =
    R"({"TilesUnlockerData":{"BoughtExtraCellsOnLeftSide":0,"BoughtExtraCellsOnRightSide":0,)"
    R"("BoughtExtraCellsOnTopSide":0},"SavedTowerBeforeFight":[],"SavedActualTower":[)"
    R"({"BlockType":6,"Level":1,"PosInGrid":{"x":3,"y":0}},{"BlockType":7,"Level":1,"PosInGrid":{"x":3,"y":1}},)"
    R"({"BlockType":0,"Level":2,"PosInGrid":{"x":3,"y":2}},{"BlockType":3,"Level":1,"PosInGrid":{"x":2,"y":1}},)"
    R"({"BlockType":1,"Level":3,"PosInGrid":{"x":4,"y":1}},{"BlockType":12,"Level":1,"PosInGrid":{"x":1,"y":0}}],)"
    R"("AllowRestoreBlocks":0})";

std::string Record(const Modules& actual, const Modules& beforeFight = {}, int allowRestore = 0) {
    ConstructorSavingData data;
    data.SavedActualTower = actual;
    data.SavedTowerBeforeFight = beforeFight;
    data.AllowRestoreBlocks = allowRestore;
    return Engine::Json::Write(data, false);
}

using TowerConstructorTest = TowerConstructorFixture;

TEST_F(TowerConstructorTest, AFirstStartStandsALockedCoreOnItsTileAndOffersNoRestore) {
    Build::TowerConstructor& built = Start();

    EXPECT_EQ(Standing(), Modules{Core});
    TowerPart* core = ModuleAt(3, 0);
    ASSERT_NE(core, nullptr);
    EXPECT_TRUE(core->IsMainPart());
    EXPECT_TRUE(core->IsLock()) << "the core cannot be dragged";
    EXPECT_EQ(Tower().MainBlock(), core);
    EXPECT_FALSE(built.AllowRestoreBlocks());
    EXPECT_FALSE(built.CanRestoreBlocks());
    EXPECT_EQ(Grid().Width(), Config().GridSettings.Size.x);
    EXPECT_EQ(Grid().Height(), Config().GridSettings.Size.y);
    // 7 columns, 5 open from column 1: the ring around them is for sale.
    EXPECT_EQ(Grid().GetTile(1, 0)->Status(), Build::TileStatus::Open);
    EXPECT_EQ(Grid().GetTile(0, 0)->Status(), Build::TileStatus::CanUnlock);
    EXPECT_EQ(Grid().GetTile(3, 6)->Status(), Build::TileStatus::Hidden);
    EXPECT_TRUE(Zones().BlockUnlocking()) << "a lone core has nothing that attacks";
}

// Every kind comes back on its tile, at its level, counted by its catalogue entry,
// joined to the core where it needs joints and standing on its own where it does not;
// saved again unchanged, the record is the same text.
TEST_F(TowerConstructorTest, TheSavedTowerComesBackModuleByModuleAndSavesBackUnchanged) {
    Build::TowerConstructor& built = Start(SavedTower);

    ASSERT_EQ(Standing(), (Modules{Core, Link, Gun, Shield, RailGun, MoneyBox}));
    for (const BlockSavingData& entry : Standing()) {
        SCOPED_TRACE(static_cast<int>(entry.BlockType));
        TowerPart* part = ModuleAt(entry.PosInGrid.x, entry.PosInGrid.y);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->Level(), entry.Level);
        EXPECT_EQ(part->IsLock(), entry.BlockType == BlockType::Core);
        EXPECT_TRUE(part->Constructor()->InCorrectPos);
        EXPECT_EQ(part->Config()->InstalledBlocks(), 1);
        EXPECT_EQ(part->IsConnectedToTower(), entry.BlockType != BlockType::MoneyBox)
            << "the money box needs no joint and is not flagged by the walk";
    }
    EXPECT_EQ(Grid().GetTile(4, 2)->Content(), ModuleAt(4, 1)->Constructor())
        << "the rail gun covers two rows";
    EXPECT_FALSE(Zones().BlockUnlocking()) << "the guns attack";

    built.Save();
    EXPECT_EQ(SaveSystem::LoadRaw("ConstructorData"), SavedTower);
}

struct BadEntry {
    const char* Name;
    Modules Saved;
    Modules Expected;
    // What the log says about the loss; empty when nothing is logged.
    const char* Logged;
};

// The core and a gun on it beside one bad entry: the bad one is left out with a
// message, the others stand.
TEST_F(TowerConstructorTest, BadEntriesAreLeftOutAndTheRestStands) {
    const BlockSavingData core = Core;
    const BlockSavingData gun{BlockType::Gun, 1, {3, 1}};
    const std::vector<BadEntry> cases = {
        {"a kind the catalogue lacks",
         {core, gun, {static_cast<BlockType>(99), 1, {2, 0}}},
         {core, gun},
         "no catalogue entry"},
        {"level 0", {core, gun, {BlockType::Shield, 0, {2, 0}}}, {core, gun}, "has levels 1 to 3"},
        {"a level above the presets",
         {core, gun, {BlockType::Shield, 4, {2, 0}}},
         {core, gun},
         "has levels 1 to 3"},
        {"a root beyond the right edge", {core, gun, {BlockType::Shield, 1, {7, 0}}}, {core, gun}, "outside"},
        {"a root below the ground row", {core, gun, {BlockType::Shield, 1, {2, -1}}}, {core, gun}, "outside"},
        {"a root on another module's tile",
         {core, gun, {BlockType::Shield, 1, {3, 1}}},
         {core, gun},
         "overlaps"},
        {"a rail gun whose upper tile is taken",
         {core, {BlockType::Shield, 1, {2, 1}}, {BlockType::RailGun, 1, {2, 0}}},
         {core, {BlockType::Shield, 1, {2, 1}}},
         "overlaps"},
        {"a tile of a zone not bought", {core, gun, {BlockType::Shield, 1, {0, 0}}}, {core, gun}, "not open"},
        {"a second core", {core, gun, {BlockType::Core, 1, {1, 0}}}, {core, gun}, "has its core"},
        {"no core: it comes back on its tile", {gun}, {core, gun}, ""},
        {"a core that cannot stand there", {{BlockType::Core, 1, {0, 0}}, gun}, {core, gun}, "cannot stand"},
        {"a core saved after its modules", {gun, core}, {core, gun}, ""},
        {"nothing saved after a lost fight", {}, {core}, ""},
    };
    for (const BadEntry& bad : cases) {
        SCOPED_TRACE(bad.Name);
        SaveSystem::ResetForTests();
        Engine::LogCapture log;
        Start(Record(bad.Saved));
        EXPECT_EQ(Standing(), bad.Expected);
        if (*bad.Logged != '\0') {
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, bad.Logged));
        } else {
            EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 0);
        }
        Stop();
    }
}

// Text that is not a record at all still opens a game: the core alone.
TEST_F(TowerConstructorTest, ARecordThatIsNotJsonStartsFromTheCore) {
    Engine::LogCapture log;
    Start(R"({"SavedActualTower":[{"BlockType":0,)");
    EXPECT_EQ(Standing(), Modules{Core});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "is not JSON"));
}

// A record that cannot be read whole still opens a game with what could be read, and
// its text is on the file under the backup key before any save can replace it; an
// intact record leaves no backup.
TEST_F(TowerConstructorTest, ADamagedRecordIsKeptAsABackupAndTheGameStillOpens) {
    struct Case {
        const char* Name;
        std::string Text;
        Modules Expected;
        bool Damaged;
    };
    const std::string gun = R"({"BlockType":0,"Level":1,"PosInGrid":{"x":3,"y":1}})";
    const std::string core = R"({"BlockType":6,"Level":1,"PosInGrid":{"x":3,"y":0}})";
    const Case cases[] = {
        {"not JSON", R"({"SavedActualTower":[{"BlockType":0,)", {Core}, true},
        {"not a record", "[1,2,3]", {Core}, true},
        {"an entry that is no module",
         R"({"SavedActualTower":[)" + core + "," + gun + R"(,{"BlockType":"gun"}]})",
         {Core, {BlockType::Gun, 1, {3, 1}}},
         true},
        {"a zone count below 0", R"({"TilesUnlockerData":{"BoughtExtraCellsOnLeftSide":-3}})", {Core}, true},
        {"a number where the record belongs", "7", {Core}, true},
        {"intact",
         R"({"SavedActualTower":[)" + core + "," + gun + "]}",
         {Core, {BlockType::Gun, 1, {3, 1}}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SaveSystem::ResetForTests();
        SaveSystem::DeleteKey(ConstructorSavingData::BackupKey);
        if (c.Text == "7") {
            SaveSystem::Save<int>(ConstructorSavingData::SaveKey, 7);
            Start();
        } else {
            Start(c.Text);
        }
        EXPECT_EQ(Standing(), c.Expected);
        EXPECT_EQ(SaveSystem::HasKey(ConstructorSavingData::BackupKey), c.Damaged);
        if (c.Damaged) {
            EXPECT_EQ(SaveSystem::LoadRaw(ConstructorSavingData::BackupKey), c.Text);
            EXPECT_FALSE(store->HasUnsavedChanges()) << "the backup was left for a save-all";
        }
        ASSERT_TRUE(SaveSystem::SaveAll());
        EXPECT_EQ(
            ConstructorSavingData::Read(SaveSystem::LoadRaw(ConstructorSavingData::SaveKey)).SavedActualTower,
            c.Expected)
            << "the next save writes what stands";
        Stop();
        SaveSystem::DeleteKey(ConstructorSavingData::SaveKey);
    }
}

// However many cores a record names, the tower has exactly one, locked on its tile.
TEST_F(TowerConstructorTest, TheTowerHasExactlyOneLockedCore) {
    const Modules records[] = {{},
                               {{BlockType::Gun, 1, {3, 1}}},
                               {Core, {BlockType::Core, 1, {1, 0}}},
                               {{BlockType::Core, 1, {2, 0}}, Core}};
    for (const Modules& saved : records) {
        SCOPED_TRACE(saved.size());
        SaveSystem::ResetForTests();
        Start(Record(saved));
        int cores = 0;
        for (const auto& ref : Tower().TowerParts()) {
            if (ref->Type() == BlockType::Core) {
                ++cores;
                EXPECT_TRUE(ref->IsLock());
            }
        }
        EXPECT_EQ(cores, 1);
        Stop();
    }
}

// The zones bought open their tiles before the modules come back, so a module saved on
// a bought tile stands.
TEST_F(TowerConstructorTest, ModulesOnBoughtZonesComeBackWithTheirZones) {
    ConstructorSavingData data;
    data.TilesUnlockerData = {1, 0, 0};
    data.SavedActualTower = {Core, {BlockType::MoneyBox, 1, {0, 0}}};
    Start(Engine::Json::Write(data, false));

    EXPECT_EQ(Standing(), (Modules{Core, {BlockType::MoneyBox, 1, {0, 0}}}));
    EXPECT_EQ(constructor->GetSpentMoneyForTiles(), Config().GridUnlockerSettings.ExtraTilePrice);
}

// The money of a zone leaves the saved currency at once; the zone is on the file as
// soon, beside it, without waiting for a save-all.
TEST_F(TowerConstructorTest, AZoneBoughtIsSavedAtOnceWithTheMoneyItTook) {
    const auto money = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyAssets::Find("Money");
    ASSERT_NE(money, nullptr);
    Start();
    money->SetCount(1000);
    ASSERT_TRUE(store->Save());

    Zones().BuyZone(Build::GridSide::Left);

    EXPECT_FALSE(store->HasUnsavedChanges()) << "the purchase was left for a save-all";
    EXPECT_EQ(money->Count(), 1000 - Config().GridUnlockerSettings.ExtraTilePrice);
    const ConstructorSavingData saved = ConstructorSavingData::Read(SaveSystem::LoadRaw("ConstructorData"));
    EXPECT_EQ(saved.TilesUnlockerData.BoughtExtraCellsOnLeftSide, 1);
    EXPECT_EQ(saved.SavedActualTower, Modules{Core});
}

// Around a fight: the transition keeps the tower in both lists; saves during the fight
// keep it as the current one; after the fight the survivors are the current tower, and
// the lost modules may come back for their price.
TEST_F(TowerConstructorTest, TheTowerBeforeTheFightDrivesTheRestoreOfWhatTheFightDestroyed) {
    const auto money = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyAssets::Find("Money");
    const BlockSavingData gun{BlockType::Gun, 1, {3, 2}};
    Build::TowerConstructor& built = Start(Record({Core, Link, gun}));
    const Modules before{Core, Link, gun};

    built.SaveTowerBeforeFight();
    built.IsSaveGrid = false;
    EXPECT_TRUE(built.AllowRestoreBlocks());
    ModuleAt(3, 2)->Constructor()->DestroyBlock();
    Frames(1);
    built.Save();
    EXPECT_EQ(ConstructorSavingData::Read(SaveSystem::LoadRaw("ConstructorData")).SavedActualTower, before)
        << "a save during the fight keeps the tower the fight started with";

    built.SaveActualTower();
    EXPECT_EQ(built.SavingData().SavedActualTower, (Modules{Core, Link}));
    EXPECT_EQ(built.SavingData().SavedTowerBeforeFight, before);
    // The gun's level-1 price, 30, is above the configured least restore of 20.
    EXPECT_EQ(built.GetCostOfRestoringBlocks(), 30);
    EXPECT_TRUE(built.CanRestoreBlocks());

    money->SetCount(100);
    built.RestoreTowerBeforeFight();
    EXPECT_EQ(Standing(), before) << "only the lost gun comes back; the survivors are not doubled";
    EXPECT_EQ(money->Count(), 70) << "the gun is paid for, the survivors are not";
    EXPECT_FALSE(built.AllowRestoreBlocks());
    EXPECT_FALSE(store->HasUnsavedChanges()) << "the restore paid for was left for a save-all";
    EXPECT_EQ(ConstructorSavingData::Read(SaveSystem::LoadRaw("ConstructorData")).SavedActualTower, before);
}

TEST_F(TowerConstructorTest, ARestoreWorthNoMoreThanTheLeastIsNotOffered) {
    Build::TowerConstructor& built = Start(Record({Core, Link, {BlockType::Gun, 1, {3, 2}}}));
    built.SaveTowerBeforeFight();
    // The link's level-1 price is 10: not above 20. (The gun on it stays.)
    ModuleAt(3, 1)->Constructor()->DestroyBlock();
    Frames(1);
    built.SaveActualTower();
    EXPECT_EQ(built.GetCostOfRestoringBlocks(), 10);
    EXPECT_FALSE(built.CanRestoreBlocks());
}

// A merge (an upgrade) and every drag start withdraw the offer; each write is announced.
TEST_F(TowerConstructorTest, AnUpgradeOrADragWithdrawsTheRestoreOffer) {
    Build::TowerConstructor& built = Start(Record({Core, Link}, {Core, Link, Gun}, 1));
    int announced = 0;
    built.AllowRestoreBlockChanged.Subscribe([&announced] { ++announced; });
    ASSERT_TRUE(built.AllowRestoreBlocks()) << "the saved offer stands";

    built.UpgradeModule(ModuleAt(3, 1)->Constructor());
    EXPECT_EQ(ModuleAt(3, 1)->Level(), 2);
    EXPECT_FALSE(built.AllowRestoreBlocks());

    built.SetAllowRestoreBlocks(true);
    auto* drag = ModuleAt(3, 1)->GetComponent<Rampart::Combat::Drag::DragObject>();
    ASSERT_NE(drag, nullptr);
    Build::DragManager::StartDrag(*drag);
    Build::DragManager::EndDrag();
    EXPECT_FALSE(built.AllowRestoreBlocks());
    EXPECT_EQ(announced, 3);
}

// A module made for the shop follows the pointer at once; it is counted by its entry but
// joins the tower only once placed.
TEST_F(TowerConstructorTest, ANewModuleForTheShopIsDraggedAndNotYetInTheTower) {
    Build::TowerConstructor& built = Start();
    const int installed = Config().GetBlockConfig(BlockType::Shield)->InstalledBlocks();

    TowerPart* made = built.CreateBlock({BlockType::Shield, 2}, {0.0f, 3.0f, 0.0f});

    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Level(), 2);
    EXPECT_FALSE(made->IsLock());
    EXPECT_FALSE(made->Constructor()->IsInGrid());
    EXPECT_EQ(Tower().TowerPartsCount(), 1);
    EXPECT_EQ(made->Config()->InstalledBlocks(), installed + 1);
    EXPECT_EQ(Build::DragManager::Current().Get(), made->GetComponent<Rampart::Combat::Drag::DragObject>());
    Build::DragManager::EndDrag();

    Engine::LogCapture log;
    EXPECT_EQ(built.CreateBlock({BlockType::Shield, 4}, {}), nullptr) << "the shield has three levels";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no module of kind 3 at level 4"));
}

// Every kind of the catalogue comes back from the record, on its tiles and at its level.
TEST_F(TowerConstructorTest, EveryKindOfTheCatalogueComesBack) {
    const Modules saved = {
        Core,
        {BlockType::Engine, 2, {2, 0}},
        {BlockType::MoneyBox, 3, {1, 0}},
        {BlockType::Gun, 1, {1, 1}},
        {BlockType::RailGun, 2, {2, 1}},
        {BlockType::Missle, 3, {3, 1}},
        {BlockType::Shield, 1, {4, 1}},
        {BlockType::LvlUp, 2, {5, 1}},
        {BlockType::SpeedUp, 3, {1, 2}},
        {BlockType::LinkingBlock, 1, {3, 2}},
        {BlockType::AutoTurret, 2, {4, 2}},
        {BlockType::Drone, 3, {5, 2}},
        {BlockType::Deflector, 1, {1, 3}},
    };
    Start(Record(saved));
    ASSERT_EQ(Standing(), saved);
    for (const BlockSavingData& entry : saved) {
        SCOPED_TRACE(static_cast<int>(entry.BlockType));
        const TowerPart* part = ModuleAt(entry.PosInGrid.x, entry.PosInGrid.y);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->Type(), entry.BlockType);
        EXPECT_EQ(part->Level(), entry.Level);
        EXPECT_EQ(part->Config(), Config().GetBlockConfig(entry.BlockType));
        EXPECT_TRUE(part->Constructor()->InCorrectPos);
    }
}

// A grid the scene generated already is kept as it is: one set of tiles, not two.
TEST_F(TowerConstructorTest, AGridTheSceneGeneratedIsNotGeneratedAgain) {
    Engine::SceneObject& root = Engine::SceneObject::Create("Level");
    levelRoot = &root;
    constructor = &Corvane::Rampart::Core::Scenes::BuildTowerConstructor(root);
    constructor->_grid->Init(Config().GridSettings);
    const int tiles = constructor->_grid->GetSceneObject().ChildCount();

    constructor->Init(visuals);

    EXPECT_EQ(constructor->_grid->GetSceneObject().ChildCount(), tiles);
    EXPECT_EQ(Standing(), Modules{Core});
}

} // namespace
} // namespace RampartTests
