// The first main level's fight played in the real window through the pointer, as a
// fresh player meets it after the opening cut scene: the shipped level the completed
// count picks, the core alone on the grid. The player drags the free machine gun out of
// the shop strip onto the tile above the core, taps the start-fight button, and once the
// view has moved to the fight holds a finger on the picture and drags: the crosshair
// moves with the finger. Then the finger keeps the crosshair on the enemy nearest the
// tower until none is left; the fight is won and the win popup shows over the level. A
// picture of the fight in progress (enemies coming, shots in flight, the red crosshair)
// is written to fight.png in the build tree (the README's docs/fight.png).

#include "battle/level/Level.h"
#include "battle/level/LevelStage.h"
#include "battle/level/ShootingPointDrag.h"
#include "battle/level/ShootingPointMarker.h"
#include "battle/tower/BlockType.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "combat/ammo/AmmoHandler.h"
#include "combat/damage/DamageableLight.h"
#include "combat/damage/Team.h"
#include "core/events/EventManager.h"
#include "core/events/MainEnumEvent.h"
#include "engine/gl/Screenshot.h"
#include "engine/services/ScriptedPublisher.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "meta/currency/CompositeCurrencyData.h"
#include "tests/display/support/LevelScreenFixture.h"
#include "ui/constructor/StartFightButton.h"
#include "ui/popups/GameScreen.h"
#include "ui/results/RewardClaimSummary.h"
#include "ui/results/RuntimeWinPopup.h"
#include "ui/widgets/WidgetLooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Fighting::ShootingTarget::ShootingPointDrag;
using Corvane::Rampart::Core::Fighting::ShootingTarget::ShootingPointMarker;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CompositeCurrencyData;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using Rampart::Battle::Tower::BlockType;
using Rampart::Combat::Damage::DamageableLight;
using Tq::EventManager::EventManager;

// The longest the first fight may take a player who keeps on the enemies, in frames.
constexpr int FightFrames = 60 * 240;
// How far the finger moves in a frame at most while it follows an enemy, in pixels.
constexpr float FingerStep = 18.0f;

class FirstFightPlayTest : public LevelScreenFixture {
protected:
    void SetUp() override {
        LevelScreenFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        OpenShippedLevelScreen(1);
        if (HasFatalFailure()) {
            return;
        }
        fightButton = SceneObject::FindFirstObjectByType<Rampart::UI::Constructor::StartFightButton>(true);
        ASSERT_NE(fightButton, nullptr);
        point = dynamic_cast<ShootingPointDrag*>(level->Tower()->ShootingPoint());
        ASSERT_NE(point, nullptr);
        marker = point->GetSceneObject().GetComponentInChildren<ShootingPointMarker>(true);
        ASSERT_NE(marker, nullptr);
        EventManager::Add<CompositeCurrencyData>(MainEnumEvent::Win, [this](const CompositeCurrencyData&) {
            ++wins;
        }).AddTo(disposal);
    }

    void TearDown() override {
        disposal.Dispose();
        LevelScreenFixture::TearDown();
    }

    void Press(Vector2 at) {
        finger = at;
        runtime.Input().Inject(Engine::InputEvent::PointerMoved(at));
        runtime.Input().Inject(Engine::InputEvent::PointerPressed(0, at));
        Steps(1);
    }

    void MoveFinger(Vector2 to) {
        finger = to;
        runtime.Input().Inject(Engine::InputEvent::PointerMoved(to));
    }

    static bool OnPicture(Vector2 at) {
        return at.x >= 0.0f && at.x < 540.0f && at.y >= 0.0f && at.y < 960.0f;
    }

    int ShotsInFlight() const {
        std::vector<SceneObject*> roots;
        scene->GetRootObjects(roots);
        std::vector<Rampart::Combat::Ammo::AmmoHandler*> shots;
        for (const SceneObject* root : roots) {
            root->GetComponentsInChildren(shots);
        }
        return static_cast<int>(shots.size());
    }

    bool CrosshairShows() const {
        return marker->_reloadLook->ActiveInHierarchy() || marker->_shootLook->ActiveInHierarchy();
    }

    Engine::Services::ScriptedPublisher publisher;
    Engine::Services::ScopedService<Engine::Services::IPublisher> publisherScope{publisher};
    Tq::EventManager::EventDisposal disposal;
    Rampart::UI::Constructor::StartFightButton* fightButton = nullptr;
    ShootingPointDrag* point = nullptr;
    ShootingPointMarker* marker = nullptr;
    Vector2 finger;
    int wins = 0;
};

