#pragma once
// `LensrigPositionReseter`: puts a virtual camera back where it stood at its first
// frame (a level restart): the rotation is restored, and the framing body is told that
// the target jumped by the way back on the ground (x and z), so that it follows at once
// instead of trailing over.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class FramingBody;
class VirtualCamera;
} // namespace Engine

namespace Rampart::App::CameraRig {

class LensrigPositionReseter : public Engine::Behaviour {
public:
    void Awake() override;
    void Start() override;

    void ResetPosition();

    std::string TypeName() const override { return "LensrigPositionReseter"; }

private:
    Engine::Vector3 _startPos;
    Engine::Quaternion _startRotation;
    bool _started = false;
    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
    Engine::Ref<Engine::FramingBody> _framing;
};

} // namespace Rampart::App::CameraRig
