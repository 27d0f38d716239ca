// The head-up display through the real window at 540 × 960: the build stage of a player
// who has won seven levels (the level number, the strip of levels 6 to 10 with 7
// current, the wave strip, the switches, the map button's place left clear), then the
// fight (the enemies bar and the reticle around the dragged aim point). The pictures
// are written to hud.png and hud-fight.png in the build tree (the README's
// docs/hud.png and docs/hud-fight.png).

#include "battle/fight/FightManager.h"
#include "battle/fight/WavesManager.h"
#include "battle/level/Level.h"
#include "battle/level/LevelStage.h"
#include "battle/level/ShootingPointBase.h"
#include "battle/level/ShootingPointDrag.h"
#include "battle/tower/BlockType.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "combat/damage/DamageableLight.h"
#include "combat/damage/Team.h"
#include "engine/gl/Screenshot.h"
#include "engine/services/ScriptedPublisher.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/display/support/LevelScreenFixture.h"
#include "ui/constructor/StartFightButton.h"
#include "ui/hud/ConstructorUIHandler.h"
#include "ui/hud/CrossHairHandler.h"
#include "ui/hud/FightProgressBar.h"
#include "ui/hud/FightUIHandler.h"
#include "ui/hud/HudBuilder.h"
#include "ui/hud/LevelProgressionWidget.h"
#include "ui/hud/LevelWidget.h"
#include "ui/hud/UIHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using Rampart::Battle::Tower::BlockType;
using Rampart::Combat::Damage::DamageableLight;
using Rampart::UI::Hud::HudRect;

class HudPictureTest : public LevelScreenFixture {
protected:
    void SetUp() override {
        LevelScreenFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        OpenShippedLevelScreen(7);
        if (HasFatalFailure()) {
            return;
        }
        hud = SceneObject::FindFirstObjectByType<Rampart::UI::Hud::UIHandler>(true);
        ASSERT_NE(hud, nullptr);
    }

    // A rect of the canvas's reference units (from the top left) in picture pixels (from
    // the lower left): the picture is half the reference screen.
    static void OnPicture(HudRect rect, Vector2& low, Vector2& high) {
        low = {rect.Left * 0.5f, 960.0f - rect.Bottom * 0.5f};
        high = {rect.Right * 0.5f, 960.0f - rect.Top * 0.5f};
    }

    // The names of the shown images of the canvas that overlap `rect`.
    std::vector<std::string> ImagesOver(HudRect rect) const {
        Vector2 low;
        Vector2 high;
        OnPicture(rect, low, high);
        std::vector<Engine::Image*> images;
        hud->GetTransform().Parent()->GetSceneObject().GetComponentsInChildren(images);
        std::vector<std::string> over;
        for (const Engine::Image* shown : images) {
            if (!shown->GetSceneObject().ActiveInHierarchy()) {
                continue;
            }
            Vector3 corners[4];
            Corners(shown->GetSceneObject(), corners);
            if (corners[2].x > low.x && corners[0].x < high.x && corners[2].y > low.y && corners[0].y < high.y) {
                over.push_back(shown->GetSceneObject().Name());
            }
        }
        return over;
    }

    void Save(const std::string& name) {
        std::string error;
        EXPECT_TRUE(Engine::Screenshot::TrySave(std::string(RAMPART_TEST_BINARY_DIR) + "/" + name, window->Picture(),
                                                error))
            << error;
    }

    Engine::Services::ScriptedPublisher publisher;
    Engine::Services::ScopedService<Engine::Services::IPublisher> publisherScope{publisher};
    Rampart::UI::Hud::UIHandler* hud = nullptr;
};

