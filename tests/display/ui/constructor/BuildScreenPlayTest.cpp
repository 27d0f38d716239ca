// The build stage played in the real window through the pointer, as a player does: the
// interface scene's shop strip along the bottom and the level's build grid above it. The
// player taps the rocket launcher's button to buy a copy, drags it up out of the strip
// onto the free tile above the core, buys a second copy and drags it onto the first:
// the two merge into one level-2 rocket launcher, the strip shows the copies used, and
// the money counter shows what the two copies cost. The picture is written to
// build-screen.png in the build tree (the README's docs/build-screen.png). With a
// shipped level's waves, the wave strip under the counters shows a numbered badge of
// each wave's colour (wave-strip.png).

#include "app/levels/LevelsConfig.h"
#include "battle/data/LevelExtensionData.h"
#include "battle/constructor/ConstructorBlock.h"
#include "battle/constructor/ConstructorGrid.h"
#include "battle/constructor/ConstructorTile.h"
#include "battle/constructor/TowerConstructor.h"
#include "battle/fight/FightManager.h"
#include "battle/fight/WavesManager.h"
#include "battle/level/Level.h"
#include "battle/tower/ConstructorConfig.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "engine/camera/Camera.h"
#include "engine/gl/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/currency/CurrenciesManager.h"
#include "meta/currency/Currency.h"
#include "tests/display/support/LevelScreenFixture.h"
#include "ui/constructor/LevelPatternWidget.h"
#include "ui/constructor/ShopModuleButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

namespace Build = Corvane::Rampart::Core::Constructor;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using Rampart::Battle::Tower::BlockType;
using Rampart::Battle::Tower::TowerPart;
using Rampart::UI::Constructor::ShopModuleButton;

constexpr int StartingMoney = 600;
// The rocket launcher's first two copies.
constexpr int FirstCopy = 150;
constexpr int SecondCopy = 300;

class BuildScreenPlayTest : public LevelScreenFixture {
protected:
    void SetUp() override {
        LevelScreenFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        Money().SetCount(StartingMoney);
        OpenLevelScreen();
    }

    static Corvane::Rampart::Core::Meta::Economic::Currencies::Currency& Money() {
        return *Rampart::Battle::Tower::ConstructorConfig::Instance().ShopConfig.Currency;
    }

    TowerPart* ModuleAt(int x, int y) const {
        const Build::ConstructorBlock* block = Grid().GetTile(x, y)->Content();
        return block != nullptr ? block->GetComponent<TowerPart>() : nullptr;
    }

    static const Engine::Text* MoneyCounterText() {
        using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrenciesManager;
        using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;
        const auto* counter = CurrenciesManager::GetCurrencyPresenter(CurrencyType::Money);
        return counter != nullptr ? counter->CounterObject().GetComponentInChildren<Engine::Text>() : nullptr;
    }
};

