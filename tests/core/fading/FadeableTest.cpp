/*
 * Checks fading of scene objects through the alpha of their material, first on a single renderer
 * and then under a controller that hides what stands between camera and target distance. A
 * fadeable needs its renderer and material in place before its parts are collected, and the
 * controller in turn needs its provider to have collected the fadeables. Fades advance with the
 * frames that the fixture runs, while the hidden flag changes as soon as a fade is asked for.
 */
#include "app/cameras/CameraHolder.h"
#include "app/cameras/CameraManager.h"
#include "core/fading/FadeableController.h"
#include "core/fading/FadeableRenderer.h"
#include "engine/camera/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace RampartTests {
namespace {

using namespace Rampart::Core::Fading;

class FadeableTest : public EngineFixture {
protected:
    // Gives the object a material of its own, so fading one wall cannot change the alpha of
    // another. ResetParts comes last because it picks up the renderer that was added before it.
    // The position is set after parenting.
    FadeableRenderer& MakeFadeable(const std::string& name, Engine::Vector3 position,
                                   Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name, parent);
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<Engine::MeshRenderer>();
        renderer.SetSharedMaterial(std::make_shared<Engine::Material>());
        auto& fadeable = object.AddComponent<FadeableRenderer>();
        fadeable.ResetParts();
        return fadeable;
    }

    // Needs a fadeable whose renderer and material are set; it does not check for either.
    static float AlphaOf(FadeableRenderer& fadeable) { return fadeable._renderer->GetMaterial()->Color().a; }

    // Builds a manager with a holder below it and a camera on the holder. The manager's ResetParts
    // runs last, when the holder and its camera exist. The position goes to the holder, not to the
    // rig.
    void MakeRigCamera(Engine::Vector3 position) {
        Engine::SceneObject& rig = Engine::SceneObject::Create("Rig");
        auto& manager = rig.AddComponent<Rampart::App::Cameras::CameraManager>();
        Engine::SceneObject& holderObject = Engine::SceneObject::Create("Holder", &rig);
        auto& holder = holderObject.AddComponent<Rampart::App::Cameras::CameraHolder>();
        holderObject.GetTransform().SetPosition(position);
        holder._mainCamera = &holderObject.AddComponent<Engine::Camera>();
        manager.ResetParts();
    }
};

TEST_F(FadeableTest, FadeInDuringAFadeOutGoesBackToOpaqueFromWhereItWas) {
    FadeableRenderer& fadeable = MakeFadeable("Wall", {});
    fadeable.FadeOut();
    EXPECT_TRUE(fadeable.IsHided());
    // After 0.6 s the alpha must lie strictly between the two ends, 1 for shown and 0.2 for
    // hidden; otherwise the reversal below would not start part of the way through a fade.
    Frames(3, 0.2f);
    float halfway = AlphaOf(fadeable);
    EXPECT_LT(halfway, 1.0f);
    EXPECT_GT(halfway, 0.2f);

    fadeable.FadeIn();
    EXPECT_FALSE(fadeable.IsHided());
    Frames(1, 0.2f);
    // The fade out stopped where it was: from here on the alpha only climbs.
    EXPECT_GE(AlphaOf(fadeable), halfway);
    Frames(10, 0.2f);
    EXPECT_EQ(AlphaOf(fadeable), 1.0f);
}

TEST_F(FadeableTest, RepeatedCallsInTheSameStateStartNothing) {
    FadeableRenderer& fadeable = MakeFadeable("Wall", {});
    fadeable.FadeIn(); // shown already
    Frames(2, 0.2f);
    EXPECT_EQ(AlphaOf(fadeable), 1.0f);
    // After 0.4 s the fade is still under way. The ten frames after the repeated call add 2 s,
    // enough to reach the end value of 0.2.
    fadeable.FadeOut();
    Frames(2, 0.2f);
    float partWay = AlphaOf(fadeable);
    fadeable.FadeOut(); // would restart the tween if it were not ignored
    Frames(10, 0.2f);
    EXPECT_LT(AlphaOf(fadeable), partWay);
    EXPECT_NEAR(AlphaOf(fadeable), 0.2f, 1e-4f);
}

