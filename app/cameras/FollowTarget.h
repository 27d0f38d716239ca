#pragma once
// `FollowTarget`: a simple follow camera. While the template game runs it moves after a
// target along the axes its move type names, keeping set offsets, and can turn its first
// child to face a look target. It remembers the camera's field of view and the poses of
// itself, its first child and that child's first child when created, and puts them all
// back on `ClearParameters`.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/tweens/Tween.h"

#include <string>

namespace Engine {
class Animator;
class Camera;
class Transform;
} // namespace Engine

namespace Rampart::App::Cameras {

// Which world axes follow the target. Values as the editor data stores them.
enum class MoveType { OnlyZ = 0, ZX = 1, ZY = 2, ZXY = 3, XY = 4, OnlyX = 5, OnlyY = 6 };

class FollowTarget : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::Transform> target;
    Cameras::MoveType MoveType = Cameras::MoveType::OnlyZ;
    // The follower stands at target − offset on each followed axis.
    float XOffset = -1.0f;
    float YOffset = -1.0f;
    float ZOffset = 0.0f;
    // A step's tween lasts the frame's delta time times this, in seconds.
    float cameraSpeed = 0.2f;
    bool lookAt = false;
    Engine::Ref<Engine::Transform> LookAtTarget;
    Engine::Ref<Engine::Camera> inCamera;
    Engine::Ref<Engine::Animator> endAnimation;

    void Awake() override { SetParametersATStart(); }
    void Update() override;

    // Remembers the field of view and the three poses (see above).
    void SetParametersATStart();
    // Puts back everything SetParametersATStart remembered.
    void ClearParameters();
    // Switches the end animation off.
    void AAAAASTOP();

    // Where a follower at `current` goes for a target at `targetPosition`. Throws
    // Rampart::Core::Extensions::ArgumentOutOfRangeError for a move type outside the list.
    Engine::Vector3 Destination(Engine::Vector3 current, Engine::Vector3 targetPosition) const;

    std::string TypeName() const override { return "FollowTarget"; }

private:
    // Whether the template game has started (false without a template game loop).
    static bool IsGameStarted();

    // The last step's tweens and their ends. A tween started in a frame first steps in
    // the next one, after that frame's updates, so the step a tween replaced before it
    // moved would have taken is taken by hand (see Update).
    Engine::Tween _move;
    Engine::Vector3 _moveTo;
    Engine::Tween _turn;
    Engine::Vector3 _turnTo;

    float startFoV = 0.0f;
    Engine::Vector3 startPosition1;
    Engine::Quaternion startRotation1;
    Engine::Vector3 startPosition2;
    Engine::Quaternion startRotation2;
    Engine::Vector3 startPosition3;
    Engine::Quaternion startRotation3;
};

} // namespace Rampart::App::Cameras