TEST_F(BuildScreenPlayTest, TwoRocketLaunchersDraggedOutOfTheStripMergeIntoOneOfLevelTwo) {
    ShopModuleButton& rockets = ButtonOf(BlockType::Missle);
    const Vector2 button = Centre(rockets);
    const Vector2 aboveCore = TileOnScreen(3, 1);
    ASSERT_EQ(ModuleAt(3, 1), nullptr);
    ASSERT_FALSE(rockets.CanSpawnBlock()) << "a fresh player owns no rocket launcher";

    Tap(button);
    EXPECT_EQ(Money().Count(), StartingMoney - FirstCopy) << "the tap bought the first copy";
    DragPointer(button, aboveCore, 30);
    TowerPart* first = ModuleAt(3, 1);
    ASSERT_NE(first, nullptr) << "the first rocket launcher stands above the core";
    EXPECT_EQ(first->Type(), BlockType::Missle);
    EXPECT_EQ(first->Level(), 1);

    Tap(button);
    EXPECT_EQ(Money().Count(), StartingMoney - FirstCopy - SecondCopy);
    DragPointer(button, aboveCore, 30);
    TowerPart* merged = ModuleAt(3, 1);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->Type(), BlockType::Missle);
    EXPECT_EQ(merged->Level(), 2) << "the second one merged into the first";
    EXPECT_EQ(constructor->_tower->TowerPartsCount(), 2) << "the core and one rocket launcher";

    // The counter counts down to the new sum a step a frame.
    const Engine::Text* counter = MoneyCounterText();
    ASSERT_NE(counter, nullptr);
    const std::string paid = std::to_string(StartingMoney - FirstCopy - SecondCopy);
    for (int frame = 0; frame < 900 && counter->GetText() != paid; ++frame) {
        Steps(1);
    }
    EXPECT_EQ(counter->GetText(), paid) << "the money counter shows what the two copies cost";
    Draw();
    std::string error;
    const std::string shot = std::string(RAMPART_TEST_BINARY_DIR) + "/build-screen.png";
    EXPECT_TRUE(Engine::Screenshot::TrySave(shot, window->Picture(), error)) << error;

    // The strip is drawn along the bottom, dark under its buttons' plates.
    const Pixel strip = PixelAt({8.0f, 8.0f});
    EXPECT_LT(strip.R + strip.G + strip.B, 120) << strip.R << "," << strip.G << "," << strip.B;
}

TEST_F(BuildScreenPlayTest, TheWaveStripShowsANumberedBadgeOfItsColourPerWave) {
    auto* strip = SceneObject::FindFirstObjectByType<Rampart::UI::Constructor::LevelPatternWidget>(true);
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->GetSceneObject().ActiveInHierarchy()) << "a level without waves shows no strip";

    const auto& levels = Rampart::App::Levels::LevelsConfig::Instance();
    int position = -1;
    ASSERT_TRUE(levels.TryFindPosition("Level_08", position));
    auto fight = std::dynamic_pointer_cast<const Corvane::Rampart::Core::Data::LevelExtensionData>(
        levels.GetLevel(position)->AdditionsData.at(0).ExtensionData);
    ASSERT_NE(fight, nullptr);
    level->FightManager()->Init(fight->FightSettings);
    strip->SetWavesManager(level->FightManager()->WavesManager());
    strip->UpdateView();
    Steps(2);
    Draw();
    std::string error;
    const std::string shot = std::string(RAMPART_TEST_BINARY_DIR) + "/wave-strip.png";
    EXPECT_TRUE(Engine::Screenshot::TrySave(shot, window->Picture(), error)) << error;

    const auto& waves = fight->FightSettings.Waves;
    Engine::Transform& content = strip->_content->GetSceneObject().GetTransform();
    ASSERT_EQ(content.ChildCount(), static_cast<int>(waves.size()));
    for (int i = 0; i < content.ChildCount(); ++i) {
        SCOPED_TRACE(i);
        const auto& badge = *content.GetChild(i).GetSceneObject().GetComponent<Engine::RectTransform>();
        Vector3 corners[4];
        badge.GetWorldCorners(corners);
        EXPECT_GE(corners[2].x - corners[0].x, 40.0f) << "a badge reads at 540 x 960";
        EXPECT_GT(corners[0].y, 960.0f * 0.6f) << "under the counters, above the grid";
        // Beside the number, the plate shows the wave's colour.
        const Pixel plate = PixelAt({corners[0].x + (corners[2].x - corners[0].x) * 0.12f,
                                     corners[0].y + (corners[2].y - corners[0].y) * 0.5f});
        const Engine::Color colour = waves[static_cast<std::size_t>(i)].PatternIcon;
        EXPECT_NEAR(plate.R, colour.r * 255.0f, 14.0f);
        EXPECT_NEAR(plate.G, colour.g * 255.0f, 14.0f);
        EXPECT_NEAR(plate.B, colour.b * 255.0f, 14.0f);
        const auto* number = content.GetChild(i).GetSceneObject().GetComponentInChildren<Engine::Text>();
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->GetText(), std::to_string(i + 1));
    }
}

} // namespace
} // namespace RampartTests
