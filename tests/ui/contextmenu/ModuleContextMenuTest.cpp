// The menu over a tapped module of the level's tower: it opens with the module's
// prices and level pips, sells and upgrades through its buttons (once per tap, and on
// file at once), refuses an upgrade the money does not cover, and closes on its close
// button, on a drag and as a tap placement begins, whose lock then keeps it shut until
// a frame after the placement.

#include "battle/constructor/ConstructorBlock.h"
#include "battle/constructor/DragManager.h"
#include "battle/constructor/ILocker.h"
#include "battle/constructor/ISelectableModule.h"
#include "battle/constructor/ModuleTapPlacer.h"
#include "battle/constructor/ShopModuleSelector.h"
#include "battle/tower/BlockPreset.h"
#include "combat/drag/DragObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/ui/contextmenu/ContextMenuTestSupport.h"
#include "ui/buttons/ButtonHandler.h"

#include <gtest/gtest.h>

#include <string>

namespace RampartTests {
namespace {

namespace Build = Corvane::Rampart::Core::Constructor;

// A shop button's stand-in: selects a level-1 gun for tap placement.
class GunItem final : public Engine::Behaviour, public Build::ISelectableModule {
public:
    Rampart::Battle::Tower::BlockConfig* BlockConfig() const override {
        return Rampart::Battle::Tower::ConstructorConfig::Instance().GetBlockConfig(
            Rampart::Battle::Tower::BlockType::Gun);
    }
    int Level() const override { return 1; }
    Build::PlacementPayment Payment() const override { return Build::PlacementPayment::Free; }
    void Select() override {}
    void UnSelect() override {}
    std::string TypeName() const override { return "GunItem"; }
};

class ModuleContextMenuTest : public ContextMenuFixture {
protected:
    ModuleContextMenuTest() {
        menu->Showed.Subscribe([this] { ++showed; });
        menu->_events.Opened.AddListener([this] { ++opened; });
        menu->_events.Closed.AddListener([this] { ++closed; });
    }

    int ActivePips() const {
        int lit = 0;
        for (const auto& pip : menu->_lvlViews) {
            lit += pip->ActiveSelf() ? 1 : 0;
        }
        return lit;
    }
    static int Price(BlockType type, int level) { return Entry(type).GetPrice(level).value_or(-1); }