TEST_F(HudPictureTest, TheBuildStageShowsTheLevelItsWindowOfFiveAndTheMapButtonInItsOwnPlace) {
    ASSERT_EQ(level->CurrentStage(), LevelStage::Constructor);
    Rampart::UI::Hud::ConstructorUIHandler& build = *hud->_constructorUI;
    ASSERT_TRUE(build.GetSceneObject().ActiveInHierarchy());
    EXPECT_FALSE(hud->_fightUI->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(build._levelWidget->_textField->GetText(), "关卡 7");

    const Rampart::UI::Hud::LevelProgressionWidget& strip = *build._levelProgressionWidget;
    ASSERT_EQ(strip._levelStages.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const auto& stage = *strip._levelStages[static_cast<std::size_t>(i)];
        EXPECT_EQ(stage._levelNum[0]->GetText(), std::to_string(6 + i));
        EXPECT_EQ(stage._currentLevel->ActiveSelf(), i == 1) << "level 7 is the window's second";
    }
    Draw();
    // The current level's badge shows in gold beside the number it carries.
    const Pixel current = PixelAt(Within(*strip._levelStages[1]->_currentLevel, {0.5f, 0.15f}));
    EXPECT_TRUE(Near(current, {1.0f, 0.78f, 0.2f})) << Describe(current);
    // The level number reads at the top, between the counters.
    Vector3 corners[4];
    Corners(build._levelWidget->GetSceneObject(), corners);
    EXPECT_GE(corners[2].y - corners[0].y, 48.0f) << "tall enough to read at 540 × 960";
    EXPECT_GE(corners[0].y, 880.0f) << "in the top band";

    // At level 7 the map is open to visit, and its button has its place to itself.
    std::vector<std::string> overMapPlace = ImagesOver(Rampart::UI::Hud::MapButtonPlace);
    std::erase(overMapPlace, "Available");
    EXPECT_EQ(overMapPlace, std::vector<std::string>{"OpenMapButton"});
    Save("hud.png");
}

TEST_F(HudPictureTest, TheFightShowsTheEnemiesLeftAndTheReticleAroundTheDraggedAimPoint) {
    DragPointer(Centre(ButtonOf(BlockType::Gun)), TileOnScreen(3, 1), 30);
    auto* fightButton = SceneObject::FindFirstObjectByType<Rampart::UI::Constructor::StartFightButton>(true);
    ASSERT_NE(fightButton, nullptr);
    ASSERT_TRUE(fightButton->IsActive()) << "the machine gun joined the core";
    Tap(Centre(*fightButton));
    for (int frame = 0; frame < 600 && level->CurrentStage() != LevelStage::Fight; ++frame) {
        Steps(1);
    }
    ASSERT_EQ(level->CurrentStage(), LevelStage::Fight);
    EXPECT_FALSE(hud->_constructorUI->GetSceneObject().ActiveInHierarchy());
    Rampart::UI::Hud::FightUIHandler& fight = *hud->_fightUI;
    ASSERT_TRUE(fight.GetSceneObject().ActiveInHierarchy());

    // A finger on the aim point.
    auto* point = level->Tower()->ShootingPoint();
    ASSERT_NE(point, nullptr);
    const Vector3 start = camera->WorldToScreenPoint(point->Position());
    Vector2 finger{start.x, start.y};
    runtime.Input().Inject(Engine::InputEvent::PointerMoved(finger));
    runtime.Input().Inject(Engine::InputEvent::PointerPressed(0, finger));
    Steps(1);
    // The finger takes the reticle onto the first enemy in, as a player would.
    float left = 1e9f;
    for (int frame = 0; frame < 900 && left > 12.0f; ++frame) {
        if (const DamageableLight* enemy = NearestEnemy()) {
            Vector2 towards = OnScreen(InFightPlane(enemy->CenterBody().Position())) - OnScreen(point->Position());
            left = towards.Magnitude();
            if (left > 12.0f) {
                finger = finger + towards * (std::min(left, 12.0f) / left);
                runtime.Input().Inject(Engine::InputEvent::PointerMoved(finger));
            }
        }
        Steps(1);
    }
    EXPECT_LE(left, 12.0f) << "the reticle reached an enemy";
    Steps(30);

    const auto& waves = *level->FightManager()->WavesManager();
    ASSERT_GT(waves.TotalEnemies(), 0);
    EXPECT_EQ(fight._fightProgressBar->_progressText->GetText(),
              std::to_string(waves.LiveEnemies()) + "/" + std::to_string(waves.TotalEnemies()));
    Rampart::UI::Hud::CrossHairHandler& reticle = *fight._crossHairHandler;
    const Vector2 ring = Centre(reticle);
    const Vector3 aim = camera->WorldToScreenPoint(point->Position());
    EXPECT_NEAR(ring.x, aim.x, 2.0f);
    EXPECT_NEAR(ring.y, aim.y, 2.0f);
    EXPECT_TRUE(reticle._reloadGO->ActiveSelf() || reticle._shootGO->ActiveSelf()) << "the finger holds the point";
    Draw();
    Save("hud-fight.png");
    runtime.Input().Inject(Engine::InputEvent::PointerReleased(0, finger));
    Steps(1);
}

} // namespace
} // namespace RampartTests
