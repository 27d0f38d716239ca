#pragma once
// `WorldAnchor`: keeps an element of a screen-space canvas over a point of the world as
// the main camera shows it, so that the map's prices and labels stand over their
// district or building at the interface's own size, legible however far the camera is.

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Transform;
}

namespace Rampart::UI::Map {

class WorldAnchor final : public Engine::Behaviour {
public:
    // Set in the editor: the point followed is the target's position plus the offset
    // (world units).
    Engine::Ref<Engine::Transform> _target;
    Engine::Vector3 _offset;

    // After the camera has moved in the frame's updates.
    void LateUpdate() override;
    // Moves the element now; nothing without a target or a main camera.
    void Follow();

    std::string TypeName() const override { return "WorldAnchor"; }
};

} // namespace Rampart::UI::Map
