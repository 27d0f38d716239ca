#pragma once
// `CanvasCameraSetter`: a placeholder kept on canvases of older scenes; its first
// frame does nothing.

#include "engine/objects/Behaviour.h"

#include <string>

namespace Rampart::App::CameraRig {

class CanvasCameraSetter : public Engine::Behaviour {
public:
    void Start() override {}

    std::string TypeName() const override { return "CanvasCameraSetter"; }
};

} // namespace Rampart::App::CameraRig
