#pragma once
// `FollowCameraState`: the framing that moves the rig toward the manager's target plus
// the blended offset each step and, when asked, turns it toward a look target.

#include "app/cameras/CameraState.h"
#include "engine/objects/Ref.h"

namespace Engine {
class Transform;
}

namespace Rampart::App::Cameras {

class FollowCameraState : public CameraState {
public:
    bool lookAt = false;
    // Not stored in the asset: set at run time through SetLookTarget.
    Engine::Ref<Engine::Transform> lookAtTarget;

    void OnUpdate(float delta) override;

    void SetLookTarget(Engine::Transform& target);
    void RemoveLookTarget();

    static constexpr auto Fields() {
        return std::tuple_cat(CameraState::Fields(),
                              std::make_tuple(Engine::Field("lookAt", &FollowCameraState::lookAt)));
    }

private:
    void Follow(float delta);
    void TryLookAt();
};

} // namespace Rampart::App::Cameras
