#pragma once
// Cameras: the template camera rig. One `CameraManager` object whose children carry
// the camera holder (the main camera), a state switcher that blends between framing
// assets and lets the current one drive the rig, a mover, a rotator and an animator
// that plays scripted camera moves. `FollowTarget` is a simpler follower along chosen
// axes, `OverlayCamera` joins the main camera's overlay stack, and
// `CameraManagerDebug` steps through the framings from the keyboard.
//
// The rig stands still while the template game loop is paused and is stepped after
// each frame's updates (Transform mode) or in each physics step (Rigidbody mode).
// It uses the engine's objects, camera, physics bodies, tweens, animator and input,
// and reads the template loop's game-state handler. Main thread only.

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace Engine {
class Rigidbody;
class Transform;
} // namespace Engine

namespace Rampart::App::Cameras {

class CameraAnimator;
class CameraHolder;
class CameraMover;
class CameraRotator;
class CameraStateSwitcher;

class CameraManager : public Engine::Behaviour {
public:
    enum class CameraMode { Transform = 0, Rigidbody = 1 };

    // Set in the editor (the scene builder); `ResetParts()` fills the empty ones with
    // the first such component among the children.
    Engine::Ref<CameraHolder> _holder;
    Engine::Ref<CameraStateSwitcher> _stateSwitcher;
    Engine::Ref<CameraMover> _mover;
    Engine::Ref<CameraRotator> _rotator;
    Engine::Ref<CameraAnimator> _animator;
    CameraMode _mode = CameraMode::Transform;

    // The manager created last while it lives; null otherwise.
    static CameraManager* Instance();

    // Null while that part is missing (or gone).
    CameraHolder* Holder() const;
    CameraStateSwitcher* States() const;
    CameraMover* Mover() const;
    CameraRotator* Rotator() const;
    CameraAnimator* Animator() const;

    // What the editor's reset does: each empty part becomes the first such component
    // among this object's children (inactive ones included).
    void ResetParts();

    // In Rigidbody mode a target that carries a body is followed through its body;
    // otherwise through its transform. The other target is cleared.
    void SetTarget(Engine::Transform& target);
    // In Transform mode the body's transform is followed instead.
    void SetTarget(Engine::Rigidbody& target);
    void SetTargetRigidbody(Engine::Rigidbody* target);
    void SetTargetTransform(Engine::Transform* target);

    // The transform target's position, else the body's, else the origin.
    Engine::Vector3 GetTargetPosition() const;

    Engine::Transform* TargetTransform() const;
    Engine::Rigidbody* TargetRigidbody() const;

    void Awake() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    std::string TypeName() const override { return "CameraManager"; }

private:
    static Engine::Ref<CameraManager> _instance;

    // Whether the template loop (when one exists) holds the game paused.
    static bool IsGamePaused();

    Engine::Ref<Engine::Transform> _targetTransform;
    Engine::Ref<Engine::Rigidbody> _targetRigidbody;
};

} // namespace Rampart::App::Cameras
