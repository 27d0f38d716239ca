#pragma once
// `CameraCullingLayerHandler`: switches layers of a camera's culling mask against the
// mask it had when the component was created (`OffRender` flips the given layers,
// `Reset` restores it).

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <cstdint>
#include <string>

namespace Engine {
class Camera;
}

namespace Rampart::App::CameraRig {

class CameraCullingLayerHandler : public Engine::Behaviour {
public:
    // Set in the builder: the layers the context-menu command flips.
    uint32_t _maskToDisable = 0;

    void Awake() override;

    // Culling mask = starting mask XOR `disableLayers`: layers drawn at creation stop
    // being drawn, layers not drawn then start being drawn.
    void OffRender(uint32_t disableLayers);
    void Reset();
    void OffRenderForContextMenu() { OffRender(_maskToDisable); }

    uint32_t StartingMask() const { return _startingMask; }

    std::string TypeName() const override { return "CameraCullingLayerHandler"; }

private:
    Engine::Ref<Engine::Camera> _camera;
    uint32_t _startingMask = 0xFFFFFFFFu;
};

} // namespace Rampart::App::CameraRig
