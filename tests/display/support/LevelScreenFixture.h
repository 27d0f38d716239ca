#pragma once
// A level with the interface scene over it, on the real window, played through the
// pointer as a player plays it: the pictures hold the screen canvases too, and taps and
// drags go in through the same input path as the mouse's, onto the shop strip's buttons
// and the grid's tiles as the player sees them. Derived fixtures call
// OpenLevelScreen from their SetUp, after whatever must stand before the scenes are
// built (saved records, currency counts, the clock), and return when it failed.

#include "battle/level/Level.h"
#include "battle/level/ShootingPointDrag.h"
#include "battle/tower/BlockConfig.h"
#include "battle/tower/BlockType.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "combat/damage/DamageableLight.h"
#include "combat/damage/Team.h"
#include "engine/gl/GlFrameReader.h"
#include "engine/gl/GlUiRenderer.h"
#include "engine/input/InputState.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/CodeAssets.h"
#include "tests/display/support/FirstLevelSceneFixture.h"
#include "ui/constructor/ConstructorShopPanel.h"
#include "ui/constructor/ShopModuleButton.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace RampartTests {

class LevelScreenFixture : public FirstLevelSceneFixture {
protected:
    void TearDown() override {
        ui.reset();
        FirstLevelSceneFixture::TearDown();
    }

    // The interface scene, then the level's scenes; a fresh player's tower.
    void OpenLevelScreen(int completedLevels = 1, LevelFight fight = LevelFight::WithoutWaves) {
        OpenScenes({.WithInterface = true, .CompletedLevels = completedLevels, .Fight = fight});
        if (HasFatalFailure()) {
            return;
        }
        panel =
            Engine::SceneObject::FindFirstObjectByType<Rampart::UI::Constructor::ConstructorShopPanel>(true);
        ASSERT_NE(panel, nullptr);
        ui = std::make_unique<Engine::GlUiRenderer>();
        ASSERT_TRUE(ui->IsValid());
    }

    // A shipped level with its fight, the enemies, their weapons and bodies, the crates
    // and the popups registered as the game registers them before it boots.
    void OpenShippedLevelScreen(int completedLevels) {
        Rampart::Game::RegisterCodeAssets();
        OpenLevelScreen(completedLevels, LevelFight::Shipped);
    }

    Engine::Vector2 OnScreen(Engine::Vector3 world) const {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    // Where the crosshair covers a body: its place in the plane the tower's dragged aim
    // point moves in, which the guns stand in too.
    Engine::Vector3 InFightPlane(Engine::Vector3 world) const {
        const auto* point = dynamic_cast<const Corvane::Rampart::Core::Fighting::ShootingTarget::ShootingPointDrag*>(
            level->Tower()->ShootingPoint());
        if (point == nullptr) {
            ADD_FAILURE() << "the tower's aim point is not the dragged one";
            return world;
        }
        const Engine::Vector3 normal = point->_planeNormal;
        return world - normal * Engine::Vector3::Dot(world, normal);
    }

    float DistanceToCore(const Rampart::Combat::Damage::DamageableLight& body) const {
        return (body.CenterBody().Position() - level->Tower()->MainBlock()->GetTransform().Position()).Magnitude();
    }

    // The living enemy nearest the tower's core; null when none is on the field.
    Rampart::Combat::Damage::DamageableLight* NearestEnemy() const {
        Rampart::Combat::Damage::DamageableLight* nearest = nullptr;
        float best = 0.0f;
        for (Rampart::Combat::Damage::DamageableLight& body : Rampart::Combat::Damage::DamageableLight::Active()) {
            if (body.Team() != Rampart::Combat::Damage::Team::Enemy || !body.IsAlive()) {
                continue;
            }
            const float distance = DistanceToCore(body);
            if (nearest == nullptr || distance < best) {
                nearest = &body;
                best = distance;
            }
        }
        return nearest;
    }

    // The scene, then the screen canvases over it.
    void Draw() override {
        renderer->Render(window->Picture(), [](const Engine::Camera&, const Engine::Matrix4x4&) {});
        if (ui) {
            ui->RenderScreenCanvases(window->Picture());
        }
        image = Engine::ReadFramebuffer(window->Picture());
    }

    // An element's rect on the screen, in picture pixels from the lower left.
    static void Corners(const Engine::SceneObject& element, Engine::Vector3 (&corners)[4]) {
        element.GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
    }
    // The point at the fractions (x, y) of an element's rect on the screen.
    static Engine::Vector2 Within(const Engine::SceneObject& element, Engine::Vector2 at) {
        Engine::Vector3 corners[4];
        Corners(element, corners);
        return {corners[0].x + (corners[2].x - corners[0].x) * at.x,
                corners[0].y + (corners[2].y - corners[0].y) * at.y};
    }
    static Engine::Vector2 Centre(const Engine::Component& element) {
        return Within(element.GetSceneObject(), {0.5f, 0.5f});
    }

    // Whether a pixel shows an interface colour, within `tolerance` per channel.
    static bool Near(Pixel p, Engine::Color c, int tolerance = 30) {
        return std::abs(p.R - static_cast<int>(c.r * 255)) < tolerance &&
               std::abs(p.G - static_cast<int>(c.g * 255)) < tolerance &&
               std::abs(p.B - static_cast<int>(c.b * 255)) < tolerance;
    }

    // The centre of a tile of the build grid on the screen.
    Engine::Vector2 TileOnScreen(int x, int y) const {
        const Engine::Vector3 world = Grid().GetTransform().TransformPoint(Grid().GetTileLocalPosition(x, y));
        const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    // The shop strip's button of a kind of module.
    Rampart::UI::Constructor::ShopModuleButton& ButtonOf(Rampart::Battle::Tower::BlockType type) const {
        for (const auto& ref : panel->BlockModules()) {
            if (Rampart::UI::Constructor::ShopModuleButton* button = ref.Get();
                button != nullptr && button->BlockConfig()->ConstructorSettings.Type == type) {
                return *button;
            }
        }
        ADD_FAILURE() << "no button of kind " << static_cast<int>(type);
        return *panel->BlockModules().front().Get();
    }

    void Tap(Engine::Vector2 at) {
        runtime.Input().Inject(Engine::InputEvent::PointerMoved(at));
        runtime.Input().Inject(Engine::InputEvent::PointerPressed(0, at));
        Steps(1);
        runtime.Input().Inject(Engine::InputEvent::PointerReleased(0, at));
        Steps(2);
    }

    // Presses at `from`, moves to `to` over `frames` frames and lets go there.
    void DragPointer(Engine::Vector2 from, Engine::Vector2 to, int frames) {
        runtime.Input().Inject(Engine::InputEvent::PointerMoved(from));
        runtime.Input().Inject(Engine::InputEvent::PointerPressed(0, from));
        Steps(1);
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            runtime.Input().Inject(Engine::InputEvent::PointerMoved(from + (to - from) * t));
            Steps(1);
        }
        Steps(10);
        runtime.Input().Inject(Engine::InputEvent::PointerReleased(0, to));
        Steps(3);
    }

    std::unique_ptr<Engine::GlUiRenderer> ui;
    Rampart::UI::Constructor::ConstructorShopPanel* panel = nullptr;
};

} // namespace RampartTests