TEST_F(FirstFightPlayTest, AFreshPlayersFirstFightIsStartedAimedAndWonThroughTheWindow) {
    ASSERT_EQ(levelName, "Level_01") << "the first main level";
    ASSERT_EQ(level->CurrentStage(), LevelStage::Constructor);
    ASSERT_FALSE(fightButton->IsActive()) << "the core alone cannot fight";

    DragPointer(Centre(ButtonOf(BlockType::Gun)), TileOnScreen(3, 1), 30);
    ASSERT_EQ(level->Tower()->TowerPartsCount(), 2) << "the free machine gun joined the core";
    ASSERT_TRUE(fightButton->IsActive());
    Tap(Centre(*fightButton));
    EXPECT_EQ(level->CurrentStage(), LevelStage::Transition) << "the button started the fight";
    for (int frame = 0; frame < 600 && level->CurrentStage() != LevelStage::Fight; ++frame) {
        Steps(1);
    }
    ASSERT_EQ(level->CurrentStage(), LevelStage::Fight) << "the view arrived and the fight began";
    EXPECT_FALSE(fightButton->GetSceneObject().ActiveInHierarchy()) << "the build controls went";

    // A finger where the crosshair stands, dragged up and to the left: the crosshair moves
    // with it.
    const Vector2 start = OnScreen(point->Position());
    Press(start);
    EXPECT_TRUE(CrosshairShows()) << "the crosshair shows under the finger";
    const Vector2 drag{-40.0f, 120.0f};
    for (int i = 1; i <= 20; ++i) {
        MoveFinger(start + drag * (static_cast<float>(i) / 20.0f));
        Steps(1);
    }
    const Vector2 moved = OnScreen(point->Position()) - start;
    EXPECT_NEAR(moved.x, drag.x, 4.0f);
    EXPECT_NEAR(moved.y, drag.y, 4.0f);

    // The finger keeps the crosshair on the enemy nearest the tower until none is left.
    bool pictured = false;
    for (int frame = 0; frame < FightFrames && wins == 0; ++frame) {
        if (DamageableLight* enemy = NearestEnemy()) {
            Vector2 towards =
                OnScreen(InFightPlane(enemy->CenterBody().Position())) - OnScreen(point->Position());
            const float length = towards.Magnitude();
            if (length > FingerStep) {
                towards = towards * (FingerStep / length);
            }
            MoveFinger(finger + towards);
            if (!pictured && point->CurrentMode() == ShootingPointDrag::Mode::Shoot && length < 30.0f &&
                ShotsInFlight() >= 3 && DistanceToCore(*enemy) < 25.0f) {
                pictured = true;
                Draw();
                std::string error;
                const std::string shot = std::string(RAMPART_TEST_BINARY_DIR) + "/fight.png";
                EXPECT_TRUE(Engine::Screenshot::TrySave(shot, window->Picture(), error)) << error;
            }
        }
        Steps(1);
        // A finger that ran off the picture (the crosshair held at its border) lifts and
        // takes the crosshair again where it stands.
        if (!OnPicture(finger)) {
            runtime.Input().Inject(Engine::InputEvent::PointerReleased(0, finger));
            Steps(1);
            Press(OnScreen(point->Position()));
        }
    }
    runtime.Input().Inject(Engine::InputEvent::PointerReleased(0, finger));
    ASSERT_EQ(wins, 1) << "every enemy of the two waves fell within " << FightFrames / 60 << " seconds";
    EXPECT_TRUE(pictured) << "the fight was pictured while the guns fired at an enemy";
    EXPECT_EQ(level->CurrentStage(), LevelStage::AfterFight);

    // The win popup comes after the game's pause and shows over the level.
    auto* screen = Rampart::UI::Popups::GameScreen::Instance();
    ASSERT_NE(screen, nullptr);
    Rampart::UI::Results::RuntimeWinPopup* popup = nullptr;
    for (int frame = 0; frame < 600 && popup == nullptr; ++frame) {
        Steps(1);
        popup = dynamic_cast<Rampart::UI::Results::RuntimeWinPopup*>(screen->TopPopup());
    }
    ASSERT_NE(popup, nullptr) << "the win opened the catalogue's \"RuntimeWinPopup\"";
    Steps(30);
    ASSERT_NE(popup->_root, nullptr);
    EXPECT_TRUE(popup->_root->Root()->ActiveInHierarchy()) << "the popup shows itself";
    Draw();
    const Engine::Button& free = *popup->_rewardClaimSummary->_claimFreeButton.Get();
    ASSERT_TRUE(free.GetSceneObject().ActiveInHierarchy()) << "the first levels' layout claims at once";
    Vector3 corners[4];
    Corners(free.GetSceneObject(), corners);
    const Pixel plate = PixelAt({corners[0].x + 12.0f, (corners[0].y + corners[2].y) * 0.5f});
    EXPECT_TRUE(Near(plate, Rampart::UI::Widgets::WidgetPalette::Accept)) << Describe(plate);
}

} // namespace
} // namespace RampartTests
