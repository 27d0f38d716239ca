/*
 * Overwrites the height in the camera state once the Body stage has run, leaving x, z and the
 * results of other stages alone.
 */
#include "app/camerarig/LockCameraY.h"

namespace Rampart::App::CameraRig {

void LockCameraY::PostPipelineStageCallback(Engine::VirtualCamera& camera, Engine::RigStage stage,
                                            Engine::RigCameraState& state, float deltaTime) {
    (void)camera;
    (void)deltaTime;
    if (stage == Engine::RigStage::Body) {
        state.RawPosition.y = YPosition;
    }
}

} // namespace Rampart::App::CameraRig
