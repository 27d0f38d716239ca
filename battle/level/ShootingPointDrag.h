#pragma once
// `ShootingPointDrag`: the player's aim point. A finger on the screen drags it across
// a plane that faces the camera, by the finger's movement rather than to the finger,
// so the point never jumps under the finger at a press. Holding the finger down
// readies the tower (`ReloadProgress` rises by `BattleFieldConfig::ReloadSpeed` per
// second): the point is in Reload until it is ready, then in Shoot; lifting the finger
// puts it in None at once while the readiness drains at the same rate, so a quick
// second press shoots sooner.
//
// The plane faces the camera when the camera is taken, which suits a camera that looks
// across the fight. A level whose fight camera looks down the field instead sets the
// fight's own plane (`_planeNormal`): the tower and the enemies stand in it, so what the
// crosshair covers on the screen is where the guns' shots go.
//
// The point stays within what the camera sees (x and y between the points where the
// screen's corners meet the plane, in whichever order the camera's turn gives them)
// and within ±`_moveRange.z` in depth.
//
// The input handler (`InputHandler::Instance`) is followed from the point's start
// until it is destroyed. The camera and the plane are taken at the first `Init` (the
// tower starting its attack), when the main camera stands where the fight is seen: at
// the level's start the rig may not have moved it there yet. The borders are taken
// again at every `Init`. Nothing here allocates per frame. Main thread only.

#include "battle/level/ShootingPointBase.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Camera;
}
namespace Rampart::App::Input {
class InputHandler;
}
namespace Rampart::Battle::Tower {
class BattleFieldConfig;
}

namespace Corvane::Rampart::Core::Fighting::ShootingTarget {

class ShootingPointDrag final : public ShootingPointBase {
public:
    // Set in the editor: where the point starts (before the level's camera offset), and
    // how far from 0 it may go in depth (only z is read).
    Engine::Vector3 _startingPosition;
    Engine::Vector3 _moveRange;
    // Set in the editor: the normal of the plane through the world origin that the point
    // is dragged on. Zero: the camera's forward direction when the point is first
    // readied, a plane facing the view. A view that looks along the fight (not across it)
    // needs the fight's own plane here, or the point's depth is tied to its height and
    // the guns cannot reach the enemies.
    Engine::Vector3 _planeNormal;

    // The borders and the plane (the first time), None, active, then the pointer's
    // present state as at a pointer change.
    void Init() override;
    // Keeps the offset and puts the point at `_startingPosition` + offset.
    void SetStartingOffset(Engine::Vector3 offset);

    // Takes the input handler and the battle configuration.
    void Start() override;
    // While active: moving and readying under a held finger, draining without one.
    void Update() override;
    void OnDestroy() override;

    // The points where the screen's lower left and upper right corners meet the plane,
    // as the last Init found them.
    Engine::Vector3 MinBorder() const { return _minBorder; }
    Engine::Vector3 MaxBorder() const { return _maxBorder; }
    Engine::Vector3 StartingOffset() const { return _startingOffset; }

    std::string TypeName() const override { return "ShootingPointDrag"; }

private:
    void FollowInput();
    void TakeCamera();
    void ComputeBorders();
    void OnPointerStateChanged();
    // Reload or Shoot under a finger by the readiness; None without one, and the next
    // move only remembers where the finger meets the plane.
    void ApplyStateRule();
    void Move(const ::Rampart::App::Input::InputHandler& input);
    // `position` held within the borders and the depth range.
    Engine::Vector3 Clamped(Engine::Vector3 position) const;
    float ReloadSpeed() const;

    Engine::Ref<::Rampart::App::Input::InputHandler> _inputHandler;
    int _pointerSubscription = 0;
    Engine::Ref<Engine::Camera> _camera;
    bool _hasPlane = false;
    Engine::Plane _plane;
    // Read once; configuration assets live for the run.
    const ::Rampart::Battle::Tower::BattleFieldConfig* _battleFieldConfig = nullptr;
    Engine::Vector3 _startingOffset;
    Engine::Vector3 _minBorder;
    Engine::Vector3 _maxBorder;
    Engine::Vector3 _lastHit;
    Engine::Vector3 _lastMovement;
    bool _isFirstUpdate = true;
};

} // namespace Corvane::Rampart::Core::Fighting::ShootingTarget
