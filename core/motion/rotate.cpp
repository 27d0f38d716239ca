#include "core/motion/rotate.h"

#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"

namespace Rampart::Core::Motion {

void rotate::Update() {
    Engine::Transform& transform = GetTransform();
    // A turn about the world axes comes before the present rotation.
    transform.SetRotation(Engine::Quaternion::Euler(XSpeed, YSpeed, ZSpeed) * transform.Rotation());
}

} // namespace Rampart::Core::Motion
