// The shop strip on the interface scene, started by the block shop with the shipped
// catalogue: one button per offered kind, four to a page; a button's copies, price and
// "MAX" as modules stand and copies are bought; a press on a button that cannot let a
// module out arms nothing; and the start-fight button that follows the tower's guns.

#include "ui/constructor/ConstructorShopPanel.h"

#include "app/saving/SaveSystem.h"
#include "battle/level/IFightStarter.h"
#include "core/screen/GameCanvas.h"
#include "engine/objects/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/battle/constructor/ShopTestSupport.h"
#include "ui/constructor/ConstructorInterfaceBuilder.h"
#include "ui/constructor/ShopModuleButton.h"
#include "ui/constructor/StartFightButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::UI::Constructor::ConstructorShopPanel;

// The level's stand-in for the start-fight button.
class Starter final : public Engine::Behaviour, public Corvane::Rampart::Core::IFightStarter {
public:
    void GoToFight() override { ++Asked; }
    std::string TypeName() const override { return "Starter"; }
    int Asked = 0;
};
using Rampart::UI::Constructor::ShopModuleButton;

class ConstructorShopPanelTest : public ShopFixture {
protected:
    // The interface first, as the game loads it, then the level's build stage.
    void StartWithStrip() {
        Engine::SceneObject& canvas = Engine::SceneObject::Create("GameCanvas");
        Rampart::Core::Screen::GameCanvas::AddTo(canvas);
        Rampart::UI::Constructor::BuildConstructorInterface(canvas);
        Start();
        panel = Engine::SceneObject::FindFirstObjectByType<ConstructorShopPanel>(true);
        ASSERT_NE(panel, nullptr);
    }

    ShopModuleButton& ButtonOf(BlockType type) const {
        for (const auto& ref : panel->BlockModules()) {
            if (ref.Get() != nullptr && ref->BlockConfig()->ConstructorSettings.Type == type) {
                return *ref.Get();
            }
        }
        ADD_FAILURE() << "no button of kind " << static_cast<int>(type);
        return *panel->BlockModules().front().Get();
    }

    static std::string Copies(const ShopModuleButton& button) {
        return button._leftPartsGo->ActiveSelf() ? button._leftPartsText->GetText() : "-";
    }
    static std::string Price(const ShopModuleButton& button) {
        return button._costSceneNode->ActiveSelf() ? button._costText->GetText() : "-";
    }

    ConstructorShopPanel* panel = nullptr;
};

// Unlocked up to index 5, the first six kinds are offered (the rest wait for their
// levels): pages of 4 and 2, in shop order.
TEST_F(ConstructorShopPanelTest, EveryOfferedKindHasAButtonFourToAPage) {
    Rampart::App::Saving::SaveSystem::Save<int>("LastUnlockedBlock", 5);
    StartWithStrip();

    ASSERT_EQ(panel->BlockModules().size(), 6u);
    EXPECT_EQ(panel->PagesCount(), 2);
    const Engine::Transform& pages = panel->_content->GetSceneObject().GetTransform();
    EXPECT_EQ(pages.GetChild(0).ChildCount(), 4);
    EXPECT_EQ(pages.GetChild(1).ChildCount(), 2);
    std::vector<std::string> names;
    for (const auto& button : panel->BlockModules()) {
        names.push_back(button->BlockConfig()->Name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Machine Gun", "Link", "Rocket Launcher", "Shield", "Railgun",
                                               "Auto Turret"}));
}

// The gun's copies: two free, then 100, 250, …; six in all.
TEST_F(ConstructorShopPanelTest, AButtonShowsTheCopiesLeftThenThePriceThenMax) {
    StartWithStrip();
    ShopModuleButton& gun = ButtonOf(BlockType::Gun);
    Money().SetCount(120);

    EXPECT_EQ(Copies(gun), "x2");
    EXPECT_EQ(Price(gun), "-");
    EXPECT_EQ(gun._nameText->GetText(), "Machine Gun");
    Stand(BlockType::Gun, 1, 1, 0);
    Stand(BlockType::Gun, 1, 2, 0);
    EXPECT_EQ(Copies(gun), "x0");
    EXPECT_EQ(Price(gun), "100");
    EXPECT_TRUE(gun.IsActive()) << "120 pays for the next copy";
    EXPECT_FALSE(gun._lockMark->ActiveSelf());

    Money().SetCount(99);
    EXPECT_FALSE(gun.IsActive());
    EXPECT_TRUE(gun._lockMark->ActiveSelf()) << "locked while it can be neither bought nor dragged";
    gun.BuyExtraBlock();
    EXPECT_EQ(Money().Count(), 99) << "a copy that cannot be paid is not bought";

    Money().SetCount(5000);
    const std::vector<Engine::Vector2Int> tiles = {{4, 0}, {5, 0}, {1, 1}, {2, 1}};
    for (const Engine::Vector2Int at : tiles) {
        gun.BuyExtraBlock();
        EXPECT_EQ(Copies(gun), "x1");
        Stand(BlockType::Gun, 1, at.x, at.y);
    }
    EXPECT_EQ(Copies(gun), "MAX");
    EXPECT_EQ(Price(gun), "-");
    EXPECT_EQ(Money().Count(), 5000 - 100 - 250 - 450 - 700);
}

TEST_F(ConstructorShopPanelTest, AModuleSoldGivesItsButtonTheCopyBackAtOnce) {
    StartWithStrip();
    ShopModuleButton& gun = ButtonOf(BlockType::Gun);
    Part* first = Stand(BlockType::Gun, 1, 3, 1);
    Stand(BlockType::Gun, 1, 2, 0);
    ASSERT_EQ(Copies(gun), "x0");

    Shop().SellTowerPart(*first);
    EXPECT_EQ(Copies(gun), "x1");
}

TEST_F(ConstructorShopPanelTest, TheStartFightButtonIsActiveExactlyWhileTheTowerHasAGun) {
    StartWithStrip();
    auto* fight =
        Engine::SceneObject::FindFirstObjectByType<Rampart::UI::Constructor::StartFightButton>(true);
    ASSERT_NE(fight, nullptr);
    // The shop started without a level; the button follows the tower once given one.
    auto& starter = Engine::SceneObject::Create("Level").AddComponent<Starter>();
    fight->Init(starter, Tower());
    EXPECT_FALSE(fight->IsActive()) << "a lone core";

    Part* gun = Stand(BlockType::Gun, 1, 3, 1);
    EXPECT_TRUE(fight->IsActive());
    fight->StartFight();
    EXPECT_EQ(starter.Asked, 1);
    Shop().SellTowerPart(*gun);
    Frames(1);
    EXPECT_FALSE(fight->IsActive()) << "the last gun sold";
}

} // namespace
} // namespace RampartTests
