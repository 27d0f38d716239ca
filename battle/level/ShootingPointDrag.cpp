/*
 * Turns the pointer's movement into movement of an aim point on a plane, and the time the pointer
 * is held into a readiness from 0 to 1. The mode follows one rule, ApplyStateRule, reached from
 * two sides: the pointer subscription, for presses and lifts, and Update, while the readiness
 * climbs. Init has to run before dragging works, since it takes the camera and plane that Move
 * casts against, the borders that limit the result and the active flag that Update checks.
 */
#include "battle/level/ShootingPointDrag.h"

#include "app/input/InputHandler.h"
#include "battle/tower/BattleFieldConfig.h"
#include "engine/camera/Camera.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Ray.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Corvane::Rampart::Core::Fighting::ShootingTarget {

namespace {

// `value` between `a` and `b`, whichever is the smaller: a camera turned about its view
// axis, or looking back along the fight, gives its lower left corner's border the
// larger coordinate.
float ClampBetween(float value, float a, float b) {
    // std::clamp is undefined when its low bound exceeds its high one, so the two are ordered
    // first: 5 with borders 3 and -3 gives 3.
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

} // namespace

void ShootingPointDrag::Start() {
    _battleFieldConfig = &::Rampart::Battle::Tower::BattleFieldConfig::Instance();
    FollowInput();
}

void ShootingPointDrag::FollowInput() {
    // Start and Init both come here. The guard keeps the second call from subscribing again and
    // overwriting the number OnDestroy needs; if no handler was found, the next call tries again.
    if (_inputHandler) {
        return;
    }
    _inputHandler = ::Rampart::App::Input::InputHandler::Instance();
    if (::Rampart::App::Input::InputHandler* input = _inputHandler.Get()) {
        _pointerSubscription = input->OnPointerStateChanged.Subscribe([this] { OnPointerStateChanged(); });
    }
}

void ShootingPointDrag::OnDestroy() {
    if (::Rampart::App::Input::InputHandler* input = _inputHandler.Get()) {
        input->OnPointerStateChanged.Unsubscribe(_pointerSubscription);
    }
    _inputHandler.Reset();
    _pointerSubscription = 0;
}

void ShootingPointDrag::Init() {
    // The tower may start attacking before this point's first frame.
    FollowInput();
    TakeCamera();
    ComputeBorders();
    SetMode(Mode::None);
    // Must precede the pointer check: ApplyStateRule returns at once for an inactive point, so in
    // the other order a finger already held would not set the mode here.
    SetIsActive(true);
    OnPointerStateChanged();
}

void ShootingPointDrag::TakeCamera() {
    if (!_camera) {
        _camera = Engine::Camera::Main();
    }
    const Engine::Camera* camera = _camera.Get();
    if (_hasPlane || camera == nullptr) {
        return;
    }
    const bool facesTheView = _planeNormal == Engine::Vector3::Zero();
    _plane = Engine::Plane(facesTheView ? camera->GetTransform().Forward() : _planeNormal,
                           Engine::Vector3::Zero());
    _hasPlane = true;
}

void ShootingPointDrag::ComputeBorders() {
    const Engine::Camera* camera = _camera.Get();
    if (camera == nullptr) {
        return;
    }
    // A corner whose ray misses the plane keeps its last border.
    float enter = 0.0f;
    const Engine::Ray top = camera->ScreenPointToRay({camera->PixelWidth(), camera->PixelHeight(), 0.0f});
    if (_plane.Raycast(top, enter)) {
        _maxBorder = top.GetPoint(enter);
    }
    const Engine::Ray bottom = camera->ScreenPointToRay(Engine::Vector3::Zero());
    if (_plane.Raycast(bottom, enter)) {
        _minBorder = bottom.GetPoint(enter);
    }
}

void ShootingPointDrag::SetStartingOffset(Engine::Vector3 offset) {
    _startingOffset = offset;
    GetTransform().SetPosition(_startingPosition + offset);
}

void ShootingPointDrag::OnPointerStateChanged() {
    const ::Rampart::App::Input::InputHandler* input = _inputHandler.Get();
    SetIsShow(input != nullptr && input->IsPointerDown());
    _lastMovement = Engine::Vector3::Zero();
    ApplyStateRule();
}

void ShootingPointDrag::ApplyStateRule() {
    if (!IsActive()) {
        return;
    }
    const ::Rampart::App::Input::InputHandler* input = _inputHandler.Get();
    if (input != nullptr && input->IsPointerDown()) {
        SetMode(ReloadProgress() < 1.0f ? Mode::Reload : Mode::Shoot);
        return;
    }
    // Makes the next press start from its own hit, so the distance between the old and the new
    // finger place is not taken for movement.
    _isFirstUpdate = true;
    SetMode(Mode::None);
}

void ShootingPointDrag::Update() {
    const ::Rampart::App::Input::InputHandler* input = _inputHandler.Get();
    if (!IsActive() || input == nullptr) {
        return;
    }
    // With a ReloadSpeed of 0.5 and a frame of 0.02 seconds the step is 0.01, so readying from 0
    // takes 2 seconds.
    const float step = Engine::Time::DeltaTime() * ReloadSpeed();
    if (!input->IsPointerDown()) {
        SetReloadProgress(std::max(0.0f, ReloadProgress() - step));
        return;
    }
    Move(*input);
    if (ReloadProgress() < 1.0f) {
        // Held at 1: the crosshair's fill shows the readiness, and full is ready.
        SetReloadProgress(std::min(1.0f, ReloadProgress() + step));
        // The step that reaches 1 turns Reload into Shoot here; no pointer change happens at that
        // moment to do it.
        ApplyStateRule();
    }
}

void ShootingPointDrag::Move(const ::Rampart::App::Input::InputHandler& input) {
    const Engine::Camera* camera = _camera.Get();
    if (camera == nullptr) {
        return;
    }
    const Engine::Ray ray = camera->ScreenPointToRay(input.PointerPos());
    float enter = 0.0f;
    // A miss leaves both the point and the last hit alone, so the next ray that meets the plane
    // moves the point by the whole gap.
    if (!_plane.Raycast(ray, enter)) {
        return;
    }
    const Engine::Vector3 hit = ray.GetPoint(enter);
    if (_isFirstUpdate) {
        _isFirstUpdate = false;
        _lastHit = hit;
        return;
    }
    _lastMovement = hit - _lastHit;
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(Clamped(transform.Position() + _lastMovement));
    // The hit is kept unclamped, so the point leaves a border as soon as the finger turns back.
    // With a border at x = 5 and the point at 4, a movement of +3 stops at 5, and a following -1
    // gives 4.
    _lastHit = hit;
}

Engine::Vector3 ShootingPointDrag::Clamped(Engine::Vector3 position) const {
    return {ClampBetween(position.x, _minBorder.x, _maxBorder.x),
            ClampBetween(position.y, _minBorder.y, _maxBorder.y),
            ClampBetween(position.z, -_moveRange.z, _moveRange.z)};
}

float ShootingPointDrag::ReloadSpeed() const {
    // Until Start has taken the configuration the speed is 0, which leaves the readiness where it
    // is.
    return _battleFieldConfig != nullptr ? _battleFieldConfig->ReloadSpeed : 0.0f;
}

} // namespace Corvane::Rampart::Core::Fighting::ShootingTarget
