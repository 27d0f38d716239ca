#pragma once
// `rotate`: spins its object about the world axes by a fixed turn every frame, so it
// turns faster at a higher frame rate.

#include "engine/objects/Behaviour.h"

#include <string>

namespace Rampart::Core::Motion {

class rotate : public Engine::Behaviour {
public:
    // Degrees per frame.
    float XSpeed = 2.0f;
    float YSpeed = 2.0f;
    float ZSpeed = 2.0f;

    void Update() override;

    std::string TypeName() const override { return "rotate"; }
};

} // namespace Rampart::Core::Motion