TEST_F(FadeableTest, WithoutARendererOrMaterialNothingHappens) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Bare");
    auto& fadeable = object.AddComponent<FadeableRenderer>();
    // There is no renderer yet, so both calls must cope with an empty reference.
    fadeable.FadeOut();
    fadeable.FadeIn();
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    fadeable.ResetParts();
    ASSERT_EQ(fadeable._renderer.Get(), &renderer);
    // The renderer is known now but was given no material, so there is nothing to fade and the
    // object must not be marked as hidden. The frames at the end would bring out a tween that had
    // been started anyway.
    fadeable.FadeOut();
    EXPECT_FALSE(fadeable.IsHided());
    Frames(2, 0.2f);
}

TEST_F(FadeableTest, ControllerHidesWhatStandsNearerThanTheTargetAndShowsTheRest) {
    MakeRigCamera({0.0f, 0.0f, 0.0f});
    Engine::SceneObject& controllerObject = Engine::SceneObject::Create("Fading");
    auto& controller = controllerObject.AddComponent<FadeableController>();
    Engine::SceneObject& providerObject = Engine::SceneObject::Create("Provider", &controllerObject);
    auto& provider = providerObject.AddComponent<LevelFadeableProvider>();
    // Distances from the camera at the origin are 4, 10 and 20, and the target is at 10. The
    // second object is straight up, so distance counts and not depth along the view.
    FadeableRenderer& nearer = MakeFadeable("Nearer", {0.0f, 0.0f, 4.0f}, &providerObject);
    FadeableRenderer& level = MakeFadeable("Level", {0.0f, 10.0f, 0.0f}, &providerObject);
    FadeableRenderer& farther = MakeFadeable("Farther", {0.0f, 0.0f, 20.0f}, &providerObject);
    // Collect must follow the creation of the fadeables, and the controller's ResetParts follows
    // Collect, so that the list is filled before the controller works with it.
    provider.Collect();
    controller.ResetParts();
    ASSERT_EQ(provider.Components().size(), 3u);

    Engine::SceneObject& target = Engine::SceneObject::Create("Target");
    target.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    controller.Enable(target.GetTransform());
    // The comparison is made during a frame, so nothing is hidden until one has run.
    Frames(1, 0.1f);
    EXPECT_TRUE(nearer.IsHided());
    EXPECT_FALSE(level.IsHided()); // exactly as far as the target: shown
    EXPECT_FALSE(farther.IsHided());

    // Disabling shows the hidden objects again within the call; no frame is run before the check.
    controller.Disable();
    EXPECT_FALSE(nearer.IsHided());
    EXPECT_FALSE(controller.HasTarget());
}

TEST_F(FadeableTest, ControllerWithoutACameraLeavesEverythingShown) {
    Engine::SceneObject& controllerObject = Engine::SceneObject::Create("Fading");
    auto& controller = controllerObject.AddComponent<FadeableController>();
    auto& provider =
        Engine::SceneObject::Create("Provider", &controllerObject).AddComponent<LevelFadeableProvider>();
    // The wall is nearer to the origin than the target, 1 against 10, so a camera position that
    // silently fell back to zero would hide it.
    FadeableRenderer& wall = MakeFadeable("Wall", {0.0f, 0.0f, 1.0f}, &provider.GetSceneObject());
    provider.Collect();
    controller.ResetParts();
    Engine::SceneObject& target = Engine::SceneObject::Create("Target");
    target.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    controller.Enable(target.GetTransform());
    Frames(2, 0.1f);
    EXPECT_FALSE(wall.IsHided());
}

} // namespace
} // namespace RampartTests
