/*
 * Turns a fraction into a z rotation of the arrow, measured from the rest angle that Awake stores,
 * while the arrow's current x and y angles are read back and kept.
 */
#include "core/views/SemicircleWithArrowView.h"

#include "engine/log/Contract.h"
#include "engine/math/Quaternion.h"

#include <algorithm>

namespace Rampart::Core::Views {

void SemicircleWithArrowView::Awake() {
    if (Engine::Transform* arrow = _arrow.Get()) {
        _initialAngles = arrow->LocalRotation().EulerAngles();
    }
}

void SemicircleWithArrowView::InternalSetValue(float value) {
    Engine::Transform* arrow = _arrow.Get();
    if (!arrow) {
        Engine::ContractFailed("SetValue of view '{0}' refused: it has no live _arrow; set one", Name());
        return;
    }
    const Engine::Vector3 angles = arrow->LocalRotation().EulerAngles();
    const float m = _maximumAngle;
    // With a rest angle of 0 and a maximum of 90, value 0 gives 90, 0.25 gives 45 and 1 gives -90.
    const float z = _initialAngles.z + m - 2.0f * m * std::clamp(value, 0.0f, 1.0f);
    arrow->SetLocalRotation(Engine::Quaternion::Euler(angles.x, angles.y, z));
}

} // namespace Rampart::Core::Views