    int showed = 0;
    int opened = 0;
    int closed = 0;
};

TEST_F(ModuleContextMenuTest, ATappedModuleOpensTheMenuOverItWithItsPricesAndItsLevelsPips) {
    struct Case {
        BlockType Type;
        int X;
        int Level;
    };
    for (const Case test : {Case{BlockType::Gun, 3, 1}, Case{BlockType::Shield, 2, 2}}) {
        SCOPED_TRACE(static_cast<int>(test.Type));
        Part& part = Stand(test.Type, test.X, 1, test.Level);
        Tap(part);
        ASSERT_TRUE(menu->IsShowing());
        EXPECT_EQ(menu->SelectedPart(), &part);
        EXPECT_TRUE(part.IsLock()) << "not dragged while the menu is open for it";
        EXPECT_EQ(menu->_upgradePriceText->GetText(), std::to_string(Price(test.Type, test.Level)));
        // The free factor of the shipped shop is one half.
        EXPECT_EQ(menu->_sellPriceText->GetText(), std::to_string(Price(test.Type, test.Level) / 2));
        EXPECT_EQ(ActivePips(), test.Level);
        EXPECT_TRUE(menu->_upgradeButton->IsActive());
        EXPECT_TRUE(menu->_upgradeButton->GetSceneObject().ActiveSelf());
        menu->OnClose();
        EXPECT_FALSE(part.IsLock());
    }
    EXPECT_EQ(showed, 2);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(closed, 2);
}

TEST_F(ModuleContextMenuTest, ATapOnTheSameModuleDoesNothingAndOneOnAnotherSwitchesAndReleasesTheFirst) {
    Part& gun = Stand(BlockType::Gun, 3, 1);
    Part& shield = Stand(BlockType::Shield, 2, 1);
    Tap(gun);
    menu->OnTowerPartClicked(Engine::Ref<Part>(gun));
    EXPECT_EQ(showed, 1);
    Tap(shield);
    EXPECT_EQ(showed, 2);
    EXPECT_EQ(menu->SelectedPart(), &shield);
    EXPECT_FALSE(gun.IsLock());
    EXPECT_TRUE(shield.IsLock());
    // Neither the core nor a module of another tower (an enemy's are made alike) is the
    // menu's.
    menu->OnClose();
    menu->OnTowerPartClicked(Engine::Ref<Part>(*level->Tower()->MainBlock()->GetComponent<Part>()));
    Engine::SceneObject& stranger = Engine::Instantiate(
        Engine::Template{Rampart::Battle::Tower::TowerPartTemplateName(BlockType::Gun)}, nullptr, false);
    Tap(*stranger.GetComponent<Part>());
    EXPECT_FALSE(menu->IsShowing());
}

TEST_F(ModuleContextMenuTest, SellingPaysTheShownPriceOnceRemovesTheModuleFromFileAndCloses) {
    Part& gun = Stand(BlockType::Gun, 3, 1);
    Tap(gun);
    const int price = std::stoi(menu->_sellPriceText->GetText());
    ASSERT_GT(price, 0);
    menu->_sellButton->Button()->Press();
    menu->_sellButton->Button()->Press();
    EXPECT_EQ(Money().Count(), 1000 + price);
    EXPECT_FALSE(menu->IsShowing());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(LevelOnFile(BlockType::Gun).has_value()) << "sold on file at once";
    Frames(1);
    EXPECT_EQ(level->Tower()->TowerParts().size(), 1u) << "the core alone";
}

TEST_F(ModuleContextMenuTest, UpgradingTakesThePriceOfTheLevelBeforeOncePerTapAndIsOnFileAtOnce) {
    Part& gun = Stand(BlockType::Gun, 3, 1);
    Tap(gun);
    menu->_upgradeButton->Button()->Press();
    menu->_upgradeButton->Button()->Press();
    EXPECT_EQ(gun.LevelBase(), 2) << "a double tap upgrades once";
    EXPECT_EQ(Money().Count(), 1000 - Price(BlockType::Gun, 1));
    EXPECT_EQ(LevelOnFile(BlockType::Gun), 2);
    EXPECT_TRUE(menu->IsShowing()) << "the menu stays on the raised module";
    EXPECT_EQ(menu->_upgradePriceText->GetText(), std::to_string(Price(BlockType::Gun, 2)));
    EXPECT_EQ(ActivePips(), 2);

    // A later tap upgrades again; at the last level the button goes.
    Frames(2);
    menu->_upgradeButton->Button()->Press();
    EXPECT_EQ(gun.LevelBase(), 3);
    EXPECT_EQ(Money().Count(), 1000 - Price(BlockType::Gun, 1) - Price(BlockType::Gun, 2));
    EXPECT_FALSE(menu->_upgradeButton->GetSceneObject().ActiveSelf());
    Frames(2);
    menu->OnUpgrade();
    EXPECT_EQ(gun.LevelBase(), 3);
}

TEST_F(ModuleContextMenuTest, AnUpgradeTheMoneyDoesNotCoverIsRefusedWhateverTheButtonShows) {
    Part& gun = Stand(BlockType::Gun, 3, 1);
    Money().SetCount(Price(BlockType::Gun, 1) - 1);
    Tap(gun);
    EXPECT_FALSE(menu->_upgradeButton->IsActive());
    menu->OnUpgrade();
    EXPECT_EQ(gun.LevelBase(), 1);
    EXPECT_EQ(Money().Count(), Price(BlockType::Gun, 1) - 1);

    // The button was lit while the money covered it, and the money went since.
    Money().SetCount(Price(BlockType::Gun, 1));
    menu->UpdateView();
    ASSERT_TRUE(menu->_upgradeButton->IsActive());
    Money().SetCount(Price(BlockType::Gun, 1) - 1);
    menu->_upgradeButton->Button()->Press();
    EXPECT_EQ(gun.LevelBase(), 1);
    EXPECT_EQ(Money().Count(), Price(BlockType::Gun, 1) - 1);
    EXPECT_FALSE(menu->_upgradeButton->IsActive());
}

TEST_F(ModuleContextMenuTest, TheCloseButtonAndADragCloseTheMenuAndFreeTheModule) {
    Part& gun = Stand(BlockType::Gun, 3, 1);
    Part& shield = Stand(BlockType::Shield, 2, 1);
    Tap(gun);
    menu->_closeButton->Press();
    EXPECT_FALSE(menu->IsShowing());
    EXPECT_EQ(menu->SelectedPart(), nullptr);
    EXPECT_FALSE(gun.IsLock());

    Tap(gun);
    auto* drag = shield.GetComponent<Rampart::Combat::Drag::DragObject>();
    ASSERT_NE(drag, nullptr);
    Build::DragManager::StartDrag(*drag);
    EXPECT_FALSE(menu->IsShowing());
    EXPECT_FALSE(gun.IsLock());
    Build::DragManager::EndDrag();
    EXPECT_EQ(closed, 2);
}

TEST_F(ModuleContextMenuTest, ATapPlacementClosesTheMenuAndKeepsItShutUntilAFrameAfterItEnds) {
    Part& gun = Stand(BlockType::Gun, 3, 1);
    Part& shield = Stand(BlockType::Shield, 2, 1);
    auto& item = Engine::SceneObject::Create("GunButton").AddComponent<GunItem>();
    Build::ShopModuleSelector& selector = *Constructor()._shopModuleSelector;
    Tap(gun);
    selector.Select(item);
    EXPECT_FALSE(menu->IsShowing()) << "closed as the placement begins";
    EXPECT_FALSE(gun.IsLock());
    Tap(shield);
    EXPECT_FALSE(menu->IsShowing()) << "locked while placing";

    // A placement ended and another begun in one frame: the first one's release does not
    // end the second one's lock.
    selector.UnSelectModule();
    selector.Select(item);
    Frames(2);
    Tap(shield);
    EXPECT_FALSE(menu->IsShowing());

    selector.UnSelectModule();
    Tap(shield);
    EXPECT_FALSE(menu->IsShowing()) << "the release that ended the placement opens nothing";
    Frames(2);
    Tap(shield);
    EXPECT_TRUE(menu->IsShowing());

    // Locked (by the tutorial, say), the menu keeps its state: no close either.
    struct Tutorial final : Build::ILocker {
    } tutorial;
    menu->GetLockingHandler().AddLocker(tutorial);
    menu->OnClose();
    EXPECT_TRUE(menu->IsShowing());
    menu->GetLockingHandler().RemoveLocker(tutorial);
}

TEST_F(ModuleContextMenuTest, LeavingTheBuildStageClosesTheMenuAndLeavesTheFightsLockOnTheModule) {
    Part& gun = Stand(BlockType::Gun, 3, 1);
    Tap(gun);
    menu->GetLockingHandler().AddLocker(*Constructor()._moduleTapPlacer);
    level->PrepareForFight();
    Frames(1);
    EXPECT_FALSE(menu->IsShowing());
    EXPECT_TRUE(gun.IsLock());
}

} // namespace
} // namespace RampartTests
