#pragma once
// `DeflectionTrigger`: a trigger zone of the battle scene that turns the descent of each
// skydiver whose body enters it (a collider on one of the mask's layers, whose attached
// body carries the Skydiver) toward its landing zone.

#include "engine/objects/Behaviour.h"

#include <cstdint>
#include <string>

namespace Rampart::Combat::Skydivers {

class DeflectionTrigger : public Engine::Behaviour {
public:
    // Set in the editor: the layers of the bodies it reacts to.
    std::int32_t _mask = 0;

    void OnTriggerEnter(Engine::Collider& other) override;

    std::string TypeName() const override { return "DeflectionTrigger"; }
};

} // namespace Rampart::Combat::Skydivers
