#pragma once
// `CrossHairHandler`: the fight's reticle on the interface, a ring that stands where the
// tower's aim point is on screen and around the crosshair the level draws in the world
// (battle/level/ShootingPointMarker.h): the world cross marks the point in the depth of
// the field while a finger drags it; the ring, drawn flat over everything, tells how
// ready the manual guns are. Its reload look fills with the point's readiness, its
// shooting look shows while they fire; at rest (mode None) the reload look stays on
// for a dragged point, so the player sees where to put a finger.
//
// It follows the point it was started with, late in each frame, until the point is
// gone; it hears the point's mode changes until either is destroyed. Nothing here
// allocates per frame.

#include "battle/level/ShootingPointBase.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Camera;
class Canvas;
class Image;
class RectTransform;
class SceneObject;
} // namespace Engine
namespace Rampart::Battle::Tower {
class BattleFieldConfig;
}

namespace Rampart::UI::Hud {

class CrossHairHandler final : public Engine::Behaviour {
public:
    using Mode = Corvane::Rampart::Core::Fighting::ShootingTarget::ShootingPointBase::Mode;

    // Set in the editor. The follower is anchored at the canvas's lower left corner;
    // `_canvas` converts screen points into its units.
    Engine::Ref<Engine::RectTransform> _followerTr;
    Engine::Ref<Engine::Image> _reloadFillImage;
    Engine::Ref<Engine::SceneObject> _reloadGO;
    Engine::Ref<Engine::SceneObject> _shootGO;
    Engine::Ref<Engine::Canvas> _canvas;

    // Follows `shootingPoint` (instead of any earlier one) with the battle-field
    // configuration and the main camera, and shows its current mode.
    void Init(Corvane::Rampart::Core::Fighting::ShootingTarget::ShootingPointBase& shootingPoint);
    // The looks of `mode`.
    void UpdateVisual(Mode mode);

    void LateUpdate() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "CrossHairHandler"; }

private:
    void Unsubscribe();

    Engine::Ref<Corvane::Rampart::Core::Fighting::ShootingTarget::ShootingPointBase> _shootingPoint;
    const Battle::Tower::BattleFieldConfig* _battleFieldConfig = nullptr;
    Engine::Ref<Engine::Camera> _camera;
    int _modeSubscription = 0;
};

} // namespace Rampart::UI::Hud
